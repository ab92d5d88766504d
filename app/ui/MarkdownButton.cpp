/*
 * Draws Markdown in a label laid over the push button while the button's own text stays empty. The
 * label lets mouse events through so clicks reach the button.
 */
#include "ui/MarkdownButton.h"

#include <QHBoxLayout>
#include <QLabel>

namespace vexlo {

namespace {
constexpr int horizontalPadding = 14;
constexpr int verticalPadding = 5;
}  // namespace

MarkdownButton::MarkdownButton(const QString& markdown, QWidget* parent)
    : QPushButton(parent), markdown_(markdown), label_(new QLabel(this)) {
  label_->setTextFormat(Qt::MarkdownText);
  label_->setText(markdown);
  label_->setAlignment(Qt::AlignCenter);
  label_->setAttribute(Qt::WA_TransparentForMouseEvents);
  label_->setForegroundRole(QPalette::ButtonText);
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(horizontalPadding, verticalPadding, horizontalPadding, verticalPadding);
  layout->addWidget(label_);
  setAccessibleName(label_->text());
}

QSize MarkdownButton::sizeHint() const {
  const QSize label = label_->sizeHint();
  return {label.width() + 2 * horizontalPadding,
          qMax(label.height() + 2 * verticalPadding, QPushButton::sizeHint().height())};
}

}  // namespace vexlo
