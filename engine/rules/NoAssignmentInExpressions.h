#pragma once

#include "rules/Rule.h"

namespace tresslo::rules {

// An assignment used as a value inside a larger expression, where a statement of its own reads clearer.
class NoAssignmentInExpressions final : public FormatRule<NoAssignmentInExpressions> {
 public:
  using FormatRule::FormatRule;
  static constexpr syntax::NodeKind handledKinds[] = {syntax::NodeKind::InfixOperatorExpr,
                                                      syntax::NodeKind::CodeBlockItemList};
  // The operators that can assign.
  static constexpr syntax::NodeKind changesOnlyHolding[] = {syntax::NodeKind::AssignmentExpr,
                                                            syntax::NodeKind::BinaryOperatorExpr};

  syntax::Node* visit(syntax::InfixOperatorExpr node) override;
  syntax::Node* visit(syntax::CodeBlockItemList node) override;

 private:
  // Whether some call between the assignment and its statement is to a function the configuration allows.
  bool isInAllowedFunction(syntax::Node* assignment) const;
};

}  // namespace tresslo::rules
