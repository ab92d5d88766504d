#pragma once

#include <QAbstractButton>

namespace vexlo {

// An on/off switch drawn as a sliding knob in a pill, at the small control size.
class ToggleSwitch : public QAbstractButton {
  Q_OBJECT

 public:
  explicit ToggleSwitch(QWidget* parent = nullptr);

  QSize sizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;
};

}  // namespace vexlo
