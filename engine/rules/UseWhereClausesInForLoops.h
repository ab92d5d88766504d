#pragma once

#include "rules/Rule.h"

namespace tresslo::rules {

// `for x in xs { guard x > 0 else { continue } ... }`: a `where` clause filters the loop in its header.
class UseWhereClausesInForLoops final : public FormatRule<UseWhereClausesInForLoops> {
 public:
  using FormatRule::FormatRule;
  static constexpr syntax::NodeKind handledKinds[] = {syntax::NodeKind::ForStmt};

  syntax::Node* visit(syntax::ForStmt node) override;
};

}  // namespace tresslo::rules
