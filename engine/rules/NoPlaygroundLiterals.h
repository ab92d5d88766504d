#pragma once

#include "rules/Rule.h"

namespace tresslo::rules {

// Playground literals (`#colorLiteral`, `#fileLiteral`, `#imageLiteral`) in their documented forms.
class NoPlaygroundLiterals final : public LintRule<NoPlaygroundLiterals> {
 public:
  using LintRule::LintRule;
  static constexpr syntax::NodeKind handledKinds[] = {syntax::NodeKind::MacroExpansionExpr};

  syntax::VisitAction visit(syntax::MacroExpansionExpr node) override;
};

}  // namespace tresslo::rules
