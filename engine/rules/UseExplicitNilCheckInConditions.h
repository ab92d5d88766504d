#pragma once

#include "rules/Rule.h"

namespace tresslo::rules {

// `if let _ = value`, which binds a value only to throw it away, where `value != nil` says what is meant.
class UseExplicitNilCheckInConditions final : public FormatRule<UseExplicitNilCheckInConditions> {
 public:
  using FormatRule::FormatRule;
  static constexpr syntax::NodeKind handledKinds[] = {syntax::NodeKind::ConditionElement};

  syntax::Node* visit(syntax::ConditionElement node) override;
};

}  // namespace tresslo::rules
