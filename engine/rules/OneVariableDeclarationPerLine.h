#pragma once

#include "rules/Rule.h"

namespace tresslo::rules {

// A variable declaration in a statement list introduces one variable, or one group sharing an initializer.
class OneVariableDeclarationPerLine final : public FormatRule<OneVariableDeclarationPerLine> {
 public:
  using FormatRule::FormatRule;
  static constexpr syntax::NodeKind handledKinds[] = {syntax::NodeKind::CodeBlockItemList};
  static constexpr syntax::NodeKind changesOnlyHolding[] = {syntax::NodeKind::VariableDecl};

  syntax::Node* visit(syntax::CodeBlockItemList node) override;

 private:
  // The declarations that replace a variable declaration with several bindings.
  std::vector<syntax::Node*> splitBindings(syntax::VariableDecl decl);
};

}  // namespace tresslo::rules
