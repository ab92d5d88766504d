#pragma once

#include "model/ConfigValue.h"
#include "model/RuleKey.h"

#include <map>

namespace vexlo {

// The file's `rules` member: for every rule of the catalog, whether the file names it and its flag there.
class ConfigValueRules final : public ConfigValue {
 public:
  struct RuleState {
    // The rule's name is a member of the file's `rules` object.
    bool on = false;
    // Its flag there; kept while the rule is off, so switching it on again restores it.
    bool enabled = false;
    friend bool operator==(const RuleState&, const RuleState&) = default;
  };

  // Every rule off, with the engine's default flags.
  ConfigValueRules();

  std::map<RuleKey, RuleState> rules;

  // The rules that are on; nothing when none is, since the engine reads a present `rules` member as the
  // complete rule table.
  std::optional<nlohmann::json> jsonValue() const override;
  // A `rules` member that is missing or not an object of booleans leaves every rule as it was.
  void load(const nlohmann::json& file) override;

  // The file's `rules` member when it has the shape the app reads (an object of booleans), else null.
  static const nlohmann::json* readableRuleTable(const nlohmann::json& file);
};

}  // namespace vexlo
