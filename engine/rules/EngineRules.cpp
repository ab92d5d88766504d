/*
 * Builds the engine rule set once, on first call, as a function-local static holding one rule type
 * per rule-list entry, in list order.
 */
#include "rules/EngineRules.h"

#include "rules/RuleSet.h"

namespace tresslo {

const RuleSet& RuleSet::engine() {
  static const RuleSet set = [] {
    std::vector<const RuleType*> types;
#define RULE(Name, DefaultEnabled, Kind) types.push_back(rules::Name##RuleType());
#include "tresslo/RuleList.def"
    return RuleSet(std::move(types));
  }();
  return set;
}

}  // namespace tresslo
