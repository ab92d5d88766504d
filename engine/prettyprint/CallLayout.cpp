// Layout of calls, subscripts, macro expansions, trailing closures and member access chains.

#include "prettyprint/CallLayout.h"

#include <algorithm>
#include <iterator>

#include "prettyprint/LayoutTokenShorthand.h"

namespace tresslo {

using syntax::DeclNameArguments;
using syntax::DeclReferenceExpr;
using syntax::FunctionCallExpr;
using syntax::IfConfigClause;
using syntax::IfConfigDecl;
using syntax::LabeledExpr;
using syntax::LabeledExprList;
using syntax::MacroExpansionDecl;
using syntax::MacroExpansionExpr;
using syntax::MemberAccessExpr;
using syntax::MultipleTrailingClosureElement;
using syntax::Node;
using syntax::PostfixIfConfigExpr;
using syntax::SubscriptCallExpr;
using syntax::viewOf;

namespace {

bool isCallOrSubscript(const Node* node) {
  return FunctionCallExpr::matches(node) || SubscriptCallExpr::matches(node);
}

}  // namespace

// ---- Calls and subscripts ---------------------------------------------------------------------------------

// Calls with a closure after the parentheses keep `)` beside the closure's `{` unless the arguments broke.
bool CallLayout::mustBreakBeforeClosingDelimiter(Node* callOrSubscript, Node* arguments) const {
  // True when the call's parent is a member access or a postfix `#if`, so that the chain goes on
  // after the closing delimiter, and the arguments are not a compact single argument. For example,
  // in `x.f(a).g()` the call `x.f(a)` is the base of `.g`, so its parent is a member access.
  Node* parent = callOrSubscript->parent();
  return (MemberAccessExpr::matches(parent) || PostfixIfConfigExpr::matches(parent)) &&
         !ExpressionLayout::isCompactSingleArgument(arguments);
}

// A null closure queues nothing. Otherwise a same break with an elective newline goes before the
// closure's first token.
void CallLayout::layoutTrailingClosure(Node* trailingClosure) {
  if (!trailingClosure) return;
  writer_.queueBefore(trailingClosure->firstPresentToken(),
                      {layout::lineBreak(BreakKind::same(), NewlineBehavior::elective(true))});
}

// `a+ (b)` calls what the postfix `+` gives: glued to the bracket, the operator would read as infix.
void CallLayout::keepPostfixOperatorApart(Node* calledExpression) {
  // In `a+ (b)` the last token of `a+` is a postfix operator, so a space is queued after it.
  syntax::Token* last = calledExpression->lastPresentToken();
  if (last && last->tokenKind() == syntax::TokenKind::postfixOperator)
    writer_.queueAfter(last, {layout::space()});
}

// Enters the chain pass first, so breaks for the whole member chain are queued before this call's
// own argument layout.
syntax::VisitAction CallLayout::visit(FunctionCallExpr node) {
  startChainPassIfNeeded(node);
  keepPostfixOperatorApart(node.calledExpression());
  // With additional trailing closures, the main closure and every labeled one put their bodies on
  // new lines.
  if (auto additional = node.additionalTrailingClosures(); !additional.empty()) {
    closures_.breakBodyOnNewLine(node.trailingClosure());
    for (std::uint32_t i = 0; i < additional.size(); ++i)
      closures_.breakBodyOnNewLine(additional[i].closure());
  }
  // `foo.bar(` stays together, unless `try`, `await` or `unsafe` already keeps it with the keyword.
  if (auto member = viewOf<MemberAccessExpr>(node.calledExpression());
      member && DeclReferenceExpr::matches(member.base())) {
    syntax::Token* before = node->firstToken()->previousToken(true);
    // The group is skipped when the token just before the call belongs to an effect operand, since
    // that expression already keeps the call with its keyword.
    if (!before || !ExpressionLayout::effectOperand(before->parent())) {
      writer_.queueBefore(member.base()->firstToken(), {layout::open()});
      writer_.queueAfter(member.declName()->lastToken(), {layout::close()});
    }
  }
  // Breaking is forced when a trailing closure follows non-compact arguments, or when the chain
  // continues after `)`.
  bool force = (node.trailingClosure() && !ExpressionLayout::isCompactSingleArgument(node.arguments())) ||
               mustBreakBeforeClosingDelimiter(node, node.arguments());
  layoutTrailingClosure(node.trailingClosure());
  expressions_.layoutCallArguments(node.arguments(), node.leftParen(), node.rightParen(), force);
  return visitChildren;
}

void CallLayout::visitPost(FunctionCallExpr node) { finishChainPassIfRoot(node); }

syntax::VisitAction CallLayout::visit(SubscriptCallExpr node) {
  startChainPassIfNeeded(node);
  keepPostfixOperatorApart(node.calledExpression());
  if (auto member = viewOf<MemberAccessExpr>(node.calledExpression());
      member && DeclReferenceExpr::matches(member.base())) {
    writer_.queueBefore(member.base()->firstToken(), {layout::open()});
    writer_.queueAfter(member.declName()->lastToken(), {layout::close()});
  }
  // Unlike calls, any trailing closure forces a subscript's arguments to break, and its member
  // group is kept even after an effect keyword.
  bool force = node.trailingClosure() || mustBreakBeforeClosingDelimiter(node, node.arguments());
  layoutTrailingClosure(node.trailingClosure());
  expressions_.layoutCallArguments(node.arguments(), node.leftSquare(), node.rightSquare(), force);
  return visitChildren;
}

void CallLayout::visitPost(SubscriptCallExpr node) { finishChainPassIfRoot(node); }

// Macro expansions use the call rules for forcing, but they take no part in member chains and get
// no postfix-operator spacing.
syntax::VisitAction CallLayout::visit(MacroExpansionExpr node) {
  bool force = (node.trailingClosure() && !ExpressionLayout::isCompactSingleArgument(node.arguments())) ||
               mustBreakBeforeClosingDelimiter(node, node.arguments());
  layoutTrailingClosure(node.trailingClosure());
  expressions_.layoutCallArguments(node.arguments(), node.leftParen(), node.rightParen(), force);
  return visitChildren;
}

syntax::VisitAction CallLayout::visit(MacroExpansionDecl node) {
  // The declaration's attributes are laid out by the signature layout; its arguments are never
  // forced to break.
  signatures_.layoutAttributes(node.attributes(), false, config_.lineBreakBetweenDeclarationAttributes);
  layoutTrailingClosure(node.trailingClosure());
  expressions_.layoutCallArguments(node.arguments(), node.leftParen(), node.rightParen(), false);
  return visitChildren;
}

syntax::VisitAction CallLayout::visit(MultipleTrailingClosureElement node) {
  // Spaces around the label give `} label: {` between trailing closures.
  writer_.queueBefore(node.label(), {layout::space()});
  writer_.queueAfter(node.colon(), {layout::space()});
  return visitChildren;
}

syntax::VisitAction CallLayout::visit(LabeledExprList node) {
  context_.markCommaRegion(node, false);
  return visitChildren;
}

syntax::VisitAction CallLayout::visit(DeclNameArguments node) {
  // The `(a:b:)` argument names get an open break inside a group after `(`, a close break before
  // `)` and same breaks between names, all with the argument 0.
  writer_.queueAfter(node.leftParen(),
                     {layout::lineBreak(BreakKind::open(), 0), context_.openArgumentsGroup()});
  writer_.queueBefore(node.rightParen(), {layout::lineBreak(BreakKind::close(false), 0), layout::close()});
  writer_.queueBetweenElements(node.arguments(), {layout::lineBreak(BreakKind::same(), 0)});
  return visitChildren;
}

// ---- Member chains ----------------------------------------------------------------------------------------

syntax::VisitAction CallLayout::visit(MemberAccessExpr node) {
  startChainPassIfNeeded(node);
  return visitChildren;
}

void CallLayout::visitPost(MemberAccessExpr node) { finishChainPassIfRoot(node); }

syntax::VisitAction CallLayout::visit(PostfixIfConfigExpr node) {
  startChainPassIfNeeded(node);
  return visitChildren;
}

void CallLayout::visitPost(PostfixIfConfigExpr node) { finishChainPassIfRoot(node); }

// A chain is laid out once, from the outermost of its expressions that the walk enters.
void CallLayout::startChainPassIfNeeded(Node* expression) {
  // Every expression already reached by a running chain pass is in preVisitedExprs_, so only the
  // outermost expression of a chain starts a pass and becomes a root.
  if (preVisitedExprs_.contains(expression)) return;
  rootExprs_.push_back(expression);
  insertChainBreaks(expression, true);
}

void CallLayout::finishChainPassIfRoot(Node* expression) {
  // The search runs from the back because roots are pushed as the walk descends, so the most
  // recent match is the innermost open root. A non-root expression finds nothing and changes
  // nothing.
  auto root = std::find(rootExprs_.rbegin(), rootExprs_.rend(), expression);
  if (root == rootExprs_.rend()) return;
  // `std::next(root).base()` turns the reverse iterator into a forward iterator at the same
  // element, as `erase` needs.
  rootExprs_.erase(std::next(root).base());
  preVisitedExprs_.clear();
}

void CallLayout::queueChainComponentBreak(MemberAccessExpr member) {
  // An implicit member such as `.foo` has no base, so no break goes before its period.
  if (!member.base()) return;
  // Inside a postfix `#if` a same break replaces the contextual one.
  BreakKind kind = chainIsInPostfixIfConfig_ ? BreakKind::same() : BreakKind::contextual();
  writer_.queueBefore(member.period(), {layout::lineBreak(kind, 0)});
}

// Contextual breaks before the dots let the printer indent or align `.member` continuations per chain; with
// lineBreakAroundMultilineExpressionChainComponents a component that breaks inside is a group of its own.
//
// The walk goes down the chain once; whatever costs time in proportion to the chain's depth (its first token,
// its ancestors) is looked up only at the top, so a chain of n calls takes O(n).
CallLayout::ChainWalkResult CallLayout::insertChainBreaks(Node* expression, bool isTopLevel) {
  // Marks this expression so that when the visitor later enters it, startChainPassIfNeeded does
  // not begin a second pass.
  preVisitedExprs_.insert(expression);
  // Every component of a chain shares the chain's ancestors.
  if (isTopLevel) chainIsInPostfixIfConfig_ = isInPostfixIfConfig(expression);
  auto first = [expression] { return expression->firstPresentToken(); };

  if (auto member = viewOf<MemberAccessExpr>(expression)) {
    bool hasCompoundExpression = false;
    if (Node* base = member.base()) {
      // When the member is the callee of a call or subscript, the call branch below queues the
      // break before its period instead.
      if (!isCallOrSubscript(member->parent()))
        writer_.queueBefore(member.period(), {layout::lineBreak(BreakKind::contextual(), 0)});
      // The chain counts as compound only if something compound lies under the base. A member
      // access itself reports hasMemberAccess true.
      hasCompoundExpression = insertChainBreaks(base, false).hasCompoundExpression;
    }
    if (isTopLevel) {
      writer_.queueBefore(first(), {ContextualBreakingStartToken{}});
      writer_.queueAfter(expression->lastPresentToken(), {ContextualBreakingEndToken{}});
    }
    return {hasCompoundExpression, true};
  }

  // The components below a member access need their last token; the member access itself only at the top.
  syntax::Token* last = expression->lastPresentToken();

  // A postfix `#if` brackets its whole extent, puts contextual breaks before each clause keyword
  // and before `#endif`, and a same break after `#endif`, then continues down into its base.
  if (auto postfixIf = viewOf<PostfixIfConfigExpr>(expression); postfixIf && postfixIf.base()) {
    writer_.queueBefore(first(), {ContextualBreakingStartToken{}});
    writer_.queueAfter(last, {ContextualBreakingEndToken{}});
    IfConfigDecl config = postfixIf.config();
    for (Node* clause : config.clauses()->children())
      writer_.queueBefore(IfConfigClause(clause).poundKeyword(),
                          {layout::lineBreak(BreakKind::contextual(), 0)});
    writer_.queueBefore(config.poundEndif(), {layout::lineBreak(BreakKind::contextual(), 0)});
    writer_.queueAfter(config.poundEndif(), {layout::lineBreak(BreakKind::same(), 0)});
    return insertChainBreaks(postfixIf.base(), false);
  }

  if (isCallOrSubscript(expression)) {
    // Child 0 of a call or subscript is its called expression.
    Node* called = expression->child(0);
    auto [hasCompoundExpression, hasMemberAccess] = insertChainBreaks(called, false);
    // Take `a.b().c()` at top level: the callee `a.b().c` has the call `a.b()` below it, which
    // reports compound, so it is grouped when the option is on. With `a.c()` the base `a` is a
    // plain reference and the expression is top-level, so it is not grouped.
    bool shouldGroup = hasMemberAccess && (hasCompoundExpression || !isTopLevel) &&
                       config_.lineBreakAroundMultilineExpressionChainComponents;
    auto queueComponent = [&](syntax::Token* start) {
      if (shouldGroup) {
        writer_.queueBefore(start, {ContextualBreakingStartToken{}, layout::open()});
        writer_.queueAfter(last, {ContextualBreakingEndToken{}, layout::close()});
      } else {
        writer_.queueBefore(start, {ContextualBreakingStartToken{}});
        writer_.queueAfter(last, {ContextualBreakingEndToken{}});
      }
    };
    // With a member callee the component starts at the period, so `.c(...)` is one component. A
    // top-level call also brackets the whole chain.
    if (auto member = viewOf<MemberAccessExpr>(called)) {
      queueChainComponentBreak(member);
      queueComponent(member.period());
      if (isTopLevel) {
        writer_.queueBefore(first(), {ContextualBreakingStartToken{}});
        writer_.queueAfter(last, {ContextualBreakingEndToken{}});
      }
    } else {
      queueComponent(first());
    }
    // A call or subscript always counts as a compound expression.
    return {true, hasMemberAccess};
  }

  // Any other expression is the chain's base: it is bracketed alone, and it counts as compound
  // unless it is a plain name reference.
  writer_.queueBefore(first(), {ContextualBreakingStartToken{}});
  writer_.queueAfter(last, {ContextualBreakingEndToken{}});
  return {!DeclReferenceExpr::matches(expression), false};
}

bool CallLayout::isInPostfixIfConfig(syntax::Node* node) {
  // Walks up from the node itself. It stops with false at the first labeled expression, which is
  // an argument boundary, and with true at an `#if` declaration whose parent is a postfix `#if`
  // expression.
  for (syntax::Node* ancestor = node; ancestor; ancestor = ancestor->parent()) {
    if (syntax::viewOf<syntax::LabeledExpr>(ancestor)) return false;
    if (syntax::viewOf<syntax::IfConfigDecl>(ancestor) &&
        syntax::viewOf<syntax::PostfixIfConfigExpr>(ancestor->parent()))
      return true;
  }
  return false;
}

}  // namespace tresslo
