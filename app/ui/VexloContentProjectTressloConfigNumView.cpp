/*
 * Binds an integer option to a stepper. User edits and refreshes both pass through assign, which
 * writes the entry and saves only for user edits.
 */
#include "ui/VexloContentProjectTressloConfigNumView.h"

#include "ui/IntegerStepper.h"
#include "tresslo/Configuration.h"

namespace vexlo {

VexloContentProjectTressloConfigNumView::VexloContentProjectTressloConfigNumView(XcodeProject& project,
                                                                                 ConfigKey key,
                                                                                 QWidget* parent)
    : VexloContentProjectTressloConfigOptionEditor(project, key, parent),
      value_(entry<ConfigValueNum>()->valueConstant),
      stepper_(new IntegerStepper(this)) {
  // Only the upper bound comes from the configuration's allowed range for this key; no minimum is
  // set here.
  stepper_->setMaximum(tresslo::Configuration::allowedRange(rawValue(key)).maximum);
  row_->addControl(stepper_);
  connect(stepper_, &IntegerStepper::valueEdited, this, [this](qint64 value) { setValue(value); });
  display();
}

void VexloContentProjectTressloConfigNumView::refreshValues(const ConfigValueNum& entry) {
  setValue(entry.valueConstant);
}

void VexloContentProjectTressloConfigNumView::displayValues() { stepper_->setValue(value_); }

void VexloContentProjectTressloConfigNumView::setValue(std::int64_t value) {
  assign(value_, value,
         [value](ConfigValueNum& entry) { entry.valueConstant = value; });
}

}  // namespace vexlo
