/*
 * Declares a lint rule over extension declarations and attributes. The attribute visit reports
 * `@retroactive`, while the extension visit limits what it reaches inside an extension.
 */
#pragma once

#include "rules/Rule.h"

namespace tresslo::rules {

// `@retroactive` conformances declared by extensions.
class AvoidRetroactiveConformances final : public LintRule<AvoidRetroactiveConformances> {
 public:
  using LintRule::LintRule;
  static constexpr syntax::NodeKind handledKinds[] = {syntax::NodeKind::ExtensionDecl, syntax::NodeKind::Attribute};

  syntax::VisitAction visit(syntax::ExtensionDecl node) override;
  syntax::VisitAction visit(syntax::Attribute node) override;
};

}  // namespace tresslo::rules
