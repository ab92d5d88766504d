/*
 * Edits an option whose value is a set of names, shown under the option's row as a foldable box of
 * selectable chips with add and delete buttons. The chevron folds and unfolds the list, and so
 * does switching the option off; folding always clears the selection. Adding uses a popover with a
 * text field, and deleting uses a confirmation alert. Both change the project's entry in place and
 * commit, while values_ is replaced only when refreshValues reads the entry. Every display
 * rebuilds the chips, so their checked state follows selected_.
 */
#include "ui/VexloContentProjectTressloConfigKeyListView.h"

#include "ui/Alert.h"
#include "ui/Popover.h"
#include "ui/RoundedBox.h"
#include "ui/SelectableChip.h"
#include "ui/SymbolButton.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace vexlo {

namespace {
constexpr int chevronSize = 18;
constexpr int listButtonSize = 18;
constexpr int boxPadding = 8;
constexpr int entrySpacing = 5;
constexpr int sectionSpacing = 6;
constexpr int popoverPadding = 12;
constexpr int popoverSpacing = 10;
constexpr int newEntryWidth = 200;
}  // namespace

VexloContentProjectTressloConfigKeyListView::VexloContentProjectTressloConfigKeyListView(
    XcodeProject& project, ConfigKey key, QWidget* parent)
    : VexloContentProjectTressloConfigOptionEditor(project, key, parent),
      values_(entry<ConfigValueKeyList>()->valueConstant),
      chevron_(symbolButton(u"chevron.right"_s, chevronSize, chevronSize, this)),
      listArea_(new QWidget(this)),
      box_(new RoundedBox(listArea_)),
      entriesLayout_(new QVBoxLayout(box_)),
      add_(symbolButton(u"plus"_s, listButtonSize, listButtonSize, listArea_)),
      delete_(symbolButton(u"minus"_s, listButtonSize, listButtonSize, listArea_)) {
  row_->addLeading(chevron_);
  entriesLayout_->setContentsMargins(boxPadding, boxPadding, boxPadding, boxPadding);
  entriesLayout_->setSpacing(entrySpacing);

  auto* buttons = new QHBoxLayout;
  buttons->setContentsMargins(0, 0, 0, 0);
  buttons->addWidget(add_);
  buttons->addWidget(delete_);
  buttons->addStretch();
  auto* listLayout = new QVBoxLayout(listArea_);
  listLayout->setContentsMargins(0, 0, 0, sectionSpacing);
  listLayout->setSpacing(sectionSpacing);
  listLayout->addWidget(box_);
  listLayout->addLayout(buttons);
  layout()->addWidget(listArea_);

  connect(chevron_, &QToolButton::clicked, this, [this] { setExpanded(!expanded_); });
  connect(add_, &QToolButton::clicked, this, &VexloContentProjectTressloConfigKeyListView::showAddPopover);
  connect(delete_, &QToolButton::clicked, this, &VexloContentProjectTressloConfigKeyListView::confirmDelete);
  // Switching the option off also folds the list, after the save.
  connect(row_->checkBox(), &QCheckBox::toggled, this, [this](bool on) {
    // Only switching off acts here; switching on leaves the fold state as it is.
    if (on) return;
    selected_.reset();
    setExpanded(false);
  });
  rebuildEntries();
  display();
}

void VexloContentProjectTressloConfigKeyListView::setExpanded(bool expanded) {
  expanded_ = expanded;
  // Folding also drops the selection, so no hidden chip stays selected for delete.
  if (!expanded_) selected_.reset();
  display();
}

void VexloContentProjectTressloConfigKeyListView::select(const std::optional<QString>& value) {
  // Clicking the selected chip again deselects it; any other value becomes the selection.
  selected_ = selected_ == value ? std::nullopt : value;
  display();
}

void VexloContentProjectTressloConfigKeyListView::refreshValues(const ConfigValueKeyList& entry) {
  // The list follows the entry; it is no field the editor writes back.
  values_ = entry.valueConstant;
  displayValues();
}

void VexloContentProjectTressloConfigKeyListView::displayValues() {
  setSymbol(chevron_, expanded_ ? u"chevron.down"_s : u"chevron.right"_s);
  // The chevron was added with addLeading, so setControlsEnabled does not reach it. The chevron
  // and the info button follow on_ here instead.
  chevron_->setEnabled(on_);
  row_->infoButton()->setEnabled(on_);
  listArea_->setVisible(expanded_);
  rebuildEntries();
  // Delete is usable only while a name is selected.
  setEnabledFaded(delete_, selected_.has_value());
}

