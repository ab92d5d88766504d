/*
 * Lays out a centred symbol over a centred Markdown message, both in the palette's Dark role.
 * Stretches above and below keep them in the vertical middle, and subclasses add widgets to the
 * inner stack.
 */
#include "ui/VexloContentInfoMessageView.h"

#include "ui/SymbolView.h"

#include <QLabel>
#include <QVBoxLayout>

namespace vexlo {

namespace {
constexpr int partSpacing = 20;
}  // namespace

VexloContentInfoMessageView::VexloContentInfoMessageView(const QString& image, int imageSize,
                                                         const QString& message, TextStyle messageFont,
                                                         QWidget* parent)
    : QWidget(parent), message_(message), stack_(new QVBoxLayout) {
  // stack_ is made without a parent and is owned by the outer layout once added below.
  stack_->setSpacing(partSpacing);
  stack_->addWidget(new SymbolView(image, imageSize, QPalette::Dark, this), 0, Qt::AlignHCenter);
  QLabel* text = markdownLabel(message, messageFont, QPalette::Dark, this);
  text->setAlignment(Qt::AlignCenter);
  stack_->addWidget(text);
  auto* outer = new QVBoxLayout(this);
  outer->addStretch();
  outer->addLayout(stack_);
  outer->addStretch();
}

}  // namespace vexlo
