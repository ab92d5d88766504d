#pragma once

#include <QWidget>

namespace vexlo {

// A rounded rectangle behind its children: a faint fill of the text colour with a slightly stronger
// outline, so cards and boxes read on both palettes.
class RoundedBox : public QWidget {
  Q_OBJECT

 public:
  explicit RoundedBox(QWidget* parent = nullptr);

 protected:
  void paintEvent(QPaintEvent* event) override;
};

}  // namespace vexlo
