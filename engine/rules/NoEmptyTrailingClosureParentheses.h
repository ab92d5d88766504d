#pragma once

#include "rules/Rule.h"

namespace tresslo::rules {

// Empty parentheses in front of a trailing closure, as in `f() { ... }`.
class NoEmptyTrailingClosureParentheses final : public FormatRule<NoEmptyTrailingClosureParentheses> {
 public:
  using FormatRule::FormatRule;
  static constexpr syntax::NodeKind handledKinds[] = {syntax::NodeKind::FunctionCallExpr};
  // Only a call with a trailing closure loses its parentheses.
  static constexpr syntax::NodeKind changesOnlyHolding[] = {syntax::NodeKind::ClosureExpr};

  syntax::Node* visit(syntax::FunctionCallExpr node) override;
};

}  // namespace tresslo::rules
