#pragma once

#include <QColor>
#include <QPalette>

namespace vexlo {

// The app's two palettes and its named colours. Views read colours from the widget's palette, so a change
// of appearance reaches every view through Qt's palette propagation.
namespace AppearancePalette {

enum class NamedColor { codeText, codeComments, codeGlyphs, accent };

QPalette light();
QPalette dark();
// Whether the palette is one with light text on a dark window.
bool isDark(const QPalette& palette);
QColor namedColor(NamedColor name, const QPalette& palette);
// The primary text colour at the given opacity, for the translucent fills of cards and boxes.
QColor primary(const QPalette& palette, double opacity);

}  // namespace AppearancePalette
}  // namespace vexlo
