/*
 * Lint rule that reports `try!`, recording at the file root whether XCTest is imported so that
 * test files and test functions are left alone.
 */
#include "rules/NeverUseForceTry.h"

#include "rules/EngineRules.h"
#include "rules/SyntaxHelpers.h"

namespace tresslo::rules {

using namespace syntax;

VisitAction NeverUseForceTry::visit(SourceFile node) {
  setImportsXCTest(context, node);
  return VisitAction::visitChildren;
}

VisitAction NeverUseForceTry::visit(TryExpr node) {
  // Only files known not to import XCTest are checked. In any other file, the rule skips the whole
  // subtree of each `try`.
  if (context.importsXCTest != XCTestImportState::doesNotImportXCTest) return VisitAction::skipChildren;
  Token* mark = node.questionOrExclamationMark();
  if (mark && mark->tokenKind() == TokenKind::exclamationMark && !isInTestFunction(node))
    diagnose({"do not use force try"}, node);
  return VisitAction::visitChildren;
}

}  // namespace tresslo::rules

TRESSLO_ENGINE_RULE(NeverUseForceTry)
