/*
 * Each UNWRITTEN entry gets a RuleType accessor that returns nullptr.
 */
#include "rules/EngineRules.h"

namespace tresslo::rules {

#define UNWRITTEN(Name) \
  const RuleType* Name##RuleType() { return nullptr; }
#include "rules/UnwrittenRules.def"

}  // namespace tresslo::rules
