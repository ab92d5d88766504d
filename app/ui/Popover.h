#pragma once

#include <QFrame>
#include <QPointer>

namespace vexlo {

// A bubble attached to a control, with an arrow pointing at it, closed by a click outside or Escape.
class Popover : public QFrame {
  Q_OBJECT

 public:
  Popover(QWidget* anchor, QWidget* content);

  // Shows the popover under its anchor, or above it when the screen has no room below.
  void present();
  QWidget* anchor() const { return anchor_; }

 signals:
  void closed();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void hideEvent(QHideEvent* event) override;

 private:
  QPointer<QWidget> anchor_;
  bool arrowUp_ = true;
  int arrowX_ = 0;
};

}  // namespace vexlo
