/*
 * A checkable button painted as a pill-shaped track with a white knob. When on, the track is
 * accent-coloured with the knob at the right; when off, it has a faint primary fill, an outline
 * and the knob at the left.
 */
#include "ui/ToggleSwitch.h"

#include "ui/AppearancePalette.h"

#include <QPainter>

namespace vexlo {

namespace {
constexpr QSize switchSize(30, 18);
constexpr int knobInset = 2;
constexpr double disabledOpacity = 0.65;
constexpr double offTrackOpacity = 0.25;
// The outlines keep an off switch visible, greyed too, on a light window whose colour is close to white.
constexpr double outlineOpacity = 1.0;
}  // namespace

ToggleSwitch::ToggleSwitch(QWidget* parent) : QAbstractButton(parent) {
  setCheckable(true);
  setCursor(Qt::PointingHandCursor);
  setFocusPolicy(Qt::TabFocus);
  setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

QSize ToggleSwitch::sizeHint() const { return switchSize; }

void ToggleSwitch::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  // When disabled, the whole switch is drawn at reduced opacity rather than in other colours.
  if (!isEnabled()) painter.setOpacity(disabledOpacity);
  // The track keeps its fixed 30×18 size, centred in whatever size a layout gives the widget.
  const QRectF track =
      QRectF(QPointF(0, 0), QSizeF(switchSize))
          .translated((width() - switchSize.width()) / 2.0, (height() - switchSize.height()) / 2.0);
  const qreal radius = track.height() / 2;
  painter.setPen(Qt::NoPen);
  painter.setBrush(isChecked()
                       ? AppearancePalette::namedColor(AppearancePalette::NamedColor::accent, palette())
                       : AppearancePalette::primary(palette(), offTrackOpacity));
  const QPen outline(AppearancePalette::primary(palette(), outlineOpacity), 1);
  if (!isChecked()) painter.setPen(outline);
  // The half-pixel inset puts the 1px antialiased outline on whole pixels; the radius shrinks by
  // the same amount.
  painter.drawRoundedRect(track.adjusted(0.5, 0.5, -0.5, -0.5), radius - 0.5, radius - 0.5);
  // The knob is the track height less the inset on both sides: 18 − 2×2 gives 14px.
  const qreal knob = track.height() - 2 * knobInset;
  const qreal x = isChecked() ? track.right() - knobInset - knob : track.left() + knobInset;
  painter.setPen(Qt::NoPen);
  // A faint black ellipse 0.6px below the knob serves as its shadow.
  painter.setBrush(QColor(0, 0, 0, 40));
  painter.drawEllipse(QRectF(x, track.top() + knobInset + 0.6, knob, knob));
  painter.setPen(outline);
  painter.setBrush(Qt::white);
  painter.drawEllipse(QRectF(x, track.top() + knobInset, knob, knob));
  if (hasFocus()) {
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(palette().color(QPalette::Highlight), 1.5));
    painter.drawRoundedRect(track.adjusted(-1.5, -1.5, 1.5, 1.5), radius + 1.5, radius + 1.5);
  }
}

}  // namespace vexlo
