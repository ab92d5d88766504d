/*
 * Loads bundled SVG symbols from Qt resources, caching each file's bytes by name, and renders them
 * to pixmaps. A symbol is recoloured by replacing its black placeholder text with the tint. icon()
 * returns palette-following engines, while fixedIcon() bakes one tint into pixmaps at six sizes.
 */
#include "ui/Symbols.h"

#include "ui/SymbolIconEngine.h"

#include <QBuffer>
#include <QFile>
#include <QHash>
#include <QImageReader>

using namespace Qt::StringLiterals;

// Q_INIT_RESOURCE has to be called outside any namespace, so it sits in this free function.
static void initializeSymbolResources() { Q_INIT_RESOURCE(vexlo_ui); }

namespace vexlo::Symbols {
namespace {

// Symbols are drawn in black in their files; that colour is replaced by the tint.
constexpr QByteArrayView tintPlaceholder = "#000000";

QString resourcePath(const QString& name) { return u":/symbols/"_s + name + u".svg"_s; }

const QByteArray& svgSource(const QString& name) {
  static QHash<QString, QByteArray> sources;
  static const bool initialized = (initializeSymbolResources(), true);
  Q_UNUSED(initialized);
  auto found = sources.find(name);
  if (found == sources.end()) {
    QFile file(resourcePath(name));
    // A missing name is cached too, as an empty array, so a failed lookup is not retried and
    // exists() reports false.
    found = sources.insert(name, file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray());
  }
  return *found;
}

}  // namespace

bool exists(const QString& name) { return !svgSource(name).isEmpty(); }

QIcon icon(const QString& name) { return QIcon(new SymbolIconEngine(name)); }

QIcon fixedIcon(const QString& name, const QColor& tint) {
  QIcon icon;
  for (const int side : {16, 22, 24, 32, 48, 64}) icon.addPixmap(pixmap(name, QSize(side, side), 1.0, tint));
  return icon;
}

QPixmap pixmap(const QString& name, QSize size, qreal devicePixelRatio, std::optional<QColor> tint) {
  // A copy is taken so that the tint replacement never alters the cached source.
  QByteArray source = svgSource(name);
  if (source.isEmpty() || size.isEmpty()) return {};
  if (tint) source.replace(tintPlaceholder, tint->name(QColor::HexRgb).toLatin1());
  QBuffer buffer(&source);
  QImageReader reader(&buffer, "svg");
  // Decoding at size times ratio, e.g. 24×24 at 2.0 gives 48×48, then setting the ratio on the
  // result keeps the logical size at 24.
  reader.setScaledSize(size * devicePixelRatio);
  QImage image = reader.read();
  if (image.isNull()) return {};
  // The placeholder is replaced by the RGB hex only, so a translucent tint's alpha is applied
  // afterwards by redrawing the image at that opacity.
  if (tint && tint->alphaF() < 1) {
    QImage faded(image.size(), QImage::Format_ARGB32_Premultiplied);
    faded.fill(Qt::transparent);
    QPainter painter(&faded);
    painter.setOpacity(tint->alphaF());
    painter.drawImage(0, 0, image);
    painter.end();
    image = faded;
  }
  QPixmap result = QPixmap::fromImage(image);
  result.setDevicePixelRatio(devicePixelRatio);
  return result;
}

}  // namespace vexlo::Symbols
