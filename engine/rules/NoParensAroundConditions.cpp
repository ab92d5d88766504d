/*
 * Removes parentheses that add nothing around the conditions of `if`, `guard` and `while`, the
 * condition of `repeat`–`while`, and a `switch` subject. Each visit calls `withoutParentheses`
 * with its keyword slot and condition slot. A condition list goes through `unwrappedConditions`
 * and a single expression through `unwrapped`. `unwrapped` strips nested pairs recursively and
 * moves the outer trivia onto the inner expression. Afterwards spaces are added where a removed
 * parenthesis would leave a keyword touching its neighbour.
 */
#include "rules/NoParensAroundConditions.h"

#include <vector>

#include "rules/EngineRules.h"
#include "rules/SyntaxHelpers.h"

namespace tresslo::rules {

using namespace syntax;

namespace {

// A parenthesised expression whose parentheses can go: one unlabelled element, no comment inside them (the
// comment would have nowhere to stay), and no brace that the statement would take for its body.
bool hasRemovableParentheses(TupleExpr tuple) {
  // Zero or several elements make a real tuple, not a grouping.
  if (!tuple || tuple.elements().size() != 1) return false;
  LabeledExpr element = tuple.elements()[0];
  // A labelled element or a trailing comma keeps the parentheses.
  if (element.label() || element.trailingComma() || !element.expression()) return false;
  Node* inner = element.expression();
  Token* first = inner->firstPresentToken();
  Token* last = inner->lastPresentToken();
  // A missing parenthesis has no text to remove, so the tuple is left alone.
  if (!first || tuple.leftParen()->isMissing() || tuple.rightParen()->isMissing()) return false;
  // Only the trivia just inside each parenthesis is searched; the trivia outside moves to the
  // inner expression in `unwrapped`.
  if (!commentsIn({tuple.leftParen()->trailingTrivia(), first->leadingTrivia(), last->trailingTrivia(),
                   tuple.rightParen()->leadingTrivia()})
           .empty())
    return false;
  return !opensBraceOutsideBrackets(inner);
}

}  // namespace

Node* NoParensAroundConditions::unwrapped(Node* expression) {
  auto tuple = viewOf<TupleExpr>(expression);
  if (!hasRemovableParentheses(tuple)) return expression;
  diagnose({"remove the parentheses around this expression"}, tuple.leftParen());
  // `((x))` loses both pairs at once, so a second run finds nothing left to do.
  Node* inner = unwrapped(tuple.elements()[0].expression());
  // The inner expression takes on the trivia that lay outside the parentheses. For `if (x) {`, the
  // space after `)` goes to `x`, giving `if x {`.
  inner = withLeadingTrivia(tree(), inner, tuple.leftParen()->leadingTrivia().text());
  return withTrailingTrivia(tree(), inner, tuple.rightParen()->trailingTrivia().text());
}

Node* NoParensAroundConditions::unwrappedConditions(ConditionElementList conditions) {
  // The copy lets changed elements be replaced in place; an unchanged list comes back as the same
  // node.
  std::vector<Node*> elements(conditions->children().begin(), conditions->children().end());
  bool changed = false;
  for (auto& element : elements) {
    ConditionElement condition(element);
    Node* bare = unwrapped(condition.condition());
    if (bare == condition.condition()) continue;
    element = tree().withChild(condition, ConditionElement::Slot::condition, bare);
    changed = true;
  }
  // Returning the same node lets `withoutParentheses` detect "no change" by pointer.
  return changed ? tree().makeNode(NodeKind::ConditionElementList, elements) : conditions.node();
}

template <class View>
Node* NoParensAroundConditions::withoutParentheses(View node, typename View::Slot keywordSlot,
                                                   typename View::Slot conditionsSlot) {
  Node* conditions = node->child(static_cast<std::uint32_t>(conditionsSlot));
  // `if`, `guard` and `while` hold a condition list, while `repeat` and `switch` hold a single
  // expression.
  Node* bare = viewOf<ConditionElementList>(conditions)
                   ? unwrappedConditions(ConditionElementList(conditions))
                   : unwrapped(conditions);
  if (bare == conditions) return node;
  Node* result = tree().withChild(node, conditionsSlot, bare);
  // `if(x)` would run together as `ifx`.
  Token* keyword = asToken(node->child(static_cast<std::uint32_t>(keywordSlot)));
  // The space is added only when the first token changed, meaning the `(` went, and the keyword
  // has no trailing trivia. `if(x)` becomes `if x`, while `if (x)` keeps the space it already has.
  if (keyword && keyword->trailingTrivia().empty() && conditions->firstToken() != bare->firstToken())
    result = tree().withChild(result, static_cast<std::uint32_t>(keywordSlot),
                              tree().withTrivia(keyword, keyword->leadingTrivia().text(), " "));
  return result;
}

Node* NoParensAroundConditions::visit(IfExpr node) {
  return withoutParentheses(node, IfExpr::Slot::ifKeyword, IfExpr::Slot::conditions);
}

Node* NoParensAroundConditions::visit(GuardStmt node) {
  GuardStmt result(withoutParentheses(node, GuardStmt::Slot::guardKeyword, GuardStmt::Slot::conditions));
  // `guard (x)else` would run together as `xelse`.
  Token* conditionEnd = result.conditions()->lastToken();
  Token* elseKeyword = result.elseKeyword();
  // Nothing is added when no parentheses went, or when trivia already separates the last condition
  // token from `else`.
  if (result.node() == node.node() || !conditionEnd || !conditionEnd->trailingTrivia().empty() ||
      !elseKeyword->leadingTrivia().empty())
    return result;
  return tree().withChild(result, GuardStmt::Slot::elseKeyword,
                          tree().withTrivia(elseKeyword, " ", elseKeyword->trailingTrivia().text()));
}

Node* NoParensAroundConditions::visit(WhileStmt node) {
  return withoutParentheses(node, WhileStmt::Slot::whileKeyword, WhileStmt::Slot::conditions);
}

Node* NoParensAroundConditions::visit(RepeatStmt node) {
  // In `repeat { } while (x)` the keyword is the `while` that follows the body.
  return withoutParentheses(node, RepeatStmt::Slot::whileKeyword, RepeatStmt::Slot::condition);
}

Node* NoParensAroundConditions::visit(SwitchExpr node) {
  // `switch (x)` loses its parentheses in the same way as a condition.
  return withoutParentheses(node, SwitchExpr::Slot::switchKeyword, SwitchExpr::Slot::subject);
}

}  // namespace tresslo::rules

TRESSLO_ENGINE_RULE(NoParensAroundConditions)
