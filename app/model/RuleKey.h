#pragma once

#include "tresslo/RuleRegistry.h"

#include <QString>

#include <array>
#include <optional>
#include <string_view>

namespace vexlo {

// A formatter rule as the app's catalog shows it; the enumerators come from the engine's rule list.
enum class RuleKey {
#define RULE(Name, DefaultEnabled, Kind) Name,
#include "tresslo/RuleList.def"
};

// Every rule in catalog order, which is the engine's order.
inline constexpr auto allRuleKeys = [] {
  std::array<RuleKey, tresslo::RuleRegistry::ruleCount> keys{};
  for (std::size_t index = 0; index < keys.size(); ++index) keys[index] = static_cast<RuleKey>(index);
  return keys;
}();

// The engine's name of the rule, which is also its key inside the file's `rules` member.
std::string_view rawValue(RuleKey key);
// The rule named exactly `rawValue` (case-sensitive), or nothing.
std::optional<RuleKey> ruleKey(std::string_view rawValue);
QString title(RuleKey key);
bool matches(RuleKey key, QStringView searchText);
bool isEnabledByDefault(RuleKey key);
// Linter-only rules get a notice instead of a preview.
bool isLinterOnly(RuleKey key);

}  // namespace vexlo
