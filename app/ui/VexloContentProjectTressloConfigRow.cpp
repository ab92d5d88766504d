/*
 * Builds a row of checkbox, eliding title and info button, into which editors insert their own
 * widgets. Value controls are remembered so they can be greyed together. The info button asks the
 * preview callback for an item to show in a popover.
 */
#include "ui/VexloContentProjectTressloConfigRow.h"

#include "ui/ElidedLabel.h"
#include "ui/Popover.h"
#include "ui/PreviewPopover.h"
#include "ui/SymbolButton.h"

#include <QCheckBox>
#include <QHBoxLayout>

namespace vexlo {

namespace {
constexpr int rowHeight = 40;
constexpr int controlSpacing = 8;
constexpr int infoSymbolSize = 20;
constexpr int infoFrame = 24;
}  // namespace

VexloContentProjectTressloConfigRow::VexloContentProjectTressloConfigRow(const QString& title,
                                                                         Preview preview, QWidget* parent)
    : QWidget(parent),
      layout_(new QHBoxLayout(this)),
      checkBox_(new QCheckBox(this)),
      title_(new ElidedLabel(title, this)),
      infoButton_(symbolButton(QStringLiteral("info.circle"), infoSymbolSize, infoFrame, this)),
      preview_(std::move(preview)) {
  setMinimumHeight(rowHeight);
  // The checkbox has no text of its own, so it carries the title for accessibility.
  checkBox_->setAccessibleName(title);
  layout_->setContentsMargins(0, 0, 0, 0);
  layout_->setSpacing(controlSpacing);
  layout_->addWidget(checkBox_);
  layout_->addWidget(title_, 1);
  layout_->addWidget(infoButton_);
  connect(infoButton_, &QToolButton::clicked, this, &VexloContentProjectTressloConfigRow::showPreview);
}

void VexloContentProjectTressloConfigRow::addLeading(QWidget* widget) {
  layout_->insertWidget(layout_->indexOf(title_), widget);
}

void VexloContentProjectTressloConfigRow::addControl(QWidget* widget) {
  // Inserting just before the info button keeps the controls in the order they are added.
  layout_->insertWidget(layout_->indexOf(infoButton_), widget);
  controls_.append(widget);
}

void VexloContentProjectTressloConfigRow::setControlsEnabled(bool enabled) {
  for (QWidget* control : controls_) control->setEnabled(enabled);
}

void VexloContentProjectTressloConfigRow::showPreview() {
  // While the guarded pointer still holds a popover, another click opens nothing.
  if (popover_) return;
  // A preview callback that returns nullopt opens nothing.
  if (std::optional<FormatItem> item = preview_()) popover_ = PreviewPopover::present(infoButton_, *item);
}

}  // namespace vexlo
