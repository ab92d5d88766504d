/*
 * Declares the layout family for binary operators, assignments, ternaries, casts, type checks, the
 * effect keywords `try`, `await` and `unsafe`, ownership keywords and pack expressions, with one
 * `visit` overload per syntax node kind, each returning an `Action`. It inherits `LayoutFamily`
 * privately and is built from the shared `LayoutContext`.
 */
#pragma once

#include "prettyprint/ExpressionLayout.h"
#include "prettyprint/LayoutFamily.h"

namespace tresslo {

// Binary operators and assignments, ternaries, casts, `try`/`await`/`unsafe` and the small keyword
// expressions.
class OperatorLayout : LayoutFamily {
 public:
  // Keeps only a reference to `expressions`, so that `ExpressionLayout` must outlive this object.
  OperatorLayout(LayoutContext& context, ExpressionLayout& expressions)
      : LayoutFamily(context), expressions_(expressions) {}

  Action visit(syntax::SequenceExpr node);
  Action visit(syntax::InfixOperatorExpr node);
  Action visit(syntax::ArrowExpr node);
  Action visit(syntax::TernaryExpr node);
  Action visit(syntax::AsExpr node);
  Action visit(syntax::IsExpr node);
  Action visit(syntax::TryExpr node);
  Action visit(syntax::AwaitExpr node);
  Action visit(syntax::UnsafeExpr node);
  Action visit(syntax::ConsumeExpr node);
  Action visit(syntax::CopyExpr node);
  Action visit(syntax::BorrowExpr node);
  Action visit(syntax::PackElementExpr node);
  Action visit(syntax::PackExpansionExpr node);

 private:
  void layoutEffectKeyword(syntax::Node* expression, syntax::Token* keyword, syntax::Node* operand);
  static syntax::Token* keywordAnchorToken(syntax::Node* operand);
  void groupSubexpression(syntax::Node* rightOperand, syntax::Node* operatorNode);
  bool operatorNeedsSpaces(syntax::Node* operatorNode) const;
  void layoutAssignment(syntax::Node* operatorNode, syntax::Node* rightOperand);
  void layoutInfixOperator(syntax::Node* operatorNode, syntax::Node* rightOperand);
  void queueStackingEnd(syntax::Token* token, bool reset, bool group);

  // Not owned; bound once by the constructor and never reseated.
  ExpressionLayout& expressions_;
};

}  // namespace tresslo
