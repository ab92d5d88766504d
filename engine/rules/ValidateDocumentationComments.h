#pragma once

#include <string>

#include "rules/Rule.h"

namespace tresslo::rules {

// The parameter, return and throw sections of a function's documentation against its signature; only
// comments that document some parameter are examined.
class ValidateDocumentationComments final : public LintRule<ValidateDocumentationComments> {
 public:
  using LintRule::LintRule;
  static constexpr syntax::NodeKind handledKinds[] = {syntax::NodeKind::FunctionDecl,
                                                      syntax::NodeKind::InitializerDecl};

  syntax::VisitAction visit(syntax::FunctionDecl node) override;
  syntax::VisitAction visit(syntax::InitializerDecl node) override;

 private:
  // `returnsValue` is false for initializers, which have no return clause to check.
  void check(syntax::Node* declaration, syntax::FunctionSignature signature, const std::string& name,
             bool returnsValue);
};

}  // namespace tresslo::rules
