#pragma once

#include <QToolButton>

namespace vexlo {

// A borderless button showing a symbol of `iconSize` in a `frame` × `frame` area that is clickable as a
// whole. Disabled, it is drawn at half opacity.
QToolButton* symbolButton(const QString& symbolName, int iconSize, int frame, QWidget* parent = nullptr);

// Shows another symbol on a button made by symbolButton().
void setSymbol(QToolButton* button, const QString& symbolName);

}  // namespace vexlo
