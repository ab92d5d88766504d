#pragma once

#include <string_view>
#include <type_traits>
#include <utility>

#include "rules/RuleSet.h"

namespace tresslo::bench {

// A stand-in for the rule at `Index` of the rule list: same name and kind, handling the node kinds that every
// file is full of, and doing nothing. The pipelines' own cost does not depend on what the rules do.
template <std::size_t Index>
class StandInRule final
    : public std::conditional_t<RuleRegistry::rules[Index].kind == RuleKind::Rewriting,
                                FormatRule<StandInRule<Index>>, LintRule<StandInRule<Index>>> {
 public:
  using std::conditional_t<RuleRegistry::rules[Index].kind == RuleKind::Rewriting,
                           FormatRule<StandInRule<Index>>, LintRule<StandInRule<Index>>>::conditional_t;
  static constexpr std::string_view ruleName = RuleRegistry::rules[Index].name;
  static constexpr syntax::NodeKind handledKinds[] = {
      syntax::NodeKind::Token, syntax::NodeKind::CodeBlockItem, syntax::NodeKind::DeclReferenceExpr,
      syntax::NodeKind::FunctionCallExpr};
};

// One stand-in for every rule of the rule list.
inline const RuleSet& standInRules() {
  static const RuleSet set = []<std::size_t... Index>(std::index_sequence<Index...>) {
    return RuleSet({&ruleType<StandInRule<Index>>()...});
  }
  (std::make_index_sequence<RuleRegistry::ruleCount>());
  return set;
}

// The configuration's rules map with every rule of the list off.
inline RuleEnablements everyRuleOff() {
  RuleEnablements rules;
  for (const auto& rule : RuleRegistry::rules) rules.emplace(rule.name, false);
  return rules;
}

}  // namespace tresslo::bench
