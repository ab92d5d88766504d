/*
 * Drops `return` from a body that consists of a single `return` with a value, in functions,
 * subscripts, computed properties and closures. Every visit ends in the `CodeBlockItemList`
 * overload of `withoutReturn`, which returns the list itself when it leaves it alone. The
 * `AccessorBlock` overload handles both a bare getter body and a lone explicit `get`. Each caller
 * compares pointers to decide whether its parent must be rebuilt.
 */
#include "rules/OmitExplicitReturns.h"

#include "rules/EngineRules.h"
#include "rules/SyntaxHelpers.h"

namespace tresslo::rules {

using namespace syntax;

Node* OmitExplicitReturns::withoutReturn(CodeBlockItemList statements) {
  // Zero statements or several keep their returns, so `{ log(); return x }` is left alone.
  if (statements.size() != 1) return statements;
  auto item = statements[0];
  auto returnStatement = viewOf<ReturnStmt>(item.item());
  // A bare `return` has no value to keep, so it stays.
  if (!returnStatement || !returnStatement.expression()) return statements;
  diagnose({"'return' can be omitted because body consists of a single expression"}, returnStatement);
  // The value's leading trivia comes from `leadingTriviaReplacingKeyword`, given both the keyword
  // and the expression, so what stood before `return` can move onto the value.
  Node* value = withLeadingTrivia(tree(), returnStatement.expression(),
                                  leadingTriviaReplacingKeyword(returnStatement.returnKeyword(),
                                                                returnStatement.expression()));
  Node* statement = tree().makeNode(NodeKind::ExpressionStmt, {value});
  // The original item is reused with only its item slot swapped, so its other children stay.
  return tree().makeNode(NodeKind::CodeBlockItemList, {tree().withChild(item, CodeBlockItem::Slot::item, statement)});
}

Node* OmitExplicitReturns::withoutReturn(AccessorBlock block) {
  // A getter-only body such as `var x: Int { return 1 }` holds its statements directly in the
  // accessors slot.
  if (auto statements = viewOf<CodeBlockItemList>(block.accessors())) {
    Node* rewritten = withoutReturn(statements);
    return rewritten == statements.node() ? block : tree().withChild(block, AccessorBlock::Slot::accessors, rewritten);
  }
  auto accessors = viewOf<AccessorDeclList>(block.accessors());
  // With `get` and `set`, or any accessor list other than a single one, nothing is changed.
  if (accessors.size() != 1) return block;
  auto getter = accessors[0];
  // Only a `get` with a body qualifies, so a lone `set` or a body-less accessor is left alone.
  if (getter.accessorSpecifier()->tokenText() != "get" || !getter.body()) return block;
  Node* rewritten = withoutReturn(getter.body().statements());
  if (rewritten == getter.body().statements().node()) return block;
  Node* body = tree().withChild(getter.body(), CodeBlock::Slot::statements, rewritten);
  Node* list = tree().makeNode(NodeKind::AccessorDeclList, {tree().withChild(getter, AccessorDecl::Slot::body, body)});
  return tree().withChild(block, AccessorBlock::Slot::accessors, list);
}

Node* OmitExplicitReturns::visit(FunctionDecl node) {
  auto body = node.body();
  // A function without a body, such as a protocol requirement, is skipped.
  if (!body) return node;
  Node* rewritten = withoutReturn(body.statements());
  if (rewritten == body.statements().node()) return node;
  return tree().withChild(node, FunctionDecl::Slot::body, tree().withChild(body, CodeBlock::Slot::statements, rewritten));
}

Node* OmitExplicitReturns::visit(SubscriptDecl node) {
  auto block = node.accessorBlock();
  if (!block) return node;
  Node* rewritten = withoutReturn(block);
  return rewritten == block.node() ? node : tree().withChild(node, SubscriptDecl::Slot::accessorBlock, rewritten);
}

Node* OmitExplicitReturns::visit(PatternBinding node) {
  auto block = node.accessorBlock();
  if (!block) return node;
  Node* rewritten = withoutReturn(block);
  return rewritten == block.node() ? node : tree().withChild(node, PatternBinding::Slot::accessorBlock, rewritten);
}

Node* OmitExplicitReturns::visit(ClosureExpr node) {
  // For a closure, `{ return x }` becomes `{ x }`.
  Node* rewritten = withoutReturn(node.statements());
  return rewritten == node.statements().node() ? node
                                               : tree().withChild(node, ClosureExpr::Slot::statements, rewritten);
}

}  // namespace tresslo::rules

TRESSLO_ENGINE_RULE(OmitExplicitReturns)
