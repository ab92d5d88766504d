#pragma once

#include "rules/Rule.h"

namespace tresslo::rules {

// `xs.forEach { ... }` written as a statement of its own, where a for-in loop reads better.
class ReplaceForEachWithForLoop final : public LintRule<ReplaceForEachWithForLoop> {
 public:
  using LintRule::LintRule;
  static constexpr syntax::NodeKind handledKinds[] = {syntax::NodeKind::FunctionCallExpr};

  syntax::VisitAction visit(syntax::FunctionCallExpr node) override;
};

}  // namespace tresslo::rules
