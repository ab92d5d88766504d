#pragma once

#include "rules/Rule.h"

namespace tresslo::rules {

// `case .value(label: let label)`: a label that repeats the bound name says nothing.
class NoLabelsInCasePatterns final : public FormatRule<NoLabelsInCasePatterns> {
 public:
  using FormatRule::FormatRule;
  static constexpr syntax::NodeKind handledKinds[] = {syntax::NodeKind::SwitchCaseLabel};

  syntax::Node* visit(syntax::SwitchCaseLabel node) override;

 private:
  // The item without the labels that repeat their bound names, or the item itself.
  syntax::Node* withoutRedundantLabels(syntax::SwitchCaseItem item);
};

}  // namespace tresslo::rules
