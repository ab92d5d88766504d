#include "rules/LintPipeline.h"

namespace tresslo {

LintPipeline::LintPipeline(Context& context, syntax::Tree& tree, const RuleSet& rules)
    : context_(context),
      tree_(tree),
      rules_(rules),
      ruleCache_(rules.types().size()),
      shouldSkipChildren_(rules.types().size()) {
  configured_.reserve(rules.types().size());
  for (const RuleType* type : rules.types()) {
    auto entry = context.configuration.rules.find(type->name);
    configured_.push_back(entry != context.configuration.rules.end() && entry->second);
  }
}

Rule& LintPipeline::rule(std::uint16_t index) {
  auto& cached = ruleCache_[index];
  if (!cached) cached = rules_.types()[index]->make(context_, tree_);
  return *cached;
}

syntax::VisitAction LintPipeline::dispatchVisit(syntax::Node* node) {
  if (auto* token = syntax::asToken(node); token && token->isMissing())
    return syntax::VisitAction::skipChildren;
  for (auto index : rules_.handlersOf(node->kind())) {
    if (!configured_[index] || shouldSkipChildren_[index]) continue;
    if (!context_.ruleApplies(rules_.types()[index]->name, *node)) continue;
    if (rule(index).handle(node) == syntax::VisitAction::skipChildren) shouldSkipChildren_[index] = node;
  }
  // The walk itself always goes on into the children: other rules may want them.
  return syntax::VisitAction::visitChildren;
}

void LintPipeline::dispatchVisitPost(syntax::Node* node) {
  for (auto index : rules_.handlersOf(node->kind()))
    if (shouldSkipChildren_[index] == node) shouldSkipChildren_[index] = nullptr;
}

}  // namespace tresslo
