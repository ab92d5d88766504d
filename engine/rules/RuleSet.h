#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "rules/Rule.h"

namespace tresslo {

// The rules the pipelines run, in alphabetical order of their names, with the lint dispatch derived from
// them: for each node kind, the rules whose declared handled kinds include it, in that same order.
class RuleSet {
 public:
  explicit RuleSet(std::vector<const RuleType*> types);

  // The engine's rules, from the rule list; built once per process.
  static const RuleSet& engine();

  std::span<const RuleType* const> types() const { return types_; }
  // Indexes into types() of the rules handling the kind.
  std::span<const std::uint16_t> handlersOf(syntax::NodeKind kind) const {
    return handlers_[static_cast<std::size_t>(kind)];
  }

 private:
  std::vector<const RuleType*> types_;
  std::vector<std::vector<std::uint16_t>> handlers_;
};

}  // namespace tresslo
