#pragma once

#include <QPushButton>

class QLabel;

namespace vexlo {

// A push button whose label is Markdown, so a file name can stand in bold code type.
class MarkdownButton : public QPushButton {
  Q_OBJECT

 public:
  explicit MarkdownButton(const QString& markdown, QWidget* parent = nullptr);

  const QString& markdown() const { return markdown_; }
  QSize sizeHint() const override;

 private:
  QString markdown_;
  QLabel* label_;
};

}  // namespace vexlo
