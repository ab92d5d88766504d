#include "ui/SymbolButton.h"

#include "ui/Symbols.h"

namespace vexlo {

QToolButton* symbolButton(const QString& symbolName, int iconSize, int frame, QWidget* parent) {
  auto* button = new QToolButton(parent);
  button->setAutoRaise(true);
  button->setFixedSize(frame, frame);
  button->setIconSize(QSize(iconSize, iconSize));
  button->setCursor(Qt::PointingHandCursor);
  button->setFocusPolicy(Qt::TabFocus);
  setSymbol(button, symbolName);
  return button;
}

void setSymbol(QToolButton* button, const QString& symbolName) {
  button->setIcon(Symbols::icon(symbolName));
  button->setObjectName(symbolName);
}

}  // namespace vexlo
