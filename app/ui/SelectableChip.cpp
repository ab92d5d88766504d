/*
 * Paints a checkable text chip. When checked, an accent-coloured rounded rectangle fills the whole
 * widget and the text turns white. When unchecked, only the text is drawn, in the window text
 * colour.
 */
#include "ui/SelectableChip.h"

#include "ui/AppearancePalette.h"

#include <QPainter>

namespace vexlo {

namespace {
constexpr int horizontalPadding = 8;
constexpr int verticalPadding = 3;
constexpr qreal cornerRadius = 5;
}  // namespace

SelectableChip::SelectableChip(const QString& text, QWidget* parent) : QAbstractButton(parent) {
  setText(text);
  setCheckable(true);
  // The chip expands horizontally to fill the width its layout offers; its height stays at the
  // hint.
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

QSize SelectableChip::sizeHint() const {
  // Example: a text 40 px wide in a font 16 px high gives a hint of 56 × 22.
  return {fontMetrics().horizontalAdvance(text()) + 2 * horizontalPadding,
          fontMetrics().height() + 2 * verticalPadding};
}

void SelectableChip::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  if (isChecked()) {
    painter.setPen(Qt::NoPen);
    painter.setBrush(AppearancePalette::namedColor(AppearancePalette::NamedColor::accent, palette()));
    painter.drawRoundedRect(QRectF(rect()), cornerRadius, cornerRadius);
  }
  // The text keeps the same padding in both states, so checking a chip never shifts its text.
  painter.setPen(isChecked() ? QColor(Qt::white) : palette().color(QPalette::WindowText));
  // Leading and trailing spaces of an entry are kept as typed, so they are drawn too.
  painter.drawText(rect().adjusted(horizontalPadding, 0, -horizontalPadding, 0),
                   Qt::AlignLeft | Qt::AlignVCenter, text());
}

}  // namespace vexlo
