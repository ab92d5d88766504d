/*
 * Builds a rule set whose rule types are sorted by name once, at construction.
 */
#include "rules/RuleSet.h"

#include <algorithm>

namespace tresslo {

RuleSet::RuleSet(std::vector<const RuleType*> types) : types_(std::move(types)) {
  std::ranges::sort(types_, {}, &RuleType::name);
}

}  // namespace tresslo
