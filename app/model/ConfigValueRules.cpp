/*
 * Holds an on flag and an enabled flag for every catalog rule, and writes back only the rules that
 * are on. It loads the file's `rules` object only when all its members are booleans, so a
 * malformed table changes nothing.
 */
#include "model/ConfigValueRules.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace vexlo {

ConfigValueRules::ConfigValueRules() : ConfigValue(ConfigKey::rules) {
  for (RuleKey rule : allRuleKeys) rules[rule] = {.on = false, .enabled = isEnabledByDefault(rule)};
}

std::optional<nlohmann::json> ConfigValueRules::jsonValue() const {
  auto table = nlohmann::json::object();
  for (const auto& [rule, state] : rules) {
    if (state.on) table[std::string(rawValue(rule))] = state.enabled;
  }
  if (table.empty()) return std::nullopt;
  return table;
}

void ConfigValueRules::load(const nlohmann::json& file) {
  const nlohmann::json* table = readableRuleTable(file);
  if (!table) return;
  // Clearing every `on` first makes a rule that the table leaves out read as off, while its
  // `enabled` flag is kept.
  for (auto& [rule, state] : rules) state.on = false;
  for (const auto& [name, enabled] : table->items()) {
    // Unknown names are skipped. get<bool> cannot throw here because readableRuleTable already
    // checked every value.
    if (const auto rule = ruleKey(name)) rules[*rule] = {.on = true, .enabled = enabled.get<bool>()};
  }
}

const nlohmann::json* ConfigValueRules::readableRuleTable(const nlohmann::json& file) {
  const nlohmann::json* table = memberOf(file, ConfigKey::rules);
  if (!table || !table->is_object() ||
      !std::ranges::all_of(*table, [](const nlohmann::json& flag) { return flag.is_boolean(); })) {
    return nullptr;
  }
  return table;
}

}  // namespace vexlo
