/*
 * A popup frame that wraps the content in a scroll area, with margins that leave room for a
 * painted shadow and arrow. present measures the content against the anchor's screen, picks the
 * side, size and position, and stores arrowUp_ and arrowX_. The layout margins and paintEvent both
 * depend on these, so present must run before the popover is shown. The popover deletes itself on
 * close, and every hide emits closed.
 */
#include "ui/Popover.h"

#include "ui/AppearancePalette.h"
#include "ui/DesktopCompositing.h"

#include <QPainter>
#include <QPainterPath>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

namespace vexlo {

namespace {
constexpr int arrowHeight = 9;
constexpr int arrowHalfWidth = 10;
constexpr int cornerRadius = 10;
constexpr int shadowMargin = 6;
constexpr int screenMargin = 8;
}  // namespace

Popover::Popover(QWidget* anchor, QWidget* content)
    : QFrame(anchor, Qt::Popup | Qt::FramelessWindowHint | Qt::NoDropShadowWindowHint),
      anchor_(anchor),
      translucent_(desktopCompositingActive()),
      scroll_(new QScrollArea(this)) {
  // Without a compositor a translucent window shows black around the bubble: the popover is then opaque.
  setAttribute(Qt::WA_TranslucentBackground, translucent_);
  setAttribute(Qt::WA_DeleteOnClose);
  setObjectName(QStringLiteral("popover"));
  scroll_->setFrameShape(QFrame::NoFrame);
  scroll_->setWidgetResizable(true);
  scroll_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  scroll_->setWidget(content);
  scroll_->viewport()->setAutoFillBackground(false);
  content->setAutoFillBackground(false);
  auto* layout = new QVBoxLayout(this);
  // These margins assume the arrow on top; present moves the arrow's margin to the bottom when the
  // popover opens above.
  layout->setContentsMargins(shadowMargin, shadowMargin + arrowHeight, shadowMargin, shadowMargin);
  layout->addWidget(scroll_);
}

// Below the anchor when the popover fits there or there is more room below than above; never past the
// screen's available area, scrolling inside when even the larger side is too short.
void Popover::present() {
  const QRect anchorRect(anchor_->mapToGlobal(QPoint(0, 0)), anchor_->size());
  const QRect available = anchor_->screen()->availableGeometry();
  const QSize content = scroll_->widget()->sizeHint();
  const int chrome = 2 * shadowMargin + arrowHeight;
  // For content 300 px tall the chrome adds 21 px, so 321 px are wanted. With 200 px below and 500
  // above, it opens above at the full 321 px. With 200 below and 150 above, it opens below at 200
  // px and scrolls.
  const int wanted = content.height() + chrome;
  const int roomBelow = available.bottom() - screenMargin - anchorRect.bottom();
  const int roomAbove = anchorRect.top() - available.top() - screenMargin;
  arrowUp_ = wanted <= roomBelow || roomBelow >= roomAbove;
  // The height never falls below the chrome, so the frame still fits when both sides are nearly
  // full.
  const int popoverHeight = qMin(wanted, qMax(arrowUp_ ? roomBelow : roomAbove, chrome));
  const bool scrolls = popoverHeight < wanted;
  // A scrolling popover widens by the scroll bar so the content keeps its width.
  const int scrollBar = scrolls ? scroll_->verticalScrollBar()->sizeHint().width() : 0;
  const int popoverWidth = qMin(content.width() + 2 * shadowMargin + scrollBar, available.width() - 2 * screenMargin);
  layout()->setContentsMargins(shadowMargin, shadowMargin + (arrowUp_ ? arrowHeight : 0), shadowMargin,
                               shadowMargin + (arrowUp_ ? 0 : arrowHeight));
  setFixedSize(popoverWidth, popoverHeight);
  int x = anchorRect.center().x() - width() / 2;
  // Centred on the anchor, then clamped inside the screen margins. The qMax keeps the upper bound
  // from falling below the lower one when the popover is wider than the room, so it then sits at
  // the left margin.
  x = qBound(available.left() + screenMargin, x,
             qMax(available.left() + screenMargin, available.right() - screenMargin - width()));
  const int y =
      arrowUp_ ? anchorRect.bottom() - shadowMargin + 2 : anchorRect.top() - height() + shadowMargin - 2;
  // The arrow's x is measured within the popover and kept clear of the rounded corners and shadow.
  // Near a screen edge it shifts toward the anchor only as far as the corner allows.
  arrowX_ = qBound(cornerRadius + arrowHalfWidth + shadowMargin, anchorRect.center().x() - x,
                   width() - cornerRadius - arrowHalfWidth - shadowMargin);
  move(x, y);
  show();
}

void Popover::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  // Without translucency the shadow area is filled with the window colour, not left black.
  if (!translucent_) painter.fillRect(rect(), palette().color(QPalette::Window));
  const QRectF body = QRectF(rect()).adjusted(shadowMargin, shadowMargin + (arrowUp_ ? arrowHeight : 0),
                                              -shadowMargin, -shadowMargin - (arrowUp_ ? 0 : arrowHeight));
  QPainterPath bubble;
  bubble.addRoundedRect(body, cornerRadius, cornerRadius);
  QPainterPath arrow;
  const qreal edge = arrowUp_ ? body.top() : body.bottom();
  const qreal tip = arrowUp_ ? edge - arrowHeight : edge + arrowHeight;
  // The arrow's base starts 1 px inside the body edge, so the union closes without a seam.
  arrow.moveTo(arrowX_ - arrowHalfWidth, edge + (arrowUp_ ? 1 : -1));
  arrow.lineTo(arrowX_, tip);
  arrow.lineTo(arrowX_ + arrowHalfWidth, edge + (arrowUp_ ? 1 : -1));
  arrow.closeSubpath();
  bubble = bubble.united(arrow);
  // Strokes 12, 8 and 4 px wide at low alpha are stacked, so the shadow darkens toward the
  // outline.
  for (int spread = shadowMargin; spread > 0; spread -= 2) {
    painter.setPen(QPen(QColor(0, 0, 0, 10), spread * 2));
    painter.drawPath(bubble);
  }
  painter.setPen(QPen(AppearancePalette::primary(palette(), 0.16), 1));
  painter.setBrush(palette().color(QPalette::Base));
  painter.drawPath(bubble);
}

void Popover::hideEvent(QHideEvent* event) {
  QFrame::hideEvent(event);
  // Also emitted when a click outside or Escape closes the popup, since both hide it.
  emit closed();
}

}  // namespace vexlo
