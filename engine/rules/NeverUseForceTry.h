/*
 * Declares the `try!` lint rule. It handles the file root, to record the XCTest import state, and
 * `try` expressions.
 */
#pragma once

#include "rules/Rule.h"

namespace tresslo::rules {

// `try!`, outside tests.
class NeverUseForceTry final : public LintRule<NeverUseForceTry> {
 public:
  using LintRule::LintRule;
  static constexpr syntax::NodeKind handledKinds[] = {syntax::NodeKind::SourceFile, syntax::NodeKind::TryExpr};

  syntax::VisitAction visit(syntax::SourceFile node) override;
  syntax::VisitAction visit(syntax::TryExpr node) override;
};

}  // namespace tresslo::rules
