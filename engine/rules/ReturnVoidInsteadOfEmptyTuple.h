#pragma once

#include "rules/Rule.h"

namespace tresslo::rules {

// `-> ()` in a function type or a closure signature, where `-> Void` reads better.
class ReturnVoidInsteadOfEmptyTuple final : public FormatRule<ReturnVoidInsteadOfEmptyTuple> {
 public:
  using FormatRule::FormatRule;
  static constexpr syntax::NodeKind handledKinds[] = {syntax::NodeKind::FunctionType,
                                                      syntax::NodeKind::ClosureSignature};
  static constexpr syntax::NodeKind changesOnlyHolding[] = {syntax::NodeKind::TupleType};

  syntax::Node* visit(syntax::FunctionType node) override;
  syntax::Node* visit(syntax::ClosureSignature node) override;

 private:
  // The return clause with `Void` for an empty tuple, or the clause itself.
  syntax::Node* rewrittenReturnClause(syntax::ReturnClause clause);
};

}  // namespace tresslo::rules
