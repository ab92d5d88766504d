#pragma once

#include "model/ConfigValueOptions.h"
#include "model/ConfigValueSet.h"
#include "ui/VexloContentProjectTressloConfigOptionEditor.h"

class QComboBox;

namespace vexlo {

// An option whose value is one text out of a set: its pop-up menu. Serves both entry classes of that shape.
template <typename Entry>
class VexloContentProjectTressloConfigChoiceView final
    : public VexloContentProjectTressloConfigOptionEditor<Entry> {
 public:
  VexloContentProjectTressloConfigChoiceView(XcodeProject& project, ConfigKey key, QWidget* parent = nullptr);

  QComboBox* menu() const { return menu_; }

 private:
  void refreshValues(const Entry& entry) override;
  void displayValues() override;
  void setValue(const QString& value);

  QString value_;
  std::set<QString> values_;
  QComboBox* menu_;
};

using VexloContentProjectTressloConfigOptionsView =
    VexloContentProjectTressloConfigChoiceView<ConfigValueOptions>;
using VexloContentProjectTressloConfigSetView = VexloContentProjectTressloConfigChoiceView<ConfigValueSet>;

extern template class VexloContentProjectTressloConfigChoiceView<ConfigValueOptions>;
extern template class VexloContentProjectTressloConfigChoiceView<ConfigValueSet>;

}  // namespace vexlo
