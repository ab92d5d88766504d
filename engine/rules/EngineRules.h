#pragma once

#include "rules/Rule.h"

// One function per rule of the rule list giving the rule's type; each rule's source defines its own with
// TRESSLO_ENGINE_RULE(Name), so the linker refuses a rule of the list that has no code.
namespace tresslo::rules {
#define RULE(Name, DefaultEnabled, Kind) const RuleType* Name##RuleType();
#include "tresslo/RuleList.def"
}  // namespace tresslo::rules

#define TRESSLO_ENGINE_RULE(Name) \
  const ::tresslo::RuleType* ::tresslo::rules::Name##RuleType() { return &::tresslo::ruleType<Name>(); }
