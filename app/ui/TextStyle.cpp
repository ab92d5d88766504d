/*
 * Derives the app's text fonts by scaling the application font's point size, and builds read-only,
 * word-wrapped Markdown labels in those fonts.
 */
#include "ui/TextStyle.h"

#include <QApplication>

namespace vexlo {

QFont font(TextStyle style) {
  QFont result = QApplication::font();
  // A font sized in pixels reports a point size of -1, so 10 points is taken as the base; a title
  // then becomes 20 points.
  const qreal base = result.pointSizeF() > 0 ? result.pointSizeF() : 10;
  switch (style) {
    case TextStyle::body:
      break;
    case TextStyle::title:
      result.setPointSizeF(base * 2.0);
      break;
    case TextStyle::title2:
      result.setPointSizeF(base * 1.6);
      break;
    case TextStyle::caption:
      result.setPointSizeF(base * 0.9);
      break;
  }
  return result;
}

QLabel* markdownLabel(const QString& markdown, TextStyle style, QPalette::ColorRole role, QWidget* parent) {
  auto* label = new QLabel(parent);
  label->setTextFormat(Qt::MarkdownText);
  label->setText(markdown);
  label->setFont(font(style));
  label->setForegroundRole(role);
  label->setWordWrap(true);
  label->setTextInteractionFlags(Qt::NoTextInteraction);
  return label;
}

}  // namespace vexlo
