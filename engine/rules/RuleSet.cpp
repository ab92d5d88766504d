#include "rules/RuleSet.h"

#include <algorithm>

namespace tresslo {

namespace {

constexpr std::size_t nodeKindCount = 1  // Token
#define NODE(Kind, category) +1
#define COLLECTION(Kind, category, element) +1
#include "syntax/NodeKinds.def"
    ;

}  // namespace

RuleSet::RuleSet(std::vector<const RuleType*> types) : types_(std::move(types)), handlers_(nodeKindCount) {
  std::ranges::sort(types_, {}, &RuleType::name);
  for (std::size_t index = 0; index < types_.size(); ++index)
    for (auto kind : types_[index]->handledKinds)
      handlers_[static_cast<std::size_t>(kind)].push_back(static_cast<std::uint16_t>(index));
}

}  // namespace tresslo
