/*
 * Implements the pop-up menu editor for both single-choice entry classes. The menu lists the
 * entry's options, and a user pick goes through assign into the entry's constant. A refresh
 * replaces the option set first, so the rebuilt menu can find the current value.
 */
#include "ui/VexloContentProjectTressloConfigChoiceView.h"

#include <QComboBox>

namespace vexlo {

template <typename Entry>
VexloContentProjectTressloConfigChoiceView<Entry>::VexloContentProjectTressloConfigChoiceView(
    XcodeProject& project, ConfigKey key, QWidget* parent)
    : VexloContentProjectTressloConfigOptionEditor<Entry>(project, key, parent),
      value_(this->template entry<Entry>()->valueConstant),
      values_(this->template entry<Entry>()->valueOptions),
      menu_(new QComboBox(this)) {
  this->row_->addControl(menu_);
  QObject::connect(menu_, &QComboBox::activated, this,
                   [this](int index) { setValue(menu_->itemText(index)); });
  this->display();
}

template <typename Entry>
void VexloContentProjectTressloConfigChoiceView<Entry>::refreshValues(const Entry& entry) {
  values_ = entry.valueOptions;
  setValue(entry.valueConstant);
  displayValues();
}

template <typename Entry>
void VexloContentProjectTressloConfigChoiceView<Entry>::displayValues() {
  const QSignalBlocker blocker(menu_);
  menu_->clear();
  for (const QString& value : values_) menu_->addItem(value);
  // A value that is not among the options makes findText return -1, so no item is current.
  menu_->setCurrentIndex(menu_->findText(value_));
}

template <typename Entry>
void VexloContentProjectTressloConfigChoiceView<Entry>::setValue(const QString& value) {
  this->assign(value_, value, [value](Entry& entry) { entry.valueConstant = value; });
}

// The header declares these two as extern templates, so they are compiled only here.
template class VexloContentProjectTressloConfigChoiceView<ConfigValueOptions>;
template class VexloContentProjectTressloConfigChoiceView<ConfigValueSet>;

}  // namespace vexlo
