#include "rules/UseEarlyExits.h"

#include <vector>

#include "rules/EngineRules.h"
#include "rules/SyntaxHelpers.h"

namespace tresslo::rules {

using namespace syntax;

namespace {

bool isEarlyExit(Node* statement) {
  return viewOf<ReturnStmt>(statement) || viewOf<ThrowStmt>(statement) || viewOf<BreakStmt>(statement) ||
         viewOf<ContinueStmt>(statement);
}

// An `if` with a plain `else` block that ends in an early exit. Its block must hold no `defer`, which would
// run at the end of the enclosing scope once its statements follow the `guard`.
bool hasEarlyExitElse(IfExpr ifExpr) {
  auto elseBlock = viewOf<CodeBlock>(ifExpr.elseBody());
  if (!ifExpr.elseKeyword() || !elseBlock || elseBlock.statements().empty()) return false;
  if (!isEarlyExit(elseBlock.statements().last().item())) return false;
  for (CodeBlockItem statement : ifExpr.body().statements())
    if (viewOf<DeferStmt>(statement.item())) return false;
  return true;
}

}  // namespace

Node* UseEarlyExits::visit(CodeBlockItemList node) {
  std::vector<Node*> items;
  bool changed = false;
  // Comments from before the `}` of a rewritten `if`, for the statement that comes next.
  std::vector<std::string_view> pendingComments;
  auto append = [&](Node* statement) {
    if (!pendingComments.empty()) {
      statement = startingOnItsOwnLine(tree(), statement, pendingComments);
      pendingComments.clear();
    }
    items.push_back(statement);
  };
  for (std::uint32_t index = 0; index < node.size(); ++index) {
    CodeBlockItem item = node[index];
    auto statement = viewOf<ExpressionStmt>(item.item());
    auto ifExpr = statement ? viewOf<IfExpr>(statement.expression()) : IfExpr();
    if (!ifExpr || !ruleApplies(*item) || !hasEarlyExitElse(ifExpr)) {
      append(item);
      continue;
    }
    CodeBlock body = ifExpr.body();
    Token* elseKeyword = ifExpr.elseKeyword();
    // The comments of the braces and the `else` that go stay: those after `{` in front of the first moved
    // statement, those before `}` in front of the statement after the `if`, those around `else` in front of
    // the guard's `else`. With no statement after the `if` to take them, the `if` stays as written.
    auto openingComments =
        commentsIn({body.leftBrace()->leadingTrivia(), body.leftBrace()->trailingTrivia()});
    auto closingComments = commentsIn({body.rightBrace()->leadingTrivia()});
    auto elseComments = commentsIn(
        {body.rightBrace()->trailingTrivia(), elseKeyword->leadingTrivia(), elseKeyword->trailingTrivia()});
    if (body.statements().empty()) {
      closingComments.insert(closingComments.begin(), openingComments.begin(), openingComments.end());
      openingComments.clear();
    }
    if (!closingComments.empty() && index + 1 == node.size()) {
      append(item);
      continue;
    }
    diagnose({"replace this 'if/else' block with a 'guard' statement containing the early exit"}, ifExpr);
    changed = true;

    Token* ifKeyword = ifExpr.ifKeyword();
    Trivia afterIf = ifKeyword->trailingTrivia();
    Token* guardKeyword = tree().makeToken(TokenKind::kw_guard, ifKeyword->leadingTrivia().text(), "guard",
                                           afterIf.containsComment() ? afterIf.text() : " ");
    // `if x{` has nothing between the condition and the brace that could part it from `else`.
    Token* lastOfConditions = ifExpr.conditions()->lastToken();
    bool needsSpace = lastOfConditions && lastOfConditions->trailingTrivia().empty();
    Node* newElse = tree().makeToken(TokenKind::kw_else, needsSpace ? " " : "", "else", " ");
    if (!elseComments.empty()) newElse = startingOnItsOwnLine(tree(), newElse, elseComments);
    Node* guard =
        tree().makeNode(NodeKind::GuardStmt, {guardKeyword, ifExpr.conditions(), newElse, ifExpr.elseBody()});
    append(tree().makeNode(NodeKind::CodeBlockItem, {guard, item.semicolon()}));

    // The first moved statement follows the guard's `}` on a line of its own.
    bool first = true;
    for (CodeBlockItem moved : body.statements()) {
      append(first ? startingOnItsOwnLine(tree(), moved, openingComments) : moved.node());
      first = false;
    }
    pendingComments = std::move(closingComments);
  }
  return changed ? tree().makeNode(NodeKind::CodeBlockItemList, items) : node.node();
}

}  // namespace tresslo::rules

TRESSLO_ENGINE_RULE(UseEarlyExits)
