/*
 * Edits the indentation option: a menu picks the kind from the entry's list and a stepper sets the
 * count, capped at the configuration's maximum for this key. A change of kind goes through
 * chooseKind, which remembers each kind's count in counts_ for the widget's lifetime.
 */
#include "ui/VexloContentProjectTressloConfigOptionsNumView.h"

#include "ui/IntegerStepper.h"
#include "tresslo/Configuration.h"

#include <QComboBox>

using namespace Qt::StringLiterals;

namespace vexlo {

namespace {
const QString tabsKind = u"tabs"_s;
}  // namespace

VexloContentProjectTressloConfigOptionsNumView::VexloContentProjectTressloConfigOptionsNumView(
    XcodeProject& project, ConfigKey key, QWidget* parent)
    : VexloContentProjectTressloConfigOptionEditor(project, key, parent),
      value_(entry<ConfigValueOptionsNum>()->valueKey),
      values_(entry<ConfigValueOptionsNum>()->valueOptions),
      num_(entry<ConfigValueOptionsNum>()->valueNum),
      menu_(new QComboBox(this)),
      stepper_(new IntegerStepper(this)) {
  stepper_->setMaximum(tresslo::Configuration::allowedRange(rawValue(key)).maximum);
  row_->addControl(menu_);
  row_->addControl(stepper_);
  connect(menu_, &QComboBox::activated, this, [this](int index) { chooseKind(menu_->itemText(index)); });
  connect(stepper_, &IntegerStepper::valueEdited, this, [this](qint64 num) { setNum(num); });
  display();
}

void VexloContentProjectTressloConfigOptionsNumView::refreshValues(const ConfigValueOptionsNum& entry) {
  values_ = entry.valueOptions;
  setValue(entry.valueKey);
  setNum(entry.valueNum);
  // displayValues runs again because assign does not track values_; a new list with the same key
  // and count would otherwise not show.
  displayValues();
}

void VexloContentProjectTressloConfigOptionsNumView::displayValues() {
  const QSignalBlocker blocker(menu_);
  menu_->clear();
  menu_->addItems(values_);
  // A key missing from the list gives index -1, and the menu shows no current item.
  menu_->setCurrentIndex(menu_->findText(value_));
  stepper_->setValue(num_);
}

// Four spaces are not four tabs: each kind keeps its own count for this screen, and tabs start at one.
void VexloContentProjectTressloConfigOptionsNumView::chooseKind(const QString& kind) {
  if (kind == value_) return;
  counts_.insert(value_, num_);
  // Leaving "spaces" at 4 for tabs stores 4 and gives 1, and going back gives 4 again. A kind
  // other than tabs, chosen for the first time, keeps the current count.
  num_ = counts_.value(kind, kind == tabsKind ? 1 : num_);
  // num_ and the entry's count are set directly rather than through setNum, so only setValue
  // commits.
  entry<ConfigValueOptionsNum>()->valueNum = num_;
  setValue(kind);  // shows both, writes the kind and saves once
}

void VexloContentProjectTressloConfigOptionsNumView::setValue(const QString& value) {
  assign(value_, value, [value](ConfigValueOptionsNum& entry) { entry.valueKey = value; });
}

void VexloContentProjectTressloConfigOptionsNumView::setNum(std::int64_t num) {
  assign(num_, num, [num](ConfigValueOptionsNum& entry) { entry.valueNum = num; });
}

}  // namespace vexlo
