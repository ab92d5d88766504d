#pragma once

#include "rules/Rule.h"

namespace tresslo::rules {

// A computed property with nothing but a plain getter uses the shorthand `var x: T { ... }`.
class UseSingleLinePropertyGetter final : public FormatRule<UseSingleLinePropertyGetter> {
 public:
  using FormatRule::FormatRule;
  static constexpr syntax::NodeKind handledKinds[] = {syntax::NodeKind::PatternBinding};
  static constexpr syntax::NodeKind changesOnlyHolding[] = {syntax::NodeKind::AccessorBlock};

  syntax::Node* visit(syntax::PatternBinding node) override;
};

}  // namespace tresslo::rules
