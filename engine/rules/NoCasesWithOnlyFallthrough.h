#pragma once

#include <span>

#include "rules/Rule.h"

namespace tresslo::rules {

// `case 1: fallthrough` followed by `case 2: f()`: one case with both patterns, `case 1, 2: f()`, says the
// same.
class NoCasesWithOnlyFallthrough final : public FormatRule<NoCasesWithOnlyFallthrough> {
 public:
  using FormatRule::FormatRule;
  static constexpr syntax::NodeKind handledKinds[] = {syntax::NodeKind::SwitchCaseList};

  syntax::Node* visit(syntax::SwitchCaseList node) override;

 private:
  // One case holding the items of all cases of `group`, in order, with the body of the last; every case but
  // the last is reported.
  syntax::Node* merged(std::span<const syntax::SwitchCase> group);
};

}  // namespace tresslo::rules
