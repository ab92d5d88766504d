#pragma once

#include <QIconEngine>

namespace vexlo {

// Draws a symbol at whatever size is asked, in the palette's text colour at the moment of drawing, so icons
// follow a change of appearance without being made again.
class SymbolIconEngine : public QIconEngine {
 public:
  explicit SymbolIconEngine(QString name) : name_(std::move(name)) {}

  void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override;
  QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override;
  QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state, qreal scale) override;
  QIconEngine* clone() const override { return new SymbolIconEngine(name_); }
  QString key() const override { return QStringLiteral("VexloSymbol"); }
  bool isNull() override;

 private:
  QString name_;
};

}  // namespace vexlo
