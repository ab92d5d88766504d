// Expression utilities shared by the construct families: call arguments, right-hand-side stacking and the
// searches along an expression's leftmost edge.

#include "prettyprint/ExpressionLayout.h"
#include "prettyprint/LayoutTokenShorthand.h"
#include "syntax/OperatorTable.h"

namespace tresslo {

using syntax::ArrayExpr;
using syntax::AsExpr;
using syntax::AssignmentExpr;
using syntax::AwaitExpr;
using syntax::BinaryOperatorExpr;
using syntax::ClosureExpr;
using syntax::DictionaryExpr;
using syntax::ForceUnwrapExpr;
using syntax::FunctionCallExpr;
using syntax::IfExpr;
using syntax::InfixOperatorExpr;
using syntax::IsExpr;
using syntax::LabeledExpr;
using syntax::LabeledExprList;
using syntax::MemberAccessExpr;
using syntax::Node;
using syntax::NodeKind;
using syntax::OptionalChainingExpr;
using syntax::PostfixIfConfigExpr;
using syntax::PostfixOperatorExpr;
using syntax::PrecedenceGroup;
using syntax::PrefixOperatorExpr;
using syntax::StringLiteralExpr;
using syntax::SubscriptCallExpr;
using syntax::SwitchExpr;
using syntax::TernaryExpr;
using syntax::TokenKind;
using syntax::TryExpr;
using syntax::TupleExpr;
using syntax::UnsafeExpr;
using syntax::viewOf;

namespace {

// The next expression along the leftmost edge of `expression`, or null at the end of the edge.
Node* leftmostChild(Node* expression) {
  // Each case steps to the child printed first. For `a.b(c) + d` the walk goes from the infix
  // expression to the call `a.b(c)`, then to the member access `a.b`, then to `a`, whose kind hits
  // the default and ends the edge.
  switch (expression->kind()) {
    case NodeKind::AsExpr:
      return AsExpr(expression).expression();
    case NodeKind::IsExpr:
      return IsExpr(expression).expression();
    case NodeKind::ForceUnwrapExpr:
      return ForceUnwrapExpr(expression).expression();
    case NodeKind::OptionalChainingExpr:
      return OptionalChainingExpr(expression).expression();
    case NodeKind::PostfixOperatorExpr:
      return PostfixOperatorExpr(expression).expression();
    case NodeKind::PrefixOperatorExpr:
      return PrefixOperatorExpr(expression).expression();
    case NodeKind::FunctionCallExpr:
      return FunctionCallExpr(expression).calledExpression();
    case NodeKind::SubscriptCallExpr:
      return SubscriptCallExpr(expression).calledExpression();
    case NodeKind::InfixOperatorExpr:
      return InfixOperatorExpr(expression).leftOperand();
    case NodeKind::TernaryExpr:
      return TernaryExpr(expression).condition();
    case NodeKind::MemberAccessExpr:
      return MemberAccessExpr(expression).base();
    case NodeKind::PostfixIfConfigExpr:
      return PostfixIfConfigExpr(expression).base();
    default:
      return nullptr;
  }
}

template <class Predicate>
Node* findLeftmost(Node* expression, Predicate matches) {
  // Tests `expression` itself first, then each node down the leftmost edge, returning the first
  // match, or null once the edge ends.
  for (Node* current = expression; current; current = leftmostChild(current))
    if (matches(current)) return current;
  return nullptr;
}

bool isMultilineStringLiteral(Node* node) {
  auto literal = viewOf<StringLiteralExpr>(node);
  // Only a string literal whose opening quote is the multi-line quote token counts; a one-line
  // literal or any other node gives false.
  return literal && literal.openingQuote()->tokenKind() == TokenKind::multilineStringQuote;
}

// The single element of a parenthesized expression, or null for any other node.
Node* parenthesizedElement(Node* node) {
  auto tuple = viewOf<TupleExpr>(node);
  // Exactly one element qualifies: `()` and `(a, b)` give null, while `(a)` gives `a`.
  if (!tuple || tuple.elements().size() != 1) return nullptr;
  return tuple.elements()[0].expression();
}

// The expression that applies a postfix operator, call or subscript to `node`, or null. They must touch
// their operand, so no break may come between the two.
Node* touchingPostfix(Node* node) {
  Node* parent = node->parent();
  // The node must be its parent's first child, which these parent kinds hold as the operand; any
  // later child yields null.
  if (!parent || node->indexInParent() != 0) return nullptr;
  switch (parent->kind()) {
    case NodeKind::PostfixOperatorExpr:
    case NodeKind::ForceUnwrapExpr:
    case NodeKind::OptionalChainingExpr:
    case NodeKind::FunctionCallExpr:
    case NodeKind::SubscriptCallExpr:
      return parent;
    default:
      return nullptr;
  }
}

}  // namespace

std::string_view ExpressionLayout::infixOperatorGroupName(Node* operatorNode) const {
  auto binaryOperator = viewOf<BinaryOperatorExpr>(operatorNode);
  if (!binaryOperator) return {};
  // The operator's text is looked up in the context's operator table; the returned view refers to
  // the group name stored there.
  const PrecedenceGroup* group =
      context_.operatorTable.groupOfOperator(binaryOperator.operatorToken()->tokenText());
  return group ? std::string_view(group->name) : std::string_view();
}

Node* ExpressionLayout::effectOperand(Node* node) {
  // Only one layer is removed: for `try await f()` the result is `await f()`.
  if (auto tryExpression = viewOf<TryExpr>(node)) return tryExpression.expression();
  if (auto awaitExpression = viewOf<AwaitExpr>(node)) return awaitExpression.expression();
  if (auto unsafeExpression = viewOf<UnsafeExpr>(node)) return unsafeExpression.expression();
  return nullptr;
}

bool ExpressionLayout::isAssigningOperator(Node* operatorNode) const {
  // An assignment node counts, as does any infix operator that the table places in the
  // AssignmentPrecedence group.
  return AssignmentExpr::matches(operatorNode) ||
         infixOperatorGroupName(operatorNode) == "AssignmentPrecedence";
}

// ---- Leftmost searches
// --------------------------------------------------------------------------------------

Node* ExpressionLayout::leftmostMultilineString(Node* expression) {
  return findLeftmost(expression, isMultilineStringLiteral);
}

Node* ExpressionLayout::leftmostIfOrSwitch(Node* expression) {
  return findLeftmost(expression,
                      [](Node* node) { return IfExpr::matches(node) || SwitchExpr::matches(node); });
}

// Only binary operators and ternaries lead further: a parenthesized operand anywhere else is part of a larger
// term (a call's argument, a member's base) rather than the start of the right-hand side.
Node* ExpressionLayout::leftmostParenthesized(Node* expression) {
  // Walks left operands and ternary conditions until a one-element parenthesis turns up, and
  // returns that parenthesis node. So `(a) + b` yields `(a)`, `x ? y : z` goes on to test `x`, and
  // `f((a))` stops at the call with null.
  Node* current = expression;
  while (current && !parenthesizedElement(current)) {
    if (auto infix = viewOf<InfixOperatorExpr>(current)) {
      current = infix.leftOperand();
    } else if (auto ternary = viewOf<TernaryExpr>(current)) {
      current = ternary.condition();
    } else {
      return nullptr;
    }
  }
  return current;
}

bool ExpressionLayout::isCompoundExpression(Node* expression) {
  if (!expression) return false;
  if (Node* operand = effectOperand(expression)) return isCompoundExpression(operand);
  switch (expression->kind()) {
    case NodeKind::InfixOperatorExpr:
    case NodeKind::TernaryExpr:
    case NodeKind::AsExpr:
    case NodeKind::IsExpr:
      return true;
    case NodeKind::TupleExpr:
      return isCompoundExpression(parenthesizedElement(expression));
    default:
      return false;
  }
}

// ---- Right-hand sides -------------------------------------------------------------------------------------

Node* ExpressionLayout::enclosingParenNode(Node* node) {
  // A node's scope may close at the token right after its last present token, but only when that
  // token was registered in closingDelimiterTokens, as call-argument commas are in
  // layoutCallArguments.
  auto closingDelimiterAfter = [this](Node* current) -> syntax::Token* {
    syntax::Token* last = current->lastPresentToken();
    syntax::Token* next = last ? last->nextToken(true) : nullptr;
    return next && context_.closingDelimiterTokens.contains(next) ? next : nullptr;
  };
  syntax::Token* delimiter = closingDelimiterAfter(node);
  if (!delimiter) return nullptr;
  Node* current = delimiter->parent();
  // Climbs outward while more registered delimiters follow directly, or while a postfix operator,
  // call or subscript touches the current node, since no break may separate either from it. The
  // first node with neither is the answer.
  for (;;) {
    if (syntax::Token* next = closingDelimiterAfter(current)) {
      current = next->parent();
    } else if (Node* postfix = touchingPostfix(current)) {
      current = postfix;
    } else {
      return current;
    }
  }
}

std::optional<ExpressionLayout::StackingDecision> ExpressionLayout::rhsStacking(Node* operatorExpression,
                                                                                Node* rightHandSide) {
  // Cases are tried in order and the first match wins: operators in the logical conjunction or
  // disjunction groups, then a ternary, a leading parenthesis, a leading multi-line string, and a
  // leading `if` or `switch`.
  std::string_view group = infixOperatorGroupName(operatorExpression);
  if (group == "LogicalConjunctionPrecedence" || group == "LogicalDisjunctionPrecedence") {
    Node* enclosing = enclosingParenNode(rightHandSide);
    // For a logical operator the indentation ends at the outermost node closed by delimiters after
    // the right-hand side, or else at the right-hand side itself, with shouldReset set.
    return StackingDecision{enclosing ? enclosing : rightHandSide, true, OpenBreakKind::continuation, true};
  }
  // A ternary right-hand side unindents after its condition and is grouped.
  if (auto ternary = viewOf<TernaryExpr>(rightHandSide))
    return StackingDecision{ternary.condition(), false, OpenBreakKind::continuation, true};
  if (Node* parenthesized = leftmostParenthesized(rightHandSide)) {
    // A leading parenthesis followed by registered closing delimiters unindents at the node they
    // end, with shouldReset set and no group.
    if (Node* enclosing = enclosingParenNode(rightHandSide))
      return StackingDecision{enclosing, true, OpenBreakKind::continuation, false};
    // A parenthesized multi-line string keeps its lines one level deeper than the parenthesis.
    if (Node* element = parenthesizedElement(parenthesized); isMultilineStringLiteral(element)) {
      // No stacking is returned here; the parenthesized multi-line string instead records
      // `continue_` as its inner break kind.
      pendingMultilineStringBreakKinds_[element] = BreakKind::continue_();
      return std::nullopt;
    }
    return StackingDecision{parenthesized, false, OpenBreakKind::continuation, false};
  }
  if (Node* string = leftmostMultilineString(rightHandSide)) {
    // A leading multi-line string outside parentheses records `same` and opens a block break that
    // unindents after the literal.
    pendingMultilineStringBreakKinds_[string] = BreakKind::same();
    return StackingDecision{string, false, OpenBreakKind::block, false};
  }
  if (Node* conditional = leftmostIfOrSwitch(rightHandSide))
    return StackingDecision{conditional, false, OpenBreakKind::block, true};
  return std::nullopt;
}

BreakKind ExpressionLayout::multilineStringBreakKind(Node* literal) const {
  // Literals that no stacking decision recorded fall back to `same`; entries are keyed by node
  // address.
  auto it = pendingMultilineStringBreakKinds_.find(literal);
  return it == pendingMultilineStringBreakKinds_.end() ? BreakKind::same() : it->second;
}

// ---- Call arguments ---------------------------------------------------------------------------------------

// A single array, dictionary or closure argument brings its own brackets or braces, so it needs no group or
// indentation of its own.
bool ExpressionLayout::isCompactSingleArgument(Node* arguments) {
  // Counts only a list of exactly one argument, labeled or not: `f([1, 2])` and `f(x: { $0 })` are
  // compact, while `f([1], 2)` and `f(x)` are not.
  auto list = viewOf<LabeledExprList>(arguments);
  if (!list || list.size() != 1) return false;
  Node* expression = list[0].expression();
  return ArrayExpr::matches(expression) || DictionaryExpr::matches(expression) ||
         ClosureExpr::matches(expression);
}

void ExpressionLayout::layoutCallArguments(Node* arguments, syntax::Token* leftDelimiter,
                                           syntax::Token* rightDelimiter,
                                           bool forceBreakBeforeRightDelimiter) {
  auto list = viewOf<LabeledExprList>(arguments);
  if (!list || list.empty()) return;
  // A compact argument gets only the open and close breaks. Otherwise the list also opens the
  // context's arguments group, closed before the right delimiter, and each argument gets a group
  // of its own.
  bool compact = isCompactSingleArgument(list);
  // forceBreakBeforeRightDelimiter is passed to the close break before the right delimiter in both
  // shapes.
  Token closeBreak = layout::lineBreak(BreakKind::close(forceBreakBeforeRightDelimiter), 0);
  if (compact) {
    writer_.queueAfter(leftDelimiter, {layout::lineBreak(BreakKind::open(), 0)});
    writer_.queueBefore(rightDelimiter, {closeBreak});
  } else {
    writer_.queueAfter(leftDelimiter,
                       {layout::lineBreak(BreakKind::open(), 0), context_.openArgumentsGroup()});
    writer_.queueBefore(rightDelimiter, {closeBreak, layout::close()});
  }
  for (std::uint32_t i = 0; i < list.size(); ++i) {
    LabeledExpr argument = list[i];
    if (!argument) continue;  // unparsable text kept in the list
    // Registering each trailing comma lets enclosingParenNode treat it as the end of a scope
    // around the argument.
    if (syntax::Token* comma = argument.trailingComma()) context_.closingDelimiterTokens.insert(comma);
    layoutCallArgument(argument, !compact);
  }
}

void ExpressionLayout::layoutCallArgument(LabeledExpr argument, bool shouldGroup) {
  if (shouldGroup) writer_.queueBefore(argument->firstPresentToken(), {layout::open()});
  Node* expression = argument.expression();
  // A multi-line string argument gets an indentation scope of its own, closed where the argument ends.
  bool stacksMultilineString = false;
  // A labeled argument gets a space after its colon when the expression starts with `{`, `(` or
  // `[`, and a break otherwise. An expression with no first token is treated like an identifier
  // and gets the break.
  if (argument.label() && argument.colon()) {
    syntax::Token* first = expression->firstPresentToken();
    auto firstKind = first ? first->tokenKind() : TokenKind::identifier;
    bool opensDelimiter = firstKind == TokenKind::leftBrace || firstKind == TokenKind::leftParen ||
                          firstKind == TokenKind::leftSquare;
    writer_.queueAfter(argument.colon(), {opensDelimiter ? layout::space() : layout::lineBreak()});
    if (leftmostMultilineString(expression)) {
      // A multi-line string anywhere on the expression's leftmost edge also opens an indented
      // break after the colon, which endBreak closes below.
      writer_.queueAfter(argument.colon(), {layout::lineBreak(BreakKind::open(), 0)});
      stacksMultilineString = true;
    }
  }
  Token endBreak = layout::lineBreak(BreakKind::close(false), 0);
  if (syntax::Token* comma = argument.trailingComma()) {
    if (stacksMultilineString) writer_.queueBefore(comma, {endBreak});
    if (shouldGroup) {
      // The argument's group closes after its comma, so the comma stays with the argument, and the
      // `same` break falls outside the group.
      writer_.queueAfter(comma, {layout::close(), layout::lineBreak(BreakKind::same())});
    } else {
      writer_.queueAfter(comma, {layout::lineBreak(BreakKind::same())});
    }
  } else if (shouldGroup) {
    if (stacksMultilineString) {
      writer_.queueAfter(argument->lastPresentToken(), {endBreak, layout::close()});
    } else {
      writer_.queueAfter(argument->lastPresentToken(), {layout::close()});
    }
  }
}

}  // namespace tresslo
