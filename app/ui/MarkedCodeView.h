#pragma once

#include <QColor>
#include <QHash>
#include <QPlainTextEdit>

namespace vexlo {

// Read-only monospaced code with whole lines tinted. Only the lines on screen are painted, so marking thousands
// of lines of a large file costs nothing up front, unlike one text selection per line.
class MarkedCodeView : public QPlainTextEdit {
  Q_OBJECT

 public:
  explicit MarkedCodeView(QWidget* parent = nullptr);

  // 1-based line numbers and their tints; replaces the previous marks.
  void setMarkedLines(QHash<int, QColor> marks);
  const QHash<int, QColor>& markedLines() const { return marks_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QHash<int, QColor> marks_;
};

}  // namespace vexlo
