/*
 * Reports a call with a trailing closure when one of its parenthesized arguments is itself a
 * closure literal; the tree is not changed.
 */
#include "rules/OnlyOneTrailingClosureArgument.h"

#include "rules/EngineRules.h"

namespace tresslo::rules {

using namespace syntax;

VisitAction OnlyOneTrailingClosureArgument::visit(FunctionCallExpr node) {
  if (!node.trailingClosure()) return VisitAction::visitChildren;
  for (auto argument : node.arguments()) {
    if (viewOf<ClosureExpr>(argument.expression())) {
      diagnose({"revise this function call to avoid using both closure arguments and a trailing closure"}, node);
      // At most one finding per call, however many closure arguments it has.
      break;
    }
  }
  return VisitAction::visitChildren;
}

}  // namespace tresslo::rules

TRESSLO_ENGINE_RULE(OnlyOneTrailingClosureArgument)
