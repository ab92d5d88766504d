#pragma once

#include <span>
#include <vector>

#include "rules/Rule.h"

namespace tresslo {

// The rules the pipelines run, in alphabetical order of their names.
class RuleSet {
 public:
  explicit RuleSet(std::vector<const RuleType*> types);

  // The engine's rules, from the rule list; built once per process.
  static const RuleSet& engine();

  std::span<const RuleType* const> types() const { return types_; }

 private:
  std::vector<const RuleType*> types_;
};

}  // namespace tresslo
