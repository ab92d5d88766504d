#pragma once

#include <QAbstractButton>

namespace vexlo {

// A text on a rounded background that is the accent colour with white text while checked.
class SelectableChip : public QAbstractButton {
  Q_OBJECT

 public:
  explicit SelectableChip(const QString& text, QWidget* parent = nullptr);

  QSize sizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;
};

}  // namespace vexlo
