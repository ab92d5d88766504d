#include "rules/UseWhereClausesInForLoops.h"

#include <algorithm>
#include <string_view>
#include <vector>

#include "rules/EngineRules.h"
#include "rules/SyntaxHelpers.h"

namespace tresslo::rules {

using namespace syntax;

namespace {

// The one condition of a list that is a plain expression (no binding, pattern or availability test).
Node* soleExpression(ConditionElementList conditions) {
  if (conditions.size() != 1) return nullptr;
  Node* condition = conditions[0].condition();
  // A brace in the condition would end the loop's header early.
  return condition && condition->isExpr() && !opensBraceOutsideBrackets(condition) ? condition : nullptr;
}

// `guard c else { continue }`, whose `continue` has no label: one naming a loop may leave an outer one.
Node* guardContinueCondition(Node* statement) {
  auto guard = viewOf<GuardStmt>(statement);
  if (!guard) return nullptr;
  CodeBlockItemList exit = guard.body().statements();
  auto continueStmt = exit.size() == 1 ? viewOf<ContinueStmt>(exit[0].item()) : ContinueStmt();
  if (!continueStmt || continueStmt.label()) return nullptr;
  return soleExpression(guard.conditions());
}

Node* plainIf(Node* statement) {
  auto expression = viewOf<ExpressionStmt>(statement);
  auto ifExpr = expression ? viewOf<IfExpr>(expression.expression()) : IfExpr();
  return ifExpr && !ifExpr.elseKeyword() && soleExpression(ifExpr.conditions()) ? ifExpr.node() : nullptr;
}

// Every comment of the node's tokens, leaving out those of `kept`, which stays in the tree.
std::vector<std::string_view> commentsOutside(Node* node, Node* kept) {
  std::vector<std::string_view> comments;
  Token* last = node->lastToken();
  Token* keptFirst = kept->firstToken();
  Token* keptLast = kept->lastToken();
  for (Token* token = node->firstToken(); token; token = token == last ? nullptr : token->nextToken()) {
    if (token == keptFirst) {
      token = keptLast;
      continue;
    }
    auto found = commentsIn({token->leadingTrivia(), token->trailingTrivia()});
    comments.insert(comments.end(), found.begin(), found.end());
  }
  return comments;
}

// The statement after a dropped `guard` becomes the body's first: the blank lines that set it apart from the
// guard would be blank lines after `{`, which the next run of the rules would take away.
Node* withoutBlankLinesBefore(Tree& tree, Node* statement) {
  Token* token = statement->firstPresentToken();
  if (!token) return statement;
  std::string_view own = token->leadingTrivia().text();
  std::size_t content = std::min(own.find_first_not_of(" \t\r\n"), own.size());
  std::string_view space = own.substr(0, content);
  std::size_t lastBreak = space.find_last_of('\n');
  if (lastBreak == std::string_view::npos || space.find('\n') == lastBreak) return statement;
  std::string leading = "\n" + std::string(own.substr(lastBreak + 1));
  return withDescendantReplaced(tree, statement, token,
                                tree.withTrivia(token, leading, token->trailingTrivia().text()));
}

}  // namespace

Node* UseWhereClausesInForLoops::visit(ForStmt node) {
  CodeBlock body = node.body();
  CodeBlockItemList statements = body.statements();
  if (node.whereClause() || statements.empty() || !ruleApplies(*statements[0])) return node;
  Node* condition = nullptr;
  std::vector<Node*> newStatements;
  std::vector<std::string_view> droppedComments;
  if (Node* guardCondition = guardContinueCondition(statements[0].item())) {
    diagnose({"replace this 'guard' statement with a 'where' clause"}, statements[0].item());
    condition = guardCondition;
    droppedComments = commentsOutside(statements[0], condition);
    for (std::uint32_t index = 1; index < statements.size(); ++index)
      newStatements.push_back(statements[index]);
    if (!newStatements.empty()) newStatements.front() = withoutBlankLinesBefore(tree(), newStatements.front());
  } else if (Node* ifExpr = statements.size() == 1 ? plainIf(statements[0].item()) : nullptr) {
    diagnose({"replace this 'if' statement with a 'where' clause"}, ifExpr);
    IfExpr ifView(ifExpr);
    condition = ifView.conditions()[0].condition();
    // The `if` block's statements, and their comments, stay where they were.
    droppedComments = commentsOutside(statements[0], ifView.body().statements());
    auto kept = ifView.body().statements();
    newStatements.assign(kept->children().begin(), kept->children().end());
  } else {
    return node;
  }

  // `where` and the condition follow the sequence; the condition's own trivia goes with it.
  Token* whereKeyword = tree().makeToken(TokenKind::kw_where, "", "where", " ");
  Token* sequenceEnd = node.sequence()->lastToken();
  if (sequenceEnd && sequenceEnd->trailingTrivia().empty())
    whereKeyword = tree().withTrivia(whereKeyword, " ", " ");
  Token* conditionEnd = condition->lastToken();
  if (conditionEnd && conditionEnd->trailingTrivia().empty())
    condition = withTrailingTrivia(tree(), condition, " ");
  Node* whereClause = tree().makeNode(NodeKind::WhereClause, {whereKeyword, condition});

  // The comments of the dropped `guard` or `if` shell go in front of the first statement left, or of `}`.
  Node* rightBrace = body.rightBrace();
  if (!droppedComments.empty()) {
    Node*& following = newStatements.empty() ? rightBrace : newStatements.front();
    following = startingOnItsOwnLine(tree(), following, droppedComments);
  }
  Node* newBody = tree().makeNode(
      NodeKind::CodeBlock,
      {body.leftBrace(), tree().makeNode(NodeKind::CodeBlockItemList, newStatements), rightBrace});
  Node* result = tree().withChild(node, ForStmt::Slot::whereClause, whereClause);
  return tree().withChild(ForStmt(result), ForStmt::Slot::body, newBody);
}

}  // namespace tresslo::rules

TRESSLO_ENGINE_RULE(UseWhereClausesInForLoops)
