/*
 * Builds the app's light and dark QPalettes from one small set of colours, and derives named
 * colours from whatever palette a widget carries. make() spreads each colour over several roles,
 * so one field changes, for example, both window text and button text. isDark() judges a palette
 * by its window colour alone, and namedColor() picks its light or dark variant from that. This
 * works on any palette, the desktop's own included.
 */
#include "ui/AppearancePalette.h"

namespace vexlo::AppearancePalette {
namespace {

// The eleven colours a palette is made from; each one feeds one or more roles.
struct Colors {
  QColor window, base, alternateBase, text, secondaryText, button, highlight, highlightedText, link,
      disabledText, toolTipBase;
};

QPalette make(const Colors& colors) {
  QPalette palette;
  palette.setColor(QPalette::Window, colors.window);
  palette.setColor(QPalette::WindowText, colors.text);
  palette.setColor(QPalette::Base, colors.base);
  palette.setColor(QPalette::AlternateBase, colors.alternateBase);
  palette.setColor(QPalette::Text, colors.text);
  palette.setColor(QPalette::PlaceholderText, colors.secondaryText);
  palette.setColor(QPalette::Button, colors.button);
  palette.setColor(QPalette::ButtonText, colors.text);
  palette.setColor(QPalette::BrightText, Qt::white);
  palette.setColor(QPalette::Highlight, colors.highlight);
  palette.setColor(QPalette::HighlightedText, colors.highlightedText);
  palette.setColor(QPalette::Link, colors.link);
  palette.setColor(QPalette::ToolTipBase, colors.toolTipBase);
  palette.setColor(QPalette::ToolTipText, colors.text);
  // Secondary text (messages, captions) uses the Dark role, which Fusion barely uses for anything else.
  palette.setColor(QPalette::Dark, colors.secondaryText);
  // Mid, Light and Midlight reuse the secondary text, base and alternate base colours, so frames
  // drawn with these roles match the palette's surfaces instead of keeping the default palette's
  // values.
  palette.setColor(QPalette::Mid, colors.secondaryText);
  palette.setColor(QPalette::Light, colors.base);
  palette.setColor(QPalette::Midlight, colors.alternateBase);
  // A translucent black darkens whatever lies below it, so one shadow serves both palettes.
  palette.setColor(QPalette::Shadow, QColor(0, 0, 0, 90));
  // setColor without a group sets every group, so these Disabled overrides must come after the
  // calls above or they would be overwritten. The Active and Inactive groups keep the shared
  // colours.
  for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
    palette.setColor(QPalette::Disabled, role, colors.disabledText);
  palette.setColor(QPalette::Disabled, QPalette::Highlight, colors.disabledText);
  return palette;
}

}  // namespace

QPalette light() {
  return make({.window = QColor(0xf4, 0xf4, 0xf6),
               .base = QColor(0xff, 0xff, 0xff),
               .alternateBase = QColor(0xec, 0xec, 0xef),
               .text = QColor(0x1d, 0x1d, 0x1f),
               .secondaryText = QColor(0x6e, 0x6e, 0x73),
               .button = QColor(0xfb, 0xfb, 0xfc),
               .highlight = QColor(0x0a, 0x64, 0xd8),
               .highlightedText = Qt::white,
               .link = QColor(0x0a, 0x64, 0xd8),
               .disabledText = QColor(0xa8, 0xa8, 0xad),
               .toolTipBase = QColor(0xff, 0xff, 0xff)});
}

QPalette dark() {
  return make({.window = QColor(0x1f, 0x1f, 0x22),
               .base = QColor(0x2a, 0x2a, 0x2e),
               .alternateBase = QColor(0x33, 0x33, 0x38),
               .text = QColor(0xec, 0xec, 0xef),
               .secondaryText = QColor(0x9d, 0x9d, 0xa5),
               .button = QColor(0x3a, 0x3a, 0x40),
               .highlight = QColor(0x2f, 0x7d, 0xf0),
               .highlightedText = Qt::white,
               .link = QColor(0x5a, 0x9c, 0xff),
               .disabledText = QColor(0x7a, 0x7a, 0x82),
               .toolTipBase = QColor(0x2a, 0x2a, 0x2e)});
}

// A window lightness under 128 of 255 counts as dark. The dark palette's window comes to about 32
// and the light one to about 245.
bool isDark(const QPalette& palette) { return palette.color(QPalette::Window).lightness() < 128; }

QColor namedColor(NamedColor name, const QPalette& palette) {
  const bool dark = isDark(palette);
  switch (name) {
    case NamedColor::codeText:
      return dark ? QColor(0xe6, 0xe6, 0xea) : QColor(0x1d, 0x1d, 0x1f);
    case NamedColor::codeComments:
      return dark ? QColor(0x7f, 0xc4, 0x7a) : QColor(0x2e, 0x7d, 0x32);
    case NamedColor::codeGlyphs:
      return dark ? QColor(0x6f, 0x6f, 0x7a) : QColor(0xb0, 0xb0, 0xb8);
    // The accent follows the palette's highlight, so it matches the selection colour of whatever
    // palette is in use.
    case NamedColor::accent:
      return palette.color(QPalette::Highlight);
  }
  // Reached only for a value outside the enum.
  return palette.color(QPalette::Text);
}

QColor primary(const QPalette& palette, double opacity) {
  QColor color = palette.color(QPalette::WindowText);
  // The alpha is replaced, not multiplied, so an opacity of 0.1 gives window text at one tenth
  // opacity whatever alpha it had before.
  color.setAlphaF(float(opacity));
  return color;
}

}  // namespace vexlo::AppearancePalette
