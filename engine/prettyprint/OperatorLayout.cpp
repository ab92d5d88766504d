// Layout of binary operators and assignments, ternaries, casts, `try`/`await`/`unsafe` and the small keyword
// expressions.

#include "prettyprint/OperatorLayout.h"
#include "core/InternalError.h"
#include "prettyprint/LayoutTokenShorthand.h"

namespace tresslo {

using syntax::ArrowExpr;
using syntax::AsExpr;
using syntax::AwaitExpr;
using syntax::BorrowExpr;
using syntax::ConsumeExpr;
using syntax::CopyExpr;
using syntax::DeclReferenceExpr;
using syntax::FunctionCallExpr;
using syntax::InfixOperatorExpr;
using syntax::IsExpr;
using syntax::MemberAccessExpr;
using syntax::Node;
using syntax::NodeKind;
using syntax::PackElementExpr;
using syntax::PackExpansionExpr;
using syntax::SequenceExpr;
using syntax::SubscriptCallExpr;
using syntax::TernaryExpr;
using syntax::TokenKind;
using syntax::TryExpr;
using syntax::UnsafeExpr;

// The walk expects operators already folded into infix expressions, so that precedence comes from
// the tree; meeting a raw sequence is reported as an internal error rather than laid out.
syntax::VisitAction OperatorLayout::visit(SequenceExpr) {
  internalError(
      "Found an unfolded sequence expression. Operators must be folded before the token stream is built.");
}

// ---- Binary operators -------------------------------------------------------------------------------------

// Lines break before binary operators and after assignment operators.
syntax::VisitAction OperatorLayout::visit(InfixOperatorExpr node) {
  Node* operatorNode = node.operation();
  // An arrow operator is laid out by the ArrowExpr visit, so returning here keeps its break and
  // space from being queued twice.
  if (ArrowExpr::matches(operatorNode)) return visitChildren;
  // Grouping comes before the spacing check, so a member access, subscript or call on the right is
  // grouped even beside an operator written without spaces.
  groupSubexpression(node.rightOperand(), operatorNode);
  if (!operatorNeedsSpaces(operatorNode)) {
    // A line break on either side of an operator written without spaces would make it lex as a prefix or
    // postfix operator, so the breaks that enclosing constructs place there must not fire.
    writer_.queueAfter(node.leftOperand()->lastToken(),
                       {PrinterControlToken{PrinterControlKind::disableBreaking(false)}});
    // Breaking is turned off after the left operand and back on before the right one, so no break
    // can fire on either side of the operator between them.
    writer_.queueBefore(node.rightOperand()->firstToken(),
                        {PrinterControlToken{PrinterControlKind::enableBreaking()}});
    return visitChildren;
  }
  // Assignments break after the operator and keep a space before it; every other spaced infix
  // operator breaks before it and keeps a space after it.
  if (expressions_.isAssigningOperator(operatorNode)) {
    layoutAssignment(operatorNode, node.rightOperand());
  } else {
    layoutInfixOperator(operatorNode, node.rightOperand());
  }
  return visitChildren;
}

void OperatorLayout::groupSubexpression(Node* rightOperand, Node* operatorNode) {
  // A call on the right is grouped only for non-assigning operators: `a + f(b)` groups `f(b)`, `x
  // = f(a)` does not, while member accesses and subscripts are grouped under any operator.
  bool grouped = MemberAccessExpr::matches(rightOperand) || SubscriptCallExpr::matches(rightOperand) ||
                 (FunctionCallExpr::matches(rightOperand) && !expressions_.isAssigningOperator(operatorNode));
  if (!grouped) return;
  // Present tokens are used so that an operand beginning or ending in an absent token still gets a
  // balanced open and close.
  writer_.queueBefore(rightOperand->firstPresentToken(), {layout::open()});
  writer_.queueAfter(rightOperand->lastPresentToken(), {layout::close()});
}

// Removing the spaces around a range operator must not change how its neighbours lex. A force unwrap `!` or
// an optional `?` touching the operand before it always lexes alone (`a!..<b!`), so only other postfix
// operators would merge with the range operator.
bool OperatorLayout::operatorNeedsSpaces(Node* operatorNode) const {
  // Only a range operator, and only when the configuration drops spaces around range operators,
  // may be written without spaces; every other operator answers true here.
  if (config_.spacesAroundRangeFormationOperators ||
      expressions_.infixOperatorGroupName(operatorNode) != "RangeFormationPrecedence")
    return true;
  syntax::Token* before = operatorNode->firstToken()->previousToken(true);
  syntax::Token* after = operatorNode->lastToken()->nextToken(true);
  bool postfixBefore = before && before->tokenKind() == TokenKind::postfixOperator;
  // With a prefix operator, a period or a prefix `&` right after the operator, or a postfix
  // operator right before it, the spaces are kept: `a ..< -b` stays spaced.
  bool prefixOrPeriodAfter =
      after && (after->tokenKind() == TokenKind::prefixOperator || after->tokenKind() == TokenKind::period ||
                after->tokenKind() == TokenKind::prefixAmpersand);
  return postfixBefore || prefixOrPeriodAfter;
}

void OperatorLayout::layoutAssignment(Node* operatorNode, Node* rightOperand) {
  syntax::Token* operatorToken = operatorNode->lastToken();
  // When the right side stacks, its open break takes the stacking's kind and is closed after the
  // unindenting node by queueStackingEnd.
  auto stacking = expressions_.rhsStacking(operatorNode, rightOperand);
  bool groupsStacking = stacking && stacking->shouldGroup;
  bool groupsCompound =
      expressions_.isCompoundExpression(rightOperand) && !expressions_.leftmostMultilineString(rightOperand);
  Token afterBreak =
      stacking ? layout::lineBreak(BreakKind::open(stacking->openBreakKind)) : layout::lineBreak();
  // One open is queued per group in use, and each is matched by one close: the stacking group's
  // close after the unindenting node, the compound group's close after the right operand.
  if (groupsStacking && groupsCompound) {
    writer_.queueAfter(operatorToken, {afterBreak, layout::open(), layout::open()});
  } else if (groupsStacking || groupsCompound) {
    writer_.queueAfter(operatorToken, {afterBreak, layout::open()});
  } else {
    writer_.queueAfter(operatorToken, {afterBreak});
  }
  if (stacking) queueStackingEnd(stacking->unindentingNode->lastToken(), false, groupsStacking);
  if (groupsCompound) writer_.queueAfter(rightOperand->lastToken(), {layout::close()});
  // The space goes before the operator and the break after it, so `a = b` wraps as `a =` followed
  // by `b` on the next line.
  writer_.queueBefore(operatorNode->firstToken(), {layout::space()});
}

void OperatorLayout::layoutInfixOperator(Node* operatorNode, Node* rightOperand) {
  // Unlike assignments, a stacked infix right side may also reset, and its open break and group
  // start before the operator rather than after it.
  if (auto stacking = expressions_.rhsStacking(operatorNode, rightOperand)) {
    Token openBreak = layout::lineBreak(BreakKind::open(stacking->openBreakKind));
    if (stacking->shouldGroup) {
      writer_.queueBefore(operatorNode->firstToken(), {openBreak, layout::open()});
    } else {
      writer_.queueBefore(operatorNode->firstToken(), {openBreak});
    }
    queueStackingEnd(stacking->unindentingNode->lastToken(), stacking->shouldReset, stacking->shouldGroup);
  } else {
    writer_.queueBefore(operatorNode->firstToken(), {layout::lineBreak()});
  }
  // The space after the operator pairs with the break before it, so a wrapped line starts with the
  // operator.
  writer_.queueAfter(operatorNode->lastToken(), {layout::space()});
}

// The tokens that end a stacked right-hand side, after its unindenting node.
void OperatorLayout::queueStackingEnd(syntax::Token* token, bool reset, bool group) {
  // The reset break comes first, then the close break, and the group's close comes last, after the
  // break it contains.
  Token closeBreak = layout::lineBreak(BreakKind::close(false), 0);
  Token resetBreak = layout::lineBreak(BreakKind::reset(), 0);
  if (reset && group) {
    writer_.queueAfter(token, {resetBreak, closeBreak, layout::close()});
  } else if (reset) {
    writer_.queueAfter(token, {resetBreak, closeBreak});
  } else if (group) {
    writer_.queueAfter(token, {closeBreak, layout::close()});
  } else {
    writer_.queueAfter(token, {closeBreak});
  }
}

// The arrow of a function type written as an expression, `(A) -> B`.
syntax::VisitAction OperatorLayout::visit(ArrowExpr node) {
  // Laid out like a non-assigning infix operator: the break before the arrow and the space after
  // it.
  writer_.queueBefore(node.arrow(), {layout::lineBreak()});
  writer_.queueAfter(node.arrow(), {layout::space()});
  return visitChildren;
}

// ---- Ternaries and casts ----------------------------------------------------------------------------------

syntax::VisitAction OperatorLayout::visit(TernaryExpr node) {
  // For `c ? a : b` the stream is `c`, open break, open, `?`, space, `a`, close break, open break,
  // open, `:`, space, `b`, close break, close, close: the first group spans both branches, the
  // second spans only the `:` branch.
  Token openBreak = layout::lineBreak(BreakKind::open(OpenBreakKind::continuation));
  Token closeBreak = layout::lineBreak(BreakKind::close(false), 0);
  writer_.queueBefore(node.questionMark(), {openBreak, layout::open()});
  writer_.queueAfter(node.questionMark(), {layout::space()});
  writer_.queueBefore(node.colon(), {closeBreak, openBreak, layout::open()});
  writer_.queueAfter(node.colon(), {layout::space()});
  // When the else branch sits in parentheses, the final closes go after the closing parenthesis,
  // so it stays inside the ternary's groups.
  Node* enclosing = expressions_.enclosingParenNode(node.elseExpression());
  Node* end = enclosing ? enclosing : node.elseExpression().node();
  writer_.queueAfter(end->lastToken(), {closeBreak, layout::close(), layout::close()});
  return visitChildren;
}

syntax::VisitAction OperatorLayout::visit(AsExpr node) {
  // The group runs from the keyword to the end of the cast, so `as T` breaks only before the
  // keyword and stays on one line with its type.
  writer_.queueBefore(node.asKeyword(), {layout::lineBreak(), layout::open()});
  writer_.queueBefore(node.type()->firstPresentToken(), {layout::space()});
  writer_.queueAfter(node->lastPresentToken(), {layout::close()});
  return visitChildren;
}

// Laid out exactly like the `as` cast above.
syntax::VisitAction OperatorLayout::visit(IsExpr node) {
  writer_.queueBefore(node.isKeyword(), {layout::lineBreak(), layout::open()});
  writer_.queueBefore(node.type()->firstPresentToken(), {layout::space()});
  writer_.queueAfter(node->lastPresentToken(), {layout::close()});
  return visitChildren;
}

// ---- try, await, unsafe -----------------------------------------------------------------------------------

syntax::VisitAction OperatorLayout::visit(TryExpr node) {
  layoutEffectKeyword(node, node.tryKeyword(), node.expression());
  return visitChildren;
}

syntax::VisitAction OperatorLayout::visit(AwaitExpr node) {
  layoutEffectKeyword(node, node.awaitKeyword(), node.expression());
  return visitChildren;
}

syntax::VisitAction OperatorLayout::visit(UnsafeExpr node) {
  layoutEffectKeyword(node, node.unsafeKeyword(), node.expression());
  return visitChildren;
}

// `try foo.bar()` keeps the keyword with the name it applies to.
void OperatorLayout::layoutEffectKeyword(Node* expression, syntax::Token* keyword, Node* operand) {
  // `unsafe` is always followed by a plain space; `try` and `await` are followed by a continuation
  // break that also carries the newline behavior shown.
  Token beforeOperand = UnsafeExpr::matches(expression)
                            ? layout::space()
                            : layout::lineBreak(BreakKind::continue_(), NewlineBehavior::elective(true));
  writer_.queueBefore(operand->firstPresentToken(), {beforeOperand});
  // When the parent is itself an effect expression, as `await` is inside `try await f()`, the
  // outermost keyword places the group and this one adds none.
  if (ExpressionLayout::effectOperand(expression->parent())) return;
  if (syntax::Token* anchor = keywordAnchorToken(operand)) {
    writer_.queueBefore(keyword, {layout::open()});
    writer_.queueAfter(anchor, {layout::close()});
  }
}

syntax::Token* OperatorLayout::keywordAnchorToken(Node* operand) {
  // The anchor is found by stepping through nested effect operands, called expressions and member
  // bases: `try a.b.c()` anchors at `b`, so `try a.b` is kept together.
  if (Node* inner = ExpressionLayout::effectOperand(operand)) return keywordAnchorToken(inner);
  switch (operand->kind()) {
    case NodeKind::FunctionCallExpr:
      return keywordAnchorToken(FunctionCallExpr(operand).calledExpression());
    case NodeKind::SubscriptCallExpr:
      return keywordAnchorToken(SubscriptCallExpr(operand).calledExpression());
    case NodeKind::MemberAccessExpr: {
      MemberAccessExpr member(operand);
      if (DeclReferenceExpr::matches(member.base())) return member.declName()->lastPresentToken();
      // A member access with no base, such as `.foo`, has no anchor, so no group is queued.
      return member.base() ? keywordAnchorToken(member.base()) : nullptr;
    }
    case NodeKind::DeclReferenceExpr:
      return operand->lastPresentToken();
    default:
      // Literals, closures and other operands give no anchor, so the keyword gets no group.
      return nullptr;
  }
}

// ---- Small keyword expressions ----------------------------------------------------------------------------

syntax::VisitAction OperatorLayout::visit(ConsumeExpr node) {
  // `consume`, `copy`, `borrow` and `each` are each followed by a single space and never break.
  writer_.queueAfter(node.consumeKeyword(), {layout::space()});
  return visitChildren;
}

syntax::VisitAction OperatorLayout::visit(CopyExpr node) {
  writer_.queueAfter(node.copyKeyword(), {layout::space()});
  return visitChildren;
}

syntax::VisitAction OperatorLayout::visit(BorrowExpr node) {
  writer_.queueAfter(node.borrowKeyword(), {layout::space()});
  return visitChildren;
}

syntax::VisitAction OperatorLayout::visit(PackElementExpr node) {
  writer_.queueAfter(node.eachKeyword(), {layout::space()});
  return visitChildren;
}

syntax::VisitAction OperatorLayout::visit(PackExpansionExpr node) {
  // Unlike the keywords above, `repeat` is followed by a break, so its pattern may move to the
  // next line.
  writer_.queueAfter(node.repeatKeyword(), {layout::lineBreak()});
  return visitChildren;
}

}  // namespace tresslo
