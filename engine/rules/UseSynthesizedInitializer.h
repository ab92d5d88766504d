#pragma once

#include "rules/Rule.h"

namespace tresslo::rules {

// Struct initializers identical to the memberwise initializer the compiler would synthesize.
class UseSynthesizedInitializer final : public LintRule<UseSynthesizedInitializer> {
 public:
  using LintRule::LintRule;
  static constexpr syntax::NodeKind handledKinds[] = {syntax::NodeKind::StructDecl};

  syntax::VisitAction visit(syntax::StructDecl node) override;
};

}  // namespace tresslo::rules
