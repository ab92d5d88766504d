#include "configuration/Configuration.h"

#include "rules/RuleRegistry.h"

namespace tresslo {

const RuleEnablements& Configuration::defaultRuleEnablements() {
  static const RuleEnablements table = [] {
    RuleEnablements rules;
    for (const auto& rule : RuleRegistry::rules) rules.emplace(rule.name, rule.enabledByDefault);
    return rules;
  }();
  return table;
}

std::string_view toString(AccessLevel level) {
  switch (level) {
    case AccessLevel::private_: return "private";
    case AccessLevel::fileprivate: return "fileprivate";
  }
  return {};
}

std::string_view toString(MultilineTrailingCommaBehavior behavior) {
  switch (behavior) {
    case MultilineTrailingCommaBehavior::alwaysUsed: return "alwaysUsed";
    case MultilineTrailingCommaBehavior::neverUsed: return "neverUsed";
    case MultilineTrailingCommaBehavior::keptAsWritten: return "keptAsWritten";
  }
  return {};
}

std::string_view toString(MultilineStringReflowBehavior behavior) {
  switch (behavior) {
    case MultilineStringReflowBehavior::never: return "never";
    case MultilineStringReflowBehavior::onlyLinesOverLength: return "onlyLinesOverLength";
    case MultilineStringReflowBehavior::always: return "always";
  }
  return {};
}

}  // namespace tresslo
