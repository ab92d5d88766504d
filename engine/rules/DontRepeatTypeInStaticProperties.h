#pragma once

#include "rules/Rule.h"

namespace tresslo::rules {

// Static properties whose names repeat the type they belong to (`UIColor.redColor`).
class DontRepeatTypeInStaticProperties final : public LintRule<DontRepeatTypeInStaticProperties> {
 public:
  using LintRule::LintRule;
  static constexpr syntax::NodeKind handledKinds[] = {syntax::NodeKind::VariableDecl};

  syntax::VisitAction visit(syntax::VariableDecl node) override;
};

}  // namespace tresslo::rules
