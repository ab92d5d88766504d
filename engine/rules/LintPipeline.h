#pragma once

#include <memory>
#include <vector>

#include "rules/RuleSet.h"

namespace tresslo {

// Runs every rule of a set in one walk of a file's tree as written (missing tokens are not visited),
// reporting findings and changing nothing. Rules are created on first use and kept for the whole walk.
class LintPipeline final : private syntax::SyntaxVisitor {
 public:
  LintPipeline(Context& context, syntax::Tree& tree, const RuleSet& rules = RuleSet::engine());

  void walk(syntax::Node* root);

 private:
  syntax::VisitAction dispatchVisit(syntax::Node* node) override;
  void dispatchVisitPost(syntax::Node* node) override;
  Rule& rule(std::uint16_t index);
  // Indexes into the rule set of the rules to run on a node of the kind.
  std::span<const std::uint16_t> handlersOf(syntax::NodeKind kind) const;

  Context& context_;
  syntax::Tree& tree_;
  const RuleSet& rules_;
  std::vector<std::unique_ptr<Rule>> ruleCache_;
  // By rule index: the node whose children the rule asked to skip, until the walk leaves it.
  std::vector<const syntax::Node*> shouldSkipChildren_;
  // Per rule, whether it may act on every node (decided once, see Context::ruleAppliesEverywhere).
  std::vector<bool> appliesEverywhere_;
  // The handlers of kind k are handlers_[firstHandler_[k] .. firstHandler_[k + 1]).
  std::vector<std::uint32_t> firstHandler_;
  std::vector<std::uint16_t> handlers_;
};

}  // namespace tresslo
