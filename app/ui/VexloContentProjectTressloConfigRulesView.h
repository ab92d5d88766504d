#pragma once

#include "model/ConfigValueRules.h"
#include "model/RuleKey.h"
#include "ui/VexloContentProjectTressloConfigEditor.h"

#include "ui/Popover.h"

#include <QPointer>

#include <map>

class QCheckBox;
class QToolButton;
class QVBoxLayout;

namespace vexlo {

class ElidedLabel;

class RoundedBox;
class ToggleSwitch;

// The rule table: a header that expands the list, and one row per rule with its on checkbox, its enabled
// switch and its preview. A search text lists the matching rules without expanding.
class VexloContentProjectTressloConfigRulesView final : public VexloContentProjectTressloConfigEditor {
  Q_OBJECT

 public:
  VexloContentProjectTressloConfigRulesView(XcodeProject& project, QWidget* parent = nullptr);

  void setSearch(const QString& search);
  void setExpanded(bool expanded);
  bool expanded() const { return expanded_; }

  // The rules listed now, in catalog order.
  QList<RuleKey> shownRules() const;
  QToolButton* chevronButton() const { return chevron_; }
  QCheckBox* onBox(RuleKey rule) const { return rows_.at(rule).on; }
  ToggleSwitch* enabledSwitch(RuleKey rule) const { return rows_.at(rule).enabled; }
  QToolButton* infoButton(RuleKey rule) const { return rows_.at(rule).info; }
  std::optional<RuleKey> presentedRule() const;

 private:
  struct Row {
    QWidget* widget = nullptr;
    QCheckBox* on = nullptr;
    ToggleSwitch* enabled = nullptr;
    QToolButton* info = nullptr;
  };

  void refresh() override;
  void display();
  void buildRows();
  void write(RuleKey rule, std::optional<bool> on, std::optional<bool> enabled);
  void showPreview(RuleKey rule);

  std::map<RuleKey, ConfigValueRules::RuleState> rules_;
  bool expanded_ = false;
  QString search_;
  std::optional<RuleKey> presentedRule_;
  QPointer<Popover> popover_;

  QToolButton* chevron_;
  RoundedBox* box_;
  QVBoxLayout* rowsLayout_;
  std::map<RuleKey, Row> rows_;
};

}  // namespace vexlo
