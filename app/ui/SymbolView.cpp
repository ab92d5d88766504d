/*
 * A fixed-size widget that re-renders its symbol on every paint, so a tinted symbol picks up
 * palette changes.
 */
#include "ui/SymbolView.h"

#include "ui/Symbols.h"

#include <QPainter>

namespace vexlo {

SymbolView::SymbolView(const QString& name, int size, std::optional<QPalette::ColorRole> tintRole,
                       QWidget* parent)
    : QWidget(parent), name_(name), tintRole_(tintRole) {
  setFixedSize(size, size);
}

void SymbolView::paintEvent(QPaintEvent*) {
  std::optional<QColor> tint;
  // With no role the picture keeps its own colours; with one, the colour comes from the active or
  // disabled group.
  if (tintRole_) tint = palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, *tintRole_);
  QPainter painter(this);
  painter.drawPixmap(rect(), Symbols::pixmap(name_, size(), devicePixelRatioF(), tint));
}

}  // namespace vexlo
