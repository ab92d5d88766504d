#pragma once

#include "rules/Rule.h"

namespace tresslo::rules {

// Block comments (`/* ... */`, not documentation block comments) in any token's trivia.
class NoBlockComments final : public LintRule<NoBlockComments> {
 public:
  using LintRule::LintRule;
  static constexpr syntax::NodeKind handledKinds[] = {syntax::NodeKind::Token};

  syntax::VisitAction visit(syntax::Token* token) override;
};

}  // namespace tresslo::rules
