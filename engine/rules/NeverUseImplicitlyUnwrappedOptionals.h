#pragma once

#include "rules/Rule.h"

namespace tresslo::rules {

// Variables declared with an implicitly unwrapped optional type (`T!`), except outlets, outside tests.
class NeverUseImplicitlyUnwrappedOptionals final : public LintRule<NeverUseImplicitlyUnwrappedOptionals> {
 public:
  using LintRule::LintRule;
  static constexpr syntax::NodeKind handledKinds[] = {syntax::NodeKind::SourceFile, syntax::NodeKind::VariableDecl};

  syntax::VisitAction visit(syntax::SourceFile node) override;
  syntax::VisitAction visit(syntax::VariableDecl node) override;
};

}  // namespace tresslo::rules
