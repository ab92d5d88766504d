/*
 * Paints one line of text itself, eliding it on the right to whatever width the layout gives it.
 */
#include "ui/ElidedLabel.h"

#include <QPainter>

namespace vexlo {

ElidedLabel::ElidedLabel(const QString& text, QWidget* parent) : QWidget(parent), text_(text) {
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
}

void ElidedLabel::setText(const QString& text) {
  text_ = text;
  // updateGeometry tells the layout the size hint changed, since the hint is the full text width;
  // update repaints.
  updateGeometry();
  update();
}

QSize ElidedLabel::sizeHint() const {
  return {fontMetrics().horizontalAdvance(text_), fontMetrics().height()};
}

QSize ElidedLabel::minimumSizeHint() const {
  // The minimum is three ellipsis widths, so the layout can squeeze the label far below its text's
  // natural width.
  return {fontMetrics().horizontalAdvance(u'…') * 3, fontMetrics().height()};
}

void ElidedLabel::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  // A disabled label draws with the Disabled group's window text colour.
  painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
  painter.drawText(rect(), Qt::AlignLeft | Qt::AlignVCenter,
                   fontMetrics().elidedText(text_, Qt::ElideRight, width()));
}

}  // namespace vexlo
