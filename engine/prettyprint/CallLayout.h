#pragma once

#include <vector>

#include "prettyprint/ClosureLayout.h"
#include "prettyprint/ExpressionLayout.h"
#include "prettyprint/LayoutFamily.h"
#include "prettyprint/NodeSet.h"
#include "prettyprint/SignatureLayout.h"

namespace tresslo {

// Calls, subscripts, macro expansions, trailing closures and member access chains.
class CallLayout : LayoutFamily {
 public:
  CallLayout(LayoutContext& context, ExpressionLayout& expressions, SignatureLayout& signatures,
             ClosureLayout& closures)
      : LayoutFamily(context), expressions_(expressions), signatures_(signatures), closures_(closures) {}

  // Whether a `#if` clause belongs to the postfix `#if` of a member access chain.
  static bool isInPostfixIfConfig(syntax::Node* node);

  Action visit(syntax::FunctionCallExpr node);
  void visitPost(syntax::FunctionCallExpr node);
  Action visit(syntax::SubscriptCallExpr node);
  void visitPost(syntax::SubscriptCallExpr node);
  Action visit(syntax::MemberAccessExpr node);
  void visitPost(syntax::MemberAccessExpr node);
  Action visit(syntax::PostfixIfConfigExpr node);
  void visitPost(syntax::PostfixIfConfigExpr node);
  Action visit(syntax::MacroExpansionExpr node);
  Action visit(syntax::MacroExpansionDecl node);
  Action visit(syntax::MultipleTrailingClosureElement node);
  Action visit(syntax::LabeledExprList node);
  Action visit(syntax::DeclNameArguments node);

 private:
  void layoutTrailingClosure(syntax::Node* trailingClosure);
  void keepPostfixOperatorApart(syntax::Node* calledExpression);
  bool mustBreakBeforeClosingDelimiter(syntax::Node* callOrSubscript, syntax::Node* arguments) const;
  void startChainPassIfNeeded(syntax::Node* expression);
  void finishChainPassIfRoot(syntax::Node* expression);
  struct ChainWalkResult {
    bool hasCompoundExpression;
    bool hasMemberAccess;
  };
  ChainWalkResult insertChainBreaks(syntax::Node* expression, bool isTopLevel);
  void queueChainComponentBreak(syntax::MemberAccessExpr member);

  ExpressionLayout& expressions_;
  SignatureLayout& signatures_;
  ClosureLayout& closures_;
  // Whether the member chain being laid out sits in a postfix `#if` (set at the chain's top).
  bool chainIsInPostfixIfConfig_ = false;
  // Member chains already laid out, and the expressions that started them, innermost last: a chain started
  // inside another one's arguments ends first.
  NodeSet preVisitedExprs_;
  std::vector<const syntax::Node*> rootExprs_;
};

}  // namespace tresslo
