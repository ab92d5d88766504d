#pragma once

#include "model/ConfigValueNum.h"
#include "ui/VexloContentProjectTressloConfigOptionEditor.h"

namespace vexlo {

class IntegerStepper;

// An integer option: its field and stepper. A number below 1 is written as 1.
class VexloContentProjectTressloConfigNumView final
    : public VexloContentProjectTressloConfigOptionEditor<ConfigValueNum> {
 public:
  VexloContentProjectTressloConfigNumView(XcodeProject& project, ConfigKey key, QWidget* parent = nullptr);

  IntegerStepper* stepper() const { return stepper_; }

 private:
  void refreshValues(const ConfigValueNum& entry) override;
  void displayValues() override;
  void setValue(std::int64_t value);

  std::int64_t value_;
  IntegerStepper* stepper_;
};

}  // namespace vexlo
