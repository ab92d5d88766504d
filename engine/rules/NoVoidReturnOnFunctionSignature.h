#pragma once

#include "rules/Rule.h"

namespace tresslo::rules {

// A function that returns nothing says so by having no return clause, not with `-> Void` or `-> ()`.
class NoVoidReturnOnFunctionSignature final : public FormatRule<NoVoidReturnOnFunctionSignature> {
 public:
  using FormatRule::FormatRule;
  static constexpr syntax::NodeKind handledKinds[] = {syntax::NodeKind::FunctionSignature};

  syntax::Node* visit(syntax::FunctionSignature node) override;
};

}  // namespace tresslo::rules
