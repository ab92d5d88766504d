#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace tresslo {

enum class RuleKind { Rewriting, LintOnly };

// One entry of the engine's rule table.
struct RuleDescriptor {
  std::string_view name;
  bool enabledByDefault;
  RuleKind kind;
};

namespace RuleRegistry {

// Every rule of the engine, in alphabetical order of its name.
inline constexpr std::array rules{
#define RULE(Name, DefaultEnabled, Kind) RuleDescriptor{#Name, DefaultEnabled, RuleKind::Kind},
#include "tresslo/RuleList.def"
};

inline constexpr std::size_t ruleCount = rules.size();

// Whether the named rule is off unless the configuration turns it on; false for a name outside the table.
constexpr bool isOptIn(std::string_view name) {
  for (const auto& rule : rules)
    if (rule.name == name) return !rule.enabledByDefault;
  return false;
}

}  // namespace RuleRegistry
}  // namespace tresslo
