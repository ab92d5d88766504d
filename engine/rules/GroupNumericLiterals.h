#pragma once

#include "rules/Rule.h"

namespace tresslo::rules {

// Long integer literals without separators get a '_' between groups of digits.
class GroupNumericLiterals final : public FormatRule<GroupNumericLiterals> {
 public:
  using FormatRule::FormatRule;
  static constexpr syntax::NodeKind handledKinds[] = {syntax::NodeKind::IntegerLiteralExpr};

  syntax::Node* visit(syntax::IntegerLiteralExpr node) override;
};

}  // namespace tresslo::rules
