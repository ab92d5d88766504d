#include "ui/Popover.h"

#include "ui/AppearancePalette.h"

#include <QPainter>
#include <QPainterPath>
#include <QScreen>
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
    : QFrame(anchor, Qt::Popup | Qt::FramelessWindowHint | Qt::NoDropShadowWindowHint), anchor_(anchor) {
  setAttribute(Qt::WA_TranslucentBackground);
  setAttribute(Qt::WA_DeleteOnClose);
  setObjectName(QStringLiteral("popover"));
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(shadowMargin, shadowMargin + arrowHeight, shadowMargin, shadowMargin);
  layout->setSizeConstraint(QLayout::SetFixedSize);
  layout->addWidget(content);
}

void Popover::present() {
  const QRect anchorRect(anchor_->mapToGlobal(QPoint(0, 0)), anchor_->size());
  const QRect available = anchor_->screen()->availableGeometry();
  adjustSize();
  arrowUp_ =
      anchorRect.bottom() + height() <= available.bottom() || anchorRect.top() - height() < available.top();
  auto* margins = layout();
  margins->setContentsMargins(shadowMargin, shadowMargin + (arrowUp_ ? arrowHeight : 0), shadowMargin,
                              shadowMargin + (arrowUp_ ? 0 : arrowHeight));
  adjustSize();
  int x = anchorRect.center().x() - width() / 2;
  x = qBound(available.left() + screenMargin, x,
             qMax(available.left() + screenMargin, available.right() - screenMargin - width()));
  const int y =
      arrowUp_ ? anchorRect.bottom() - shadowMargin + 2 : anchorRect.top() - height() + shadowMargin - 2;
  arrowX_ = qBound(cornerRadius + arrowHalfWidth + shadowMargin, anchorRect.center().x() - x,
                   width() - cornerRadius - arrowHalfWidth - shadowMargin);
  move(x, y);
  show();
}

void Popover::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  const QRectF body = QRectF(rect()).adjusted(shadowMargin, shadowMargin + (arrowUp_ ? arrowHeight : 0),
                                              -shadowMargin, -shadowMargin - (arrowUp_ ? 0 : arrowHeight));
  QPainterPath bubble;
  bubble.addRoundedRect(body, cornerRadius, cornerRadius);
  QPainterPath arrow;
  const qreal edge = arrowUp_ ? body.top() : body.bottom();
  const qreal tip = arrowUp_ ? edge - arrowHeight : edge + arrowHeight;
  arrow.moveTo(arrowX_ - arrowHalfWidth, edge + (arrowUp_ ? 1 : -1));
  arrow.lineTo(arrowX_, tip);
  arrow.lineTo(arrowX_ + arrowHalfWidth, edge + (arrowUp_ ? 1 : -1));
  arrow.closeSubpath();
  bubble = bubble.united(arrow);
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
  emit closed();
}

}  // namespace vexlo
