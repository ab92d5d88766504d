/*
 * Declares the boolean option editor, which keeps the switch's state in value_ beside the base
 * class's on state.
 */
#pragma once

#include "model/ConfigValueBool.h"
#include "ui/VexloContentProjectTressloConfigOptionEditor.h"

namespace vexlo {

class ToggleSwitch;

// A boolean option: its switch.
class VexloContentProjectTressloConfigBoolView final
    : public VexloContentProjectTressloConfigOptionEditor<ConfigValueBool> {
 public:
  VexloContentProjectTressloConfigBoolView(XcodeProject& project, ConfigKey key, QWidget* parent = nullptr);

  ToggleSwitch* valueSwitch() const { return valueSwitch_; }

 private:
  void refreshValues(const ConfigValueBool& entry) override;
  void displayValues() override;
  void setValue(bool value);

  // The value last shown or written; assign compares against it to skip changes that change
  // nothing.
  bool value_;
  ToggleSwitch* valueSwitch_;
};

}  // namespace vexlo
