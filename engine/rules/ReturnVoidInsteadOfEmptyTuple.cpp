/*
 * Replaces the empty tuple `()` returned by a function type or closure signature with the `Void`
 * identifier type; both visit methods use rewrittenReturnClause and rebuild their node only when
 * the clause changed.
 */
#include "rules/ReturnVoidInsteadOfEmptyTuple.h"

#include "rules/EngineRules.h"

namespace tresslo::rules {

using namespace syntax;

Node* ReturnVoidInsteadOfEmptyTuple::rewrittenReturnClause(ReturnClause clause) {
  auto tuple = viewOf<TupleType>(clause.type());
  if (!tuple || !tuple.elements().empty()) return clause;
  // The finding is reported even when a comment then keeps the `()` in place.
  diagnose({"replace '()' with 'Void'"}, tuple);
  Token* leftParen = tuple.leftParen();
  Token* rightParen = tuple.rightParen();
  // `Void` has no place for a comment written between the parentheses.
  if (leftParen->trailingTrivia().containsComment() || rightParen->leadingTrivia().containsComment())
    return clause;
  // Trivia in front of `(` and after `)` moves onto `Void`, so the surrounding spacing is kept.
  Token* name = tree().makeToken(TokenKind::identifier, leftParen->leadingTrivia().text(), "Void",
                                 rightParen->trailingTrivia().text());
  return tree().withChild(clause, ReturnClause::Slot::type, tree().makeNode(NodeKind::IdentifierType, {name, nullptr}));
}

Node* ReturnVoidInsteadOfEmptyTuple::visit(FunctionType node) {
  Node* clause = rewrittenReturnClause(node.returnClause());
  return clause == node.returnClause() ? node : tree().withChild(node, FunctionType::Slot::returnClause, clause);
}

Node* ReturnVoidInsteadOfEmptyTuple::visit(ClosureSignature node) {
  auto returnClause = node.returnClause();
  // A closure signature may have no return clause.
  if (!returnClause) return node;
  Node* clause = rewrittenReturnClause(returnClause);
  return clause == returnClause.node() ? node : tree().withChild(node, ClosureSignature::Slot::returnClause, clause);
}

}  // namespace tresslo::rules

TRESSLO_ENGINE_RULE(ReturnVoidInsteadOfEmptyTuple)
