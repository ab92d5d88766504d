#pragma once

#include "rules/Rule.h"

namespace tresslo::rules {

// Overloads in one scope that differ only in the label of their single closure parameter, which a call
// with a trailing closure cannot tell apart.
class AmbiguousTrailingClosureOverload final : public LintRule<AmbiguousTrailingClosureOverload> {
 public:
  using LintRule::LintRule;
  static constexpr syntax::NodeKind handledKinds[] = {syntax::NodeKind::SourceFile, syntax::NodeKind::CodeBlock,
                                                      syntax::NodeKind::MemberBlockItemList};

  syntax::VisitAction visit(syntax::SourceFile node) override;
  syntax::VisitAction visit(syntax::CodeBlock node) override;
  syntax::VisitAction visit(syntax::MemberBlockItemList node) override;

 private:
  // `items` holds the scope's items; each item's declaration is its first child.
  void checkScope(syntax::Node* items);
};

}  // namespace tresslo::rules
