/*
 * Moves a `let` or `var` written before a case pattern onto each identifier the pattern binds, in
 * switch case items, matching-pattern conditions and `for case` loops. withBindingsInside first
 * checks that the slot holds a binding over an enum case or tuple expression. It then has canBind
 * walk the whole expression with shapeOf. Only after both checks pass does it diagnose and run
 * BindIdentifiersRewriter, so a rejected pattern is never partly rewritten.
 */
#include "rules/UseLetInEveryBoundCaseVariable.h"

#include <optional>
#include <string>
#include <vector>

#include "rules/EngineRules.h"
#include "rules/SyntaxHelpers.h"

namespace tresslo::rules {

using namespace syntax;

namespace {

// goInside means the children are examined; bind marks a bare identifier that receives the
// keyword; keep marks a node left as it is; unsuitable rejects the whole pattern.
enum class Shape { goInside, bind, keep, unsuitable };

// What the binder does with a node of a bound pattern expression.
Shape shapeOf(Node* node) {
  switch (node->kind()) {
    case NodeKind::Token:
    case NodeKind::LabeledExprList:
    case NodeKind::LabeledExpr:
    case NodeKind::MultipleTrailingClosureElementList:
    case NodeKind::TupleExpr:
    case NodeKind::OptionalChainingExpr:
    case NodeKind::ForceUnwrapExpr:
      return Shape::goInside;
    // Only an enum case with a payload, `.pair(a, b)` or `E.pair(a, b)`, counts. A call on a plain
    // name such as `f(a)`, or any call with a trailing closure, makes the pattern unsuitable.
    case NodeKind::FunctionCallExpr: {
      FunctionCallExpr call(node);
      return viewOf<MemberAccessExpr>(call.calledExpression()) && !call.trailingClosure() ? Shape::goInside
                                                                                          : Shape::unsuitable;
    }
    // Only an unlabelled name whose token is an identifier binds. Argument names such as `f(x:)`
    // or a keyword token make the pattern unsuitable.
    case NodeKind::DeclReferenceExpr: {
      DeclReferenceExpr reference(node);
      Token* name = reference.baseName();
      return !reference.argumentNames() && name && name->tokenKind() == TokenKind::identifier
                 ? Shape::bind
                 : Shape::unsuitable;
    }
    // Enum case names (`.some`, `E.some`), `_`, literals and patterns that bind already bind nothing new.
    case NodeKind::MemberAccessExpr:
    case NodeKind::DiscardAssignmentExpr:
    case NodeKind::IntegerLiteralExpr:
    case NodeKind::FloatLiteralExpr:
    case NodeKind::BooleanLiteralExpr:
    case NodeKind::StringLiteralExpr:
    case NodeKind::NilLiteralExpr:
    case NodeKind::PatternExpr:
      return Shape::keep;
    default:
      return Shape::unsuitable;
  }
}

}  // namespace

// Walks the expression with an explicit stack, and one unsuitable node anywhere rejects it. Bind
// and keep nodes are leaves. For example, `.pair(a, 1)` passes: the call goes inside, `.pair`
// keeps, `a` binds and `1` keeps. `.pair(f(a))` fails at `f(a)`.
bool BindIdentifiersRewriter::canBind(Node* expression) {
  std::vector<Node*> stack{expression};
  while (!stack.empty()) {
    Node* node = stack.back();
    stack.pop_back();
    Shape shape = shapeOf(node);
    if (shape == Shape::unsuitable) return false;
    if (shape != Shape::goInside) continue;
    for (Node* child : node->children())
      if (child) stack.push_back(child);
  }
  return true;
}

// Keep-shaped nodes, such as `.some` or a literal, come back unchanged; every other kind yields
// nullptr.
Node* BindIdentifiersRewriter::visitAny(Node* node) { return shapeOf(node) == Shape::keep ? node : nullptr; }

// The keyword takes the name's leading trivia and the name keeps only its trailing trivia, so `
// a,` becomes ` let a,`.
Node* BindIdentifiersRewriter::visit(DeclReferenceExpr node) {
  Token* name = node.baseName();
  // The name keeps its place: the keyword takes its leading trivia and is followed by one space.
  Token* keyword =
      tree().makeToken(keyword_->tokenKind(), name->leadingTrivia().text(), keyword_->tokenText(), " ");
  Token* bareName = tree().withTrivia(name, "", name->trailingTrivia().text());
  Node* binding = tree().makeNode(NodeKind::ValueBindingPattern,
                                  {keyword, tree().makeNode(NodeKind::IdentifierPattern, {bareName})});
  return tree().makeNode(NodeKind::PatternExpr, {binding});
}

namespace {

std::optional<OptionalPatternKind> optionalPatternKind(Node* expression) {
  if (viewOf<OptionalChainingExpr>(expression)) return OptionalPatternKind::chained;
  if (viewOf<ForceUnwrapExpr>(expression)) return OptionalPatternKind::forced;
  return std::nullopt;
}

// Whether the expression under a `let` or `var` is an enum case pattern (`.some(x)`, `E.pair(a, b)`, `.none`)
// or a tuple, possibly followed by `?` or `!`.
bool isCaseOrTuplePattern(Node* expression) {
  if (auto kind = optionalPatternKind(expression)) {
    expression = *kind == OptionalPatternKind::chained ? OptionalChainingExpr(expression).expression()
                                                       : ForceUnwrapExpr(expression).expression();
  }
  if (viewOf<TupleExpr>(expression)) return true;
  // A call is judged by what it calls, so `.pair(a, b)` and `.none` both end at a
  // MemberAccessExpr. `let x` over a plain name returns false and is left as written.
  if (auto call = viewOf<FunctionCallExpr>(expression)) expression = call.calledExpression();
  return viewOf<MemberAccessExpr>(expression);
}

}  // namespace

template <class View>
Node* UseLetInEveryBoundCaseVariable::withBindingsInside(View node, typename View::Slot slot) {
  auto binding = viewOf<ValueBindingPattern>(node->child(static_cast<std::uint32_t>(slot)));
  if (!binding) return node;
  auto inner = viewOf<ExpressionPattern>(binding.pattern());
  if (!inner || !isCaseOrTuplePattern(inner.expression())) return node;
  if (!BindIdentifiersRewriter::canBind(inner.expression())) return node;
  Token* keyword = binding.bindingSpecifier();
  diagnose({"move this '" + std::string(keyword->tokenText()) +
            "' keyword inside the 'case' pattern, before each of the bound variables"},
           binding);
  // A comment after the keyword stays in front of the pattern.
  std::string leading(keyword->leadingTrivia().text());
  // Plain spaces after the keyword are dropped, since the pattern now starts where the keyword
  // stood: `case let .some(x)` becomes `case .some(let x)`.
  if (keyword->trailingTrivia().containsComment()) leading += keyword->trailingTrivia().text();
  Node* bound = BindIdentifiersRewriter(tree(), keyword).rewrite(inner.expression());
  Node* pattern = tree().withChild(inner, ExpressionPattern::Slot::expression, bound);
  return tree().withChild(node, slot, withLeadingTrivia(tree(), pattern, leading));
}

Node* UseLetInEveryBoundCaseVariable::visit(SwitchCaseItem node) {
  return withBindingsInside(node, SwitchCaseItem::Slot::pattern);
}

Node* UseLetInEveryBoundCaseVariable::visit(MatchingPatternCondition node) {
  return withBindingsInside(node, MatchingPatternCondition::Slot::pattern);
}

Node* UseLetInEveryBoundCaseVariable::visit(ForStmt node) {
  // A `for` loop without `case` is left as written.
  if (!node.caseKeyword()) return node;
  return withBindingsInside(node, ForStmt::Slot::pattern);
}

}  // namespace tresslo::rules

TRESSLO_ENGINE_RULE(UseLetInEveryBoundCaseVariable)
