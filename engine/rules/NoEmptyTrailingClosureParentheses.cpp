/*
 * Removes the empty argument parentheses of a call that has a trailing closure, so `f() { ... }`
 * becomes `f { ... }`. The call is left alone when either parenthesis is absent, when it has an
 * argument, or when a comment sits in the trivia around the parentheses. Otherwise the rule
 * reports the call, gives the called expression one trailing space, and clears both parenthesis
 * slots.
 */
#include "rules/NoEmptyTrailingClosureParentheses.h"

#include "rules/EngineRules.h"
#include "rules/SyntaxHelpers.h"

namespace tresslo::rules {

using namespace syntax;

namespace {

// Null counts as absent, so a call written without parentheses is skipped.
bool isPresent(const Token* token) { return token && token->isPresent(); }

}  // namespace

Node* NoEmptyTrailingClosureParentheses::visit(FunctionCallExpr node) {
  Token* leftParen = node.leftParen();
  Token* rightParen = node.rightParen();
  if (!node.trailingClosure() || !isPresent(leftParen) || !isPresent(rightParen) || !node.arguments().empty())
    return node;
  Node* called = node.calledExpression();
  Token* last = called->lastPresentToken();
  if (!last) return node;
  // The parentheses go with all the trivia around them, so a comment anywhere there keeps them.
  for (const Trivia& trivia :
       {last->trailingTrivia(), leftParen->leadingTrivia(), leftParen->trailingTrivia(),
        rightParen->leadingTrivia(), rightParen->trailingTrivia()})
    if (trivia.containsComment()) return node;

  diagnose({"remove the empty parentheses following '" + called->trimmedText() + "'"}, node);
  // One space after the called expression keeps the closure's `{` apart from the name, so `f(){`
  // becomes `f {`.
  Node* result = tree().withChild(node, FunctionCallExpr::Slot::calledExpression,
                                  withTrailingTrivia(tree(), called, " "));
  result = tree().withChild(result, static_cast<std::uint32_t>(FunctionCallExpr::Slot::leftParen), nullptr);
  return tree().withChild(result, static_cast<std::uint32_t>(FunctionCallExpr::Slot::rightParen), nullptr);
}

}  // namespace tresslo::rules

TRESSLO_ENGINE_RULE(NoEmptyTrailingClosureParentheses)
