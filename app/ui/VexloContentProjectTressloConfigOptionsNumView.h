#pragma once

#include <QHash>

#include "model/ConfigValueOptionsNum.h"
#include "ui/VexloContentProjectTressloConfigOptionEditor.h"

class QComboBox;

namespace vexlo {

class IntegerStepper;

// The indentation: the unit from its pop-up menu, the count from its field and stepper.
class VexloContentProjectTressloConfigOptionsNumView final
    : public VexloContentProjectTressloConfigOptionEditor<ConfigValueOptionsNum> {
 public:
  VexloContentProjectTressloConfigOptionsNumView(XcodeProject& project, ConfigKey key,
                                                 QWidget* parent = nullptr);

  QComboBox* menu() const { return menu_; }
  IntegerStepper* stepper() const { return stepper_; }

 private:
  void refreshValues(const ConfigValueOptionsNum& entry) override;
  void displayValues() override;
  void chooseKind(const QString& kind);
  void setValue(const QString& value);
  void setNum(std::int64_t num);

  QString value_;
  QStringList values_;
  std::int64_t num_;
  QHash<QString, std::int64_t> counts_;  // the count each kind had when the user left it
  QComboBox* menu_;
  IntegerStepper* stepper_;
};

}  // namespace vexlo
