/*
 * An icon engine that renders a named symbol on demand through Symbols::pixmap. The tint for each
 * icon mode is read from the application palette at paint time.
 */
#include "ui/SymbolIconEngine.h"

#include "ui/Symbols.h"

#include <QApplication>
#include <QPainter>
#include <QPalette>

namespace vexlo {

namespace {
// Disabled uses the disabled text colour and Selected the highlighted-text colour, while Normal
// and Active fall through to window text.
QColor tintFor(QIcon::Mode mode) {
  const QPalette palette = QApplication::palette();
  switch (mode) {
    case QIcon::Disabled:
      return palette.color(QPalette::Disabled, QPalette::WindowText);
    case QIcon::Selected:
      return palette.color(QPalette::HighlightedText);
    case QIcon::Normal:
    case QIcon::Active:
      break;
  }
  return palette.color(QPalette::WindowText);
}
}  // namespace

void SymbolIconEngine::paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) {
  // Rendering at the device's pixel ratio keeps the symbol sharp on high-density screens; 1.0 is
  // used when there is no device.
  const qreal ratio = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
  painter->drawPixmap(rect, scaledPixmap(rect.size(), mode, state, ratio));
}

QPixmap SymbolIconEngine::pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) {
  return scaledPixmap(size, mode, state, 1.0);
}

QPixmap SymbolIconEngine::scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State, qreal scale) {
  return Symbols::pixmap(name_, size, scale, tintFor(mode));
}

bool SymbolIconEngine::isNull() { return !Symbols::exists(name_); }

}  // namespace vexlo
