#include "ui/VexloContentProjectTressloConfigOptionsNumView.h"

#include "ui/IntegerStepper.h"

#include <QComboBox>

namespace vexlo {

VexloContentProjectTressloConfigOptionsNumView::VexloContentProjectTressloConfigOptionsNumView(
    XcodeProject& project, ConfigKey key, QWidget* parent)
    : VexloContentProjectTressloConfigOptionEditor(project, key, parent),
      value_(entry<ConfigValueOptionsNum>()->valueKey),
      values_(entry<ConfigValueOptionsNum>()->valueOptions),
      num_(entry<ConfigValueOptionsNum>()->valueNum),
      menu_(new QComboBox(this)),
      stepper_(new IntegerStepper(this)) {
  row_->addControl(menu_);
  row_->addControl(stepper_);
  connect(menu_, &QComboBox::activated, this, [this](int index) { setValue(menu_->itemText(index)); });
  connect(stepper_, &IntegerStepper::valueEdited, this, [this](qint64 num) { setNum(num); });
  display();
}

void VexloContentProjectTressloConfigOptionsNumView::refreshValues(const ConfigValueOptionsNum& entry) {
  values_ = entry.valueOptions;
  setValue(entry.valueKey);
  setNum(entry.valueNum);
  displayValues();
}

void VexloContentProjectTressloConfigOptionsNumView::displayValues() {
  const QSignalBlocker blocker(menu_);
  menu_->clear();
  menu_->addItems(values_);
  menu_->setCurrentIndex(menu_->findText(value_));
  stepper_->setValue(num_);
}

void VexloContentProjectTressloConfigOptionsNumView::setValue(const QString& value) {
  assign(value_, value, [value](ConfigValueOptionsNum& entry) { entry.valueKey = value; });
}

void VexloContentProjectTressloConfigOptionsNumView::setNum(std::int64_t num) {
  assign(num_, num, [num](ConfigValueOptionsNum& entry) { entry.valueNum = std::max<std::int64_t>(1, num); });
}

}  // namespace vexlo
