#pragma once

#include <QColor>
#include <QIcon>
#include <QPixmap>
#include <QString>

#include <optional>

namespace vexlo {

// The app's symbols and pictures by the names the views use ("hammer.fill", "xcodeproj-icon"), drawn from
// the SVG files bundled in the app's resources.
namespace Symbols {

// Whether a symbol or picture of that name is bundled.
bool exists(const QString& name);
// An icon that draws the symbol in the text colour of the current palette, greyed when disabled.
QIcon icon(const QString& name);
// An icon that always draws the symbol in `tint`, whatever the app's palette becomes.
QIcon fixedIcon(const QString& name, const QColor& tint);
// The symbol in `tint`, or, without a tint, the picture in its own colours. Null when the name is unknown.
QPixmap pixmap(const QString& name, QSize size, qreal devicePixelRatio, std::optional<QColor> tint);

}  // namespace Symbols
}  // namespace vexlo
