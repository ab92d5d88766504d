#include "rules/NoAssignmentInExpressions.h"

#include <algorithm>

#include "rules/EngineRules.h"
#include "rules/SyntaxHelpers.h"
#include "syntax/OperatorTable.h"

namespace tresslo::rules {

using namespace syntax;

namespace {

// `=`, or an operator of an assignment precedence group (`+=` and the like). The table is the one the front
// end folds with, so the groups agree with the tree's shape.
bool isAssignment(Node* expression) {
  auto infix = viewOf<InfixOperatorExpr>(expression);
  if (!infix) return false;
  if (viewOf<AssignmentExpr>(infix.operation())) return true;
  auto binary = viewOf<BinaryOperatorExpr>(infix.operation());
  if (!binary) return false;
  const PrecedenceGroup* group = OperatorTable::standard().groupOfOperator(binary.operatorToken()->tokenText());
  return group && group->assignment;
}

bool isStandalone(Node* assignment) {
  Node* node = assignment;
  while (node->parent() && (node->parent()->is(NodeKind::TryExpr) || node->parent()->is(NodeKind::AwaitExpr) ||
                            node->parent()->is(NodeKind::UnsafeExpr)))
    node = node->parent();
  return node->parent() && node->parent()->is(NodeKind::ExpressionStmt);
}

// The assignment a `return` hands back, also when written in parentheses that hold no comment.
Node* returnedAssignment(Node* expression) {
  while (auto tuple = viewOf<TupleExpr>(expression)) {
    auto elements = tuple.elements();
    if (elements.size() != 1 || elements[0].label()) return nullptr;
    Node* inner = elements[0].expression();
    if (tuple.leftParen()->trailingTrivia().containsComment() ||
        inner->firstPresentToken()->leadingTrivia().containsComment() ||
        inner->lastPresentToken()->trailingTrivia().containsComment() ||
        tuple.rightParen()->leadingTrivia().containsComment())
      return nullptr;
    expression = inner;
  }
  return isAssignment(expression) ? expression : nullptr;
}

}  // namespace

bool NoAssignmentInExpressions::isInAllowedFunction(Node* assignment) const {
  const auto& allowed = context.configuration.noAssignmentInExpressions.allowedFunctions;
  for (Node* node = assignment->parent(); node && !node->is(NodeKind::CodeBlockItem); node = node->parent()) {
    auto call = viewOf<FunctionCallExpr>(node);
    if (call && std::ranges::find(allowed, call.calledExpression()->trimmedText()) != allowed.end()) return true;
  }
  return false;
}

Node* NoAssignmentInExpressions::visit(InfixOperatorExpr node) {
  if (isAssignment(node) && !isStandalone(node) && !isInAllowedFunction(node))
    diagnose({"move this assignment expression into its own statement"}, node);
  return node;
}

Node* NoAssignmentInExpressions::visit(CodeBlockItemList node) {
  // The assignment a `return` item hands back, where the rule may split the item.
  auto splitAssignment = [this](Node* item) -> Node* {
    auto returnStatement = viewOf<ReturnStmt>(viewOf<CodeBlockItem>(item).item());
    Node* returned = returnStatement ? returnStatement.expression().node() : nullptr;
    Node* assignment = returned ? returnedAssignment(returned) : nullptr;
    return assignment && ruleApplies(*item) ? assignment : nullptr;
  };
  // Nearly every list has nothing to split; it is kept without copying its items.
  if (std::ranges::none_of(node.node()->children(), splitAssignment)) return node;
  std::vector<Node*> items;
  for (auto item : node) {
    Node* assignment = splitAssignment(item);
    if (!assignment) {
      items.push_back(item);
      continue;
    }
    auto returnStatement = viewOf<ReturnStmt>(item.item());
    Node* returned = returnStatement.expression().node();
    // `return x = 1` or `return (x = 1)` becomes `x = 1` and a bare `return` on the next line, which ends as
    // the statement did.
    Token* keyword = returnStatement.returnKeyword();
    std::string trailing(returned->lastPresentToken()->trailingTrivia().text());
    assignment = withLeadingTrivia(tree(), assignment, leadingTriviaReplacingKeyword(keyword, returned));
    assignment = withTrailingTrivia(tree(), assignment, "");
    items.push_back(tree().makeNode(NodeKind::CodeBlockItem,
                                    {tree().makeNode(NodeKind::ExpressionStmt, {assignment}), nullptr}));
    Node* bareReturn = tree().makeNode(NodeKind::ReturnStmt, {tree().withTrivia(keyword, "\n", trailing), nullptr});
    items.push_back(tree().withChild(item, CodeBlockItem::Slot::item, bareReturn));
  }
  return tree().makeNode(NodeKind::CodeBlockItemList, items);
}

}  // namespace tresslo::rules

TRESSLO_ENGINE_RULE(NoAssignmentInExpressions)
