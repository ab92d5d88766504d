/*
 * Reports `.forEach` calls whose only argument is a single trailing closure, unless the call's
 * result is accessed as a member; the tree is not changed.
 */
#include "rules/ReplaceForEachWithForLoop.h"

#include "rules/EngineRules.h"

namespace tresslo::rules {

using namespace syntax;

VisitAction ReplaceForEachWithForLoop::visit(FunctionCallExpr node) {
  auto member = viewOf<MemberAccessExpr>(node.calledExpression());
  // `xs.forEach(f)`, or a call with additional trailing closures, is not reported.
  if (!member || !node.arguments().empty() || !node.trailingClosure() || !node.additionalTrailingClosures().empty())
    return VisitAction::visitChildren;
  Token* name = member.declName().baseName();
  if (!name || name->tokenText() != "forEach") return VisitAction::visitChildren;
  // `xs.forEach { }.count` uses the call's result; a loop cannot replace it.
  if (auto outer = viewOf<MemberAccessExpr>(node->parent()); outer && outer.base() == node.node())
    return VisitAction::visitChildren;
  diagnose({"replace use of '.forEach { ... }' with for-in loop"}, name);
  return VisitAction::visitChildren;
}

}  // namespace tresslo::rules

TRESSLO_ENGINE_RULE(ReplaceForEachWithForLoop)
