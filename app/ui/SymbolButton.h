#pragma once

#include <QToolButton>

namespace vexlo {

// A borderless button showing a symbol of `iconSize` in a `frame` × `frame` area that is clickable as a
// whole.
QToolButton* symbolButton(const QString& symbolName, int iconSize, int frame, QWidget* parent = nullptr);

// Enables or disables the button; disabled, it is drawn at half opacity.
void setEnabledFaded(QToolButton* button, bool enabled);

// Shows another symbol on a button made by symbolButton().
void setSymbol(QToolButton* button, const QString& symbolName);

}  // namespace vexlo
