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

}  // namespace RuleRegistry
}  // namespace tresslo
