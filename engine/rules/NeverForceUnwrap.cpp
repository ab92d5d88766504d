/*
 * Lint rule that reports `x!` and `as!` everywhere except where `isSilencedForTests` says test
 * code is exempt. Visiting the file root first records whether the file imports XCTest into the
 * shared context, which the test check later reads.
 */
#include "rules/NeverForceUnwrap.h"

#include "rules/EngineRules.h"
#include "rules/SyntaxHelpers.h"

namespace tresslo::rules {

using namespace syntax;

VisitAction NeverForceUnwrap::visit(SourceFile node) {
  setImportsXCTest(context, node);
  return VisitAction::visitChildren;
}

VisitAction NeverForceUnwrap::visit(ForceUnwrapExpr node) {
  if (!isSilencedForTests(context, node))
    diagnose({"do not force unwrap '" + node.expression()->trimmedText() + "'"}, node);
  return VisitAction::visitChildren;
}

VisitAction NeverForceUnwrap::visit(AsExpr node) {
  Token* mark = node.questionOrExclamationMark();
  // `as?` and a plain `as` carry no exclamation mark and are not reported. Children are visited
  // either way, so nested force unwraps are still found.
  if (mark && mark->tokenKind() == TokenKind::exclamationMark && !isSilencedForTests(context, node))
    diagnose({"do not force cast to '" + node.type()->trimmedText() + "'"}, node);
  return VisitAction::visitChildren;
}

}  // namespace tresslo::rules

TRESSLO_ENGINE_RULE(NeverForceUnwrap)
