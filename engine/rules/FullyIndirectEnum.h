#pragma once

#include "rules/Rule.h"

namespace tresslo::rules {

// An enum whose cases are all `indirect` is declared `indirect` itself.
class FullyIndirectEnum final : public FormatRule<FullyIndirectEnum> {
 public:
  using FormatRule::FormatRule;
  static constexpr syntax::NodeKind handledKinds[] = {syntax::NodeKind::EnumDecl};

  syntax::Node* visit(syntax::EnumDecl node) override;
};

}  // namespace tresslo::rules