void VexloContentProjectTressloConfigKeyListView::rebuildEntries() {
  // Removes every old chip and its layout item before the current names are added.
  while (QLayoutItem* item = entriesLayout_->takeAt(0)) {
    delete item->widget();
    delete item;
  }
  QStringList sorted(values_.begin(), values_.end());
  // The set's own order is case-sensitive. This sort ignores case and, being stable, keeps the
  // set's order among ties: {"A", "a", "b"} stays A, a, b, while {"B", "a"} becomes a, B.
  std::stable_sort(sorted.begin(), sorted.end(), [](const QString& left, const QString& right) {
    return left.toLower() < right.toLower();
  });
  for (const QString& value : sorted) {
    auto* chip = new SelectableChip(value, box_);
    chip->setChecked(selected_ == value);
    connect(chip, &SelectableChip::clicked, this, [this, value] { select(value); });
    entriesLayout_->addWidget(chip);
  }
  // An empty list hides the box, leaving only the buttons.
  box_->setVisible(!sorted.isEmpty());
}

void VexloContentProjectTressloConfigKeyListView::showAddPopover() {
  auto* content = new QWidget;
  // The field starts with newEntry_, which survives Cancel, so reopening the popover shows the
  // text typed before.
  newEntryField_ = new QLineEdit(newEntry_, content);
  newEntryField_->setPlaceholderText(u"Enter Value"_s);
  newEntryField_->setFixedWidth(newEntryWidth);
  auto* cancel = new QPushButton(u"Cancel"_s, content);
  addEntryButton_ = new QPushButton(u"Add"_s, content);
  addEntryButton_->setDefault(true);
  auto* layout = new QHBoxLayout(content);
  layout->setContentsMargins(popoverPadding, popoverPadding, popoverPadding, popoverPadding);
  layout->setSpacing(popoverSpacing);
  layout->addWidget(newEntryField_);
  layout->addWidget(cancel);
  layout->addWidget(addEntryButton_);

  const auto updateAddButton = [this] {
    // Add is enabled only for non-empty text that is not already a name. textEdited fires only for
    // typing, so the check also runs once below for the initial text.
    addEntryButton_->setEnabled(!newEntry_.isEmpty() && !values_.contains(newEntry_));
  };
  connect(newEntryField_, &QLineEdit::textEdited, this, [this, updateAddButton](const QString& text) {
    newEntry_ = text;
    updateAddButton();
  });
  // Return goes through the button's click, which does nothing while the button is disabled.
  connect(newEntryField_, &QLineEdit::returnPressed, addEntryButton_, &QPushButton::click);
  updateAddButton();
  addPopover_ = new Popover(add_, content);
  connect(cancel, &QPushButton::clicked, addPopover_, &QWidget::close);
  connect(addEntryButton_, &QPushButton::clicked, this,
          &VexloContentProjectTressloConfigKeyListView::addNewEntry);
  addPopover_->present();
  newEntryField_->setFocus();
}

void VexloContentProjectTressloConfigKeyListView::addNewEntry() {
  if (!addEntryButton_->isEnabled()) return;
  if (!newEntry_.isEmpty()) {
    // The entry's set is changed in place; values_ stays as it was until refresh reads the entry
    // again.
    entry<ConfigValueKeyList>()->valueConstant.insert(newEntry_);
    commit();
  }
  // Clearing before close means the next popover opens empty after a successful add.
  newEntry_.clear();
  addPopover_->close();
}

void VexloContentProjectTressloConfigKeyListView::confirmDelete() {
  Alert::show(this, u"Delete Entry?"_s, u"Are you sure you want to delete this entry?"_s,
              {{u"Delete"_s, Alert::Role::destructive,
                [this] {
                  // With no selection, the alert's Delete writes nothing.
                  if (selected_) {
                    entry<ConfigValueKeyList>()->valueConstant.erase(*selected_);
                    commit();
                  }
                  // Both branches of select yield nullopt here, so this always clears the
                  // selection and redisplays.
                  select(std::nullopt);
                }},
               {u"Cancel"_s, Alert::Role::cancel, {}}});
}

}  // namespace vexlo
