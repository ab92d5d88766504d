#pragma once

#include "rules/Rule.h"

namespace tresslo::rules {

// `return` in a body that is a single expression, where the expression alone says the same.
class OmitExplicitReturns final : public FormatRule<OmitExplicitReturns> {
 public:
  using FormatRule::FormatRule;
  static constexpr syntax::NodeKind handledKinds[] = {syntax::NodeKind::FunctionDecl, syntax::NodeKind::SubscriptDecl,
                                                      syntax::NodeKind::PatternBinding, syntax::NodeKind::ClosureExpr};

  syntax::Node* visit(syntax::FunctionDecl node) override;
  syntax::Node* visit(syntax::SubscriptDecl node) override;
  syntax::Node* visit(syntax::PatternBinding node) override;
  syntax::Node* visit(syntax::ClosureExpr node) override;

 private:
  // The statements with their only `return` replaced by its value, or the statements themselves.
  syntax::Node* withoutReturn(syntax::CodeBlockItemList statements);
  // The same for a getter: the shorthand body or the body of a lone `get`.
  syntax::Node* withoutReturn(syntax::AccessorBlock accessors);
};

}  // namespace tresslo::rules
