#pragma once

#include <optional>
#include <string_view>
#include <unordered_map>

#include "prettyprint/LayoutFamily.h"

namespace tresslo {

// The expression layouts other families use: call arguments, the stacking of a right-hand side, and the
// searches along an expression's leftmost edge. It lays out no node kind of its own.
class ExpressionLayout : LayoutFamily {
 public:
  explicit ExpressionLayout(LayoutContext& context) : LayoutFamily(context) {}

  // Where the indentation of a stacked right-hand side ends and how its break opens.
  struct StackingDecision {
    syntax::Node* unindentingNode;
    bool shouldReset;
    OpenBreakKind openBreakKind;
    bool shouldGroup;
  };

  // `operatorExpression` is the operator node of an infix expression (its `operation` child); it may be null
  // (a binding's initializer has no operator node).
  std::optional<StackingDecision> rhsStacking(syntax::Node* operatorExpression, syntax::Node* rightHandSide);
  bool isCompoundExpression(syntax::Node* expression);
  // The leftmost multi-line string literal of an expression, if any.
  syntax::Node* leftmostMultilineString(syntax::Node* expression);
  // The break kind inside a multi-line string literal, as the stacking of its right-hand side set it.
  BreakKind multilineStringBreakKind(syntax::Node* literal) const;
  void layoutCallArguments(syntax::Node* arguments, syntax::Token* leftDelimiter,
                           syntax::Token* rightDelimiter, bool forceBreakBeforeRightDelimiter);
  // The outermost node ending in the closing delimiters right after `node`, with what touches them: a scope
  // around `node` ends there.
  syntax::Node* enclosingParenNode(syntax::Node* node);
  static bool isCompactSingleArgument(syntax::Node* arguments);
  // The precedence group of an infix operator token's node, by name; empty for other operator nodes and for
  // operators the table lacks.
  std::string_view infixOperatorGroupName(syntax::Node* operatorNode) const;
  bool isAssigningOperator(syntax::Node* operatorNode) const;
  // The operand of a `try`, `await` or `unsafe` expression; null for any other node.
  static syntax::Node* effectOperand(syntax::Node* node);

 private:
  void layoutCallArgument(syntax::LabeledExpr argument, bool shouldGroup);
  static syntax::Node* leftmostIfOrSwitch(syntax::Node* expression);
  static syntax::Node* leftmostParenthesized(syntax::Node* expression);

  // The break kind inside each multi-line string literal (`same` when absent).
  std::unordered_map<const syntax::Node*, BreakKind> pendingMultilineStringBreakKinds_;
};

}  // namespace tresslo
