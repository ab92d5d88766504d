/*
 * Draws an appearance choice as a self-painted checkable button. The picture is clipped to rounded
 * corners, outlined in the accent colour when checked, and the label is centred underneath.
 * Auto-exclusive checking makes sibling buttons under one parent behave as a single radio group.
 */
#include "ui/AppearanceOptionButton.h"

#include "ui/AppearancePalette.h"
#include "ui/Symbols.h"

#include <QPainter>
#include <QPainterPath>

namespace vexlo {

namespace {
constexpr QSize pictureSize(66, 43);
constexpr qreal pictureRadius = 6;
constexpr qreal outlineWidth = 3;
constexpr int labelGap = 6;
}  // namespace

AppearanceOptionButton::AppearanceOptionButton(VexloSettingsAppearance appearance, QWidget* parent)
    : QAbstractButton(parent), appearance_(appearance) {
  setText(label(appearance));
  setCheckable(true);
  setAutoExclusive(true);
  setCursor(Qt::PointingHandCursor);
}

QSize AppearanceOptionButton::sizeHint() const {
  // The margin is twice the outline width, leaving room for the outline drawn outside the picture.
  // With a 3-pixel outline the margin is 6, so the hint is max(78, label width) wide and 43 + 12 +
  // 6 + line height tall.
  const int margin = int(2 * outlineWidth);
  return {qMax(pictureSize.width() + 2 * margin, fontMetrics().horizontalAdvance(text())),
          pictureSize.height() + 2 * margin + labelGap + fontMetrics().height()};
}

void AppearanceOptionButton::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  const int margin = int(2 * outlineWidth);
  // The picture is centred horizontally and sits one margin below the top edge.
  const QRectF picture(QPointF((width() - pictureSize.width()) / 2.0, margin), QSizeF(pictureSize));
  QPainterPath clip;
  clip.addRoundedRect(picture, pictureRadius, pictureRadius);
  // Save and restore keep the rounded clip to the picture alone, so the outline and label drawn
  // afterwards are not cut off.
  painter.save();
  painter.setClipPath(clip);
  painter.drawPixmap(picture.toRect(),
                     Symbols::pixmap(pictureName(appearance_), pictureSize, devicePixelRatioF(), {}));
  painter.restore();
  if (isChecked()) {
    painter.setPen(
        QPen(AppearancePalette::namedColor(AppearancePalette::NamedColor::accent, palette()), outlineWidth));
    painter.setBrush(Qt::NoBrush);
    // The outline grows by half its width plus one pixel so its inner edge clears the picture.
    // With width 3, each side grows by 2.5 and the corner radius becomes 8.5.
    const qreal grow = outlineWidth / 2 + 1;
    painter.drawRoundedRect(picture.adjusted(-grow, -grow, grow, grow), pictureRadius + grow,
                            pictureRadius + grow);
  }
  painter.setPen(palette().color(QPalette::WindowText));
  // The label box starts one margin plus half the gap below the picture, matching the height
  // counted in sizeHint().
  painter.drawText(QRect(0, int(picture.bottom()) + margin + labelGap / 2, width(), fontMetrics().height()),
                   Qt::AlignHCenter | Qt::AlignTop, text());
}

}  // namespace vexlo
