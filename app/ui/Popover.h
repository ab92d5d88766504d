#pragma once

#include <QFrame>
#include <QPointer>

class QScrollArea;

namespace vexlo {

// A bubble attached to a control, with an arrow pointing at it, closed by a click outside or Escape.
class Popover : public QFrame {
  Q_OBJECT

 public:
  Popover(QWidget* anchor, QWidget* content);

  // Shows the popover at its anchor, fitted to the screen's available area.
  void present();
  // The content's scroller: it scrolls only when the screen cannot hold the whole content.
  QScrollArea* scrollArea() const { return scroll_; }
  QWidget* anchor() const { return anchor_; }

 signals:
  void closed();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void hideEvent(QHideEvent* event) override;

 private:
  QPointer<QWidget> anchor_;
  bool translucent_;
  QScrollArea* scroll_;
  bool arrowUp_ = true;
  int arrowX_ = 0;
};

}  // namespace vexlo
