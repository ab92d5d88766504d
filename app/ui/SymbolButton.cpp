/*
 * Helpers for auto-raised tool buttons that show a named symbol: symbolButton() builds one,
 * setSymbol() swaps its icon, and setEnabledFaded() fades it when disabled.
 */
#include "ui/SymbolButton.h"

#include "ui/Symbols.h"

#include <QGraphicsOpacityEffect>

namespace vexlo {

namespace {
constexpr double disabledOpacity = 0.5;
}  // namespace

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

void setEnabledFaded(QToolButton* button, bool enabled) {
  // The opacity effect is made on the first call and reused afterwards; if the button carries an
  // effect of another type, the new one replaces it.
  auto* effect = qobject_cast<QGraphicsOpacityEffect*>(button->graphicsEffect());
  if (!effect) {
    effect = new QGraphicsOpacityEffect(button);
    button->setGraphicsEffect(effect);
  }
  effect->setOpacity(enabled ? 1.0 : disabledOpacity);
  button->setEnabled(enabled);
}

void setSymbol(QToolButton* button, const QString& symbolName) {
  button->setIcon(Symbols::icon(symbolName));
  // The object name follows the symbol, so the button can be looked up by symbol name.
  button->setObjectName(symbolName);
}

}  // namespace vexlo
