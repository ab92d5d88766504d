/*
 * A read-only, unwrapped text view in the system's fixed font. Before the base class draws the
 * text, paintEvent fills the full viewport width behind each marked line.
 */
#include "ui/MarkedCodeView.h"

#include <QFontDatabase>
#include <QPainter>
#include <QTextBlock>

namespace vexlo {

MarkedCodeView::MarkedCodeView(QWidget* parent) : QPlainTextEdit(parent) {
  setReadOnly(true);
  setLineWrapMode(QPlainTextEdit::NoWrap);
  setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
  setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
}

void MarkedCodeView::setMarkedLines(QHash<int, QColor> marks) {
  marks_ = std::move(marks);
  viewport()->update();
}

void MarkedCodeView::paintEvent(QPaintEvent* event) {
  if (!marks_.isEmpty()) {
    QPainter painter(viewport());
    const QPointF offset = contentOffset();
    // The loop starts at the first visible block and stops at the first one below the viewport, so
    // the cost follows the lines on screen. Blocks are numbered from 0 and marks from 1, hence the
    // +1.
    for (QTextBlock block = firstVisibleBlock(); block.isValid(); block = block.next()) {
      const QRectF area = blockBoundingGeometry(block).translated(offset);
      if (area.top() > viewport()->height()) break;
      if (auto mark = marks_.constFind(block.blockNumber() + 1); mark != marks_.constEnd())
        painter.fillRect(QRectF(0, area.top(), viewport()->width(), area.height()), *mark);
    }
  }
  QPlainTextEdit::paintEvent(event);
}

}  // namespace vexlo
