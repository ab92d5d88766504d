#include "prettyprint/CommentMovingRewriter.h"

#include <optional>
#include <string>

#include "core/IgnoreDirectives.h"

namespace tresslo {

namespace {

using syntax::Node;
using syntax::Token;
using syntax::TriviaKind;

// A copy of `root` in which `token` is replaced; the nodes on the path between them are rebuilt.
Node* replacingToken(syntax::Tree& tree, Node* root, Token* token, Token* replacement) {
  Node* current = token;
  Node* rebuilt = replacement;
  while (current != root) {
    Node* parent = current->parent();
    rebuilt = tree.withChild(parent, current->indexInParent(), rebuilt);
    current = parent;
  }
  return rebuilt;
}

bool isItem(const Node& node) {
  return node.is(syntax::NodeKind::CodeBlockItem) || node.is(syntax::NodeKind::MemberBlockItem);
}

}  // namespace

CommentMovingRewriter::CommentMovingRewriter(syntax::Tree& tree, const Selection& selection)
    : syntax::SyntaxRewriter(tree),
      selection_(selection),
      mayHoldIgnoreDirectives_(mayHoldIgnoreDirective(tree.source())) {
  // Its `visitAny` only keeps ignored or unselected items as written, so subtrees without an infix
  // expression need no visit.
  static constexpr syntax::NodeKind handled[] = {syntax::NodeKind::InfixOperatorExpr};
  handleOnly(handled);
}

Node* CommentMovingRewriter::visitAny(Node* node) {
  if (node->is(syntax::NodeKind::SourceFile))
    return mayHoldIgnoreDirectives_ && hasFormatterIgnoreDirective(*node, true) ? node : nullptr;
  if (!isItem(*node)) return nullptr;
  if (mayHoldIgnoreDirectives_ && hasFormatterIgnoreDirective(*node, false)) return node;
  if (!selection_.isInfinite() && !selection_.encloses(node->position(), node->endPosition())) return node;
  return nullptr;
}

Node* CommentMovingRewriter::visit(syntax::InfixOperatorExpr node) {
  Node* left = node.leftOperand();
  Node* right = node.rightOperand();
  Node* operation = node.operation();
  Token* operatorFirst = operation ? operation->firstToken() : nullptr;
  Token* operatorLast = operation ? operation->lastToken() : nullptr;
  Token* rightFirst = right ? right->firstToken() : nullptr;
  Token* leftLast = left ? left->lastToken() : nullptr;
  if (!operatorFirst || !rightFirst || !leftLast || operatorFirst != operatorLast) return node;
  if (!operatorLast->trailingTrivia().containsComment() && !rightFirst->leadingTrivia().containsComment()) return node;

  // 1. A line comment after the operator moves; the rest of the operator's trailing trivia stays.
  std::string movedComment;
  std::string operatorTrailing(operatorLast->trailingTrivia().text());
  std::optional<syntax::TriviaPiece> lastPiece;
  for (syntax::TriviaPiece piece : operatorLast->trailingTrivia()) lastPiece = piece;
  if (lastPiece && lastPiece->kind == TriviaKind::lineComment) {
    movedComment = lastPiece->text;
    operatorTrailing.resize(operatorTrailing.size() - movedComment.size());
  }
  std::string rightLeading(rightFirst->leadingTrivia().text());
  std::string operatorLeading(operatorFirst->leadingTrivia().text());
  std::string leftTrailing(leftLast->trailingTrivia().text());

  // 2. and 3. An operator that starts its line takes the comments in front of it; otherwise the comment goes
  // after the left operand.
  if (operatorFirst->leadingTrivia().containsNewline()) {
    operatorLeading += movedComment + rightLeading;
  } else {
    leftTrailing += movedComment;
    operatorLeading = rightLeading;
  }

  syntax::Tree& tree = this->tree();
  Token* newLeftLast = tree.withTrivia(leftLast, leftLast->leadingTrivia().text(), leftTrailing);
  Token* newOperator = tree.withTrivia(operatorFirst, operatorLeading, operatorTrailing);
  // The right operand keeps a space from the operator when nothing else separates them, so that the rewritten
  // text still reads the operator as infix (`a ||` + `/* x */ b` becomes `a /* x */ || b`, not `||b`).
  std::string_view rightSeparator = operatorTrailing.empty() ? " " : "";
  Token* newRightFirst = tree.withTrivia(rightFirst, rightSeparator, rightFirst->trailingTrivia().text());
  Node* newLeft = replacingToken(tree, left, leftLast, newLeftLast);
  Node* newOperation = replacingToken(tree, operation, operatorFirst, newOperator);
  Node* newRight = replacingToken(tree, right, rightFirst, newRightFirst);
  return tree.makeNode(syntax::NodeKind::InfixOperatorExpr, {newLeft, newOperation, newRight});
}

}  // namespace tresslo
