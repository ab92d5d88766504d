/*
 * Declares the force-unwrap lint rule, listing in `handledKinds` the three node kinds it has
 * `visit` overloads for.
 */
#pragma once

#include "rules/Rule.h"

namespace tresslo::rules {

// Force unwraps (`x!`) and forced casts (`as!`), outside tests.
class NeverForceUnwrap final : public LintRule<NeverForceUnwrap> {
 public:
  using LintRule::LintRule;
  // The root `SourceFile` entry is what lets the rule record the XCTest import state before any
  // expression is checked.
  static constexpr syntax::NodeKind handledKinds[] = {syntax::NodeKind::SourceFile, syntax::NodeKind::ForceUnwrapExpr,
                                                      syntax::NodeKind::AsExpr};

  syntax::VisitAction visit(syntax::SourceFile node) override;
  syntax::VisitAction visit(syntax::ForceUnwrapExpr node) override;
  syntax::VisitAction visit(syntax::AsExpr node) override;
};

}  // namespace tresslo::rules
