/*
 * Binds a boolean option to a toggle switch. User toggles and refreshes both pass through assign,
 * and displayValues mirrors value_ back into the switch.
 */
#include "ui/VexloContentProjectTressloConfigBoolView.h"

#include "ui/ToggleSwitch.h"

namespace vexlo {

VexloContentProjectTressloConfigBoolView::VexloContentProjectTressloConfigBoolView(XcodeProject& project,
                                                                                   ConfigKey key,
                                                                                   QWidget* parent)
    : VexloContentProjectTressloConfigOptionEditor(project, key, parent),
      value_(entry<ConfigValueBool>()->valueConstant),
      valueSwitch_(new ToggleSwitch(this)) {
  row_->addControl(valueSwitch_);
  connect(valueSwitch_, &ToggleSwitch::toggled, this, [this](bool value) { setValue(value); });
  display();
}

void VexloContentProjectTressloConfigBoolView::refreshValues(const ConfigValueBool& entry) {
  // This goes through assign, so during a refresh the value changes and shows without being
  // written back.
  setValue(entry.valueConstant);
}

void VexloContentProjectTressloConfigBoolView::displayValues() {
  // Blocking signals keeps setChecked from reaching the toggled handler and writing the entry
  // again.
  const QSignalBlocker blocker(valueSwitch_);
  valueSwitch_->setChecked(value_);
}

void VexloContentProjectTressloConfigBoolView::setValue(bool value) {
  assign(value_, value, [value](ConfigValueBool& entry) { entry.valueConstant = value; });
}

}  // namespace vexlo
