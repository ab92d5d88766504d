#pragma once

#include "rules/Rule.h"

namespace tresslo::rules {

// `if (x) {}`: parentheses around a condition or a `switch` subject say nothing in Swift.
class NoParensAroundConditions final : public FormatRule<NoParensAroundConditions> {
 public:
  using FormatRule::FormatRule;
  static constexpr syntax::NodeKind handledKinds[] = {
      syntax::NodeKind::IfExpr, syntax::NodeKind::GuardStmt, syntax::NodeKind::WhileStmt,
      syntax::NodeKind::RepeatStmt, syntax::NodeKind::SwitchExpr};

  syntax::Node* visit(syntax::IfExpr node) override;
  syntax::Node* visit(syntax::GuardStmt node) override;
  syntax::Node* visit(syntax::WhileStmt node) override;
  syntax::Node* visit(syntax::RepeatStmt node) override;
  syntax::Node* visit(syntax::SwitchExpr node) override;

 private:
  // The node with its conditions, in the child at `conditionsSlot`, freed of their parentheses; `keyword`, at
  // `keywordSlot`, gets a space when the expression right after it lost its `(`.
  template <class View>
  syntax::Node* withoutParentheses(View node, typename View::Slot keywordSlot,
                                   typename View::Slot conditionsSlot);
  syntax::Node* unwrappedConditions(syntax::ConditionElementList conditions);
  // The expression without the parentheses around it, reported; itself when they must stay.
  syntax::Node* unwrapped(syntax::Node* expression);
};

}  // namespace tresslo::rules
