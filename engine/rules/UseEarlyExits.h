#pragma once

#include "rules/Rule.h"

namespace tresslo::rules {

// `if x { work() } else { return }`: a `guard` puts the early exit first and the work after it, unindented.
class UseEarlyExits final : public FormatRule<UseEarlyExits> {
 public:
  using FormatRule::FormatRule;
  static constexpr syntax::NodeKind handledKinds[] = {syntax::NodeKind::CodeBlockItemList};

  syntax::Node* visit(syntax::CodeBlockItemList node) override;
};

}  // namespace tresslo::rules
