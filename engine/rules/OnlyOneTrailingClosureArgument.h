#pragma once

#include "rules/Rule.h"

namespace tresslo::rules {

// Calls that pass closures both in parentheses and as a trailing closure.
class OnlyOneTrailingClosureArgument final : public LintRule<OnlyOneTrailingClosureArgument> {
 public:
  using LintRule::LintRule;
  static constexpr syntax::NodeKind handledKinds[] = {syntax::NodeKind::FunctionCallExpr};

  syntax::VisitAction visit(syntax::FunctionCallExpr node) override;
};

}  // namespace tresslo::rules
