#include "ui/RoundedBox.h"

#include "ui/AppearancePalette.h"

#include <QPainter>

namespace vexlo {

namespace {
constexpr qreal cornerRadius = 10;
constexpr qreal outlineWidth = 1;
constexpr double fillOpacity = 0.02;
constexpr double outlineOpacity = 0.10;
// The window colour of the light palette is close to the fill, so the box is lifted by the base colour.
constexpr double baseLift = 0.55;
}  // namespace

RoundedBox::RoundedBox(QWidget* parent) : QWidget(parent) {}

void RoundedBox::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  const QRectF shape =
      QRectF(rect()).adjusted(outlineWidth / 2, outlineWidth / 2, -outlineWidth / 2, -outlineWidth / 2);
  QColor lift = palette().color(QPalette::Base);
  lift.setAlphaF(float(baseLift));
  painter.setPen(Qt::NoPen);
  painter.setBrush(lift);
  painter.drawRoundedRect(shape, cornerRadius, cornerRadius);
  painter.setBrush(AppearancePalette::primary(palette(), fillOpacity));
  painter.drawRoundedRect(shape, cornerRadius, cornerRadius);
  painter.setBrush(Qt::NoBrush);
  painter.setPen(QPen(AppearancePalette::primary(palette(), outlineOpacity), outlineWidth));
  painter.drawRoundedRect(shape, cornerRadius, cornerRadius);
}

}  // namespace vexlo
