#pragma once

#include "rules/Rule.h"

namespace tresslo::rules {

// Declared names that start with an uppercase letter or use underscores inside.
class AlwaysUseLowerCamelCase final : public LintRule<AlwaysUseLowerCamelCase> {
 public:
  using LintRule::LintRule;
  static constexpr syntax::NodeKind handledKinds[] = {
      syntax::NodeKind::SourceFile,       syntax::NodeKind::VariableDecl, syntax::NodeKind::OptionalBindingCondition,
      syntax::NodeKind::ClosureSignature, syntax::NodeKind::FunctionDecl, syntax::NodeKind::EnumCaseElement};

  syntax::VisitAction visit(syntax::SourceFile node) override;
  syntax::VisitAction visit(syntax::VariableDecl node) override;
  syntax::VisitAction visit(syntax::OptionalBindingCondition node) override;
  syntax::VisitAction visit(syntax::ClosureSignature node) override;
  syntax::VisitAction visit(syntax::FunctionDecl node) override;
  syntax::VisitAction visit(syntax::EnumCaseElement node) override;

 private:
  void check(syntax::Token* name, std::string_view description, bool allowUnderscores = false);
  // Whether the function looks like an XCTest test method of its class, whose name may use underscores.
  bool isTestCaseMethod(syntax::FunctionDecl function) const;
};

}  // namespace tresslo::rules
