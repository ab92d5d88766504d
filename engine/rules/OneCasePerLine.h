#pragma once

#include "rules/Rule.h"

namespace tresslo::rules {

// Enum cases with associated values or a raw value get a `case` declaration of their own.
class OneCasePerLine final : public FormatRule<OneCasePerLine> {
 public:
  using FormatRule::FormatRule;
  static constexpr syntax::NodeKind handledKinds[] = {syntax::NodeKind::EnumDecl};

  syntax::Node* visit(syntax::EnumDecl node) override;

 private:
  // The declarations that replace a case declaration, or none when it stays as written.
  std::vector<syntax::Node*> splitCases(syntax::EnumCaseDecl decl);
};

}  // namespace tresslo::rules
