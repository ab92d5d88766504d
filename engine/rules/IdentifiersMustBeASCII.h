#pragma once

#include "rules/Rule.h"

namespace tresslo::rules {

// Names bound by patterns that contain characters outside ASCII.
class IdentifiersMustBeASCII final : public LintRule<IdentifiersMustBeASCII> {
 public:
  using LintRule::LintRule;
  static constexpr syntax::NodeKind handledKinds[] = {syntax::NodeKind::IdentifierPattern};

  syntax::VisitAction visit(syntax::IdentifierPattern node) override;
};

}  // namespace tresslo::rules
