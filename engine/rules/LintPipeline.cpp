/*
 * Dispatches each visited node to every enabled lint rule that handles its kind. The constructor
 * builds a flat table of handlers grouped by node kind. Rules are created on first dispatch and
 * then cached. dispatchVisit records in shouldSkipChildren_ the node at which a rule asked to skip
 * a subtree, and dispatchVisitPost clears it when that node is left, so the two calls must bracket
 * each subtree.
 */
#include "rules/LintPipeline.h"

namespace tresslo {

namespace {

using syntax::nodeKindCount;

}  // namespace

LintPipeline::LintPipeline(Context& context, syntax::Tree& tree, const RuleSet& rules)
    : context_(context),
      tree_(tree),
      rules_(rules),
      ruleCache_(rules.types().size()),
      shouldSkipChildren_(rules.types().size()),
      appliesEverywhere_(rules.types().size()),
      firstHandler_(nodeKindCount + 1) {
  // Counted per kind first, then filled in rule order, so each kind's handlers stay in name order.
  std::vector<std::uint16_t> configured;
  for (std::size_t index = 0; index < rules.types().size(); ++index) {
    if (context.ruleIsOn(rules.types()[index]->name)) configured.push_back(static_cast<std::uint16_t>(index));
    appliesEverywhere_[index] = context.ruleAppliesEverywhere(rules.types()[index]->name);
  }
  // Each kind's count goes to slot kind+1; the prefix sum then turns slots into start offsets. If
  // rule 0 handles kinds A and B and rule 2 handles B, counts [0,1,2] become [0,1,3], and B's
  // handlers are [0,2].
  for (auto index : configured)
    for (auto kind : rules.types()[index]->handledKinds) ++firstHandler_[static_cast<std::size_t>(kind) + 1];
  for (std::size_t kind = 0; kind < nodeKindCount; ++kind) firstHandler_[kind + 1] += firstHandler_[kind];
  handlers_.resize(firstHandler_.back());
  // next holds each kind's write position, starting at that kind's offset.
  std::vector<std::uint32_t> next(firstHandler_.begin(), firstHandler_.end() - 1);
  for (auto index : configured)
    for (auto kind : rules.types()[index]->handledKinds)
      handlers_[next[static_cast<std::size_t>(kind)]++] = index;
  syntax::NodeKindSet handled;
  for (std::size_t kind = 0; kind < nodeKindCount; ++kind)
    handled[kind] = firstHandler_[kind + 1] != firstHandler_[kind];
  visitOnly(handled, handled);
}

void LintPipeline::walk(syntax::Node* root) {
  // With no enabled handler the tree is not walked at all.
  if (!handlers_.empty()) SyntaxVisitor::walk(root);
}

std::span<const std::uint16_t> LintPipeline::handlersOf(syntax::NodeKind kind) const {
  auto k = static_cast<std::size_t>(kind);
  return std::span(handlers_).subspan(firstHandler_[k], firstHandler_[k + 1] - firstHandler_[k]);
}

Rule& LintPipeline::rule(std::uint16_t index) {
  auto& cached = ruleCache_[index];
  // A rule is made on first use, so rules that never see a node are never built.
  if (!cached) cached = rules_.types()[index]->make(context_, tree_);
  return *cached;
}

syntax::VisitAction LintPipeline::dispatchVisit(syntax::Node* node) {
  auto handlers = handlersOf(node->kind());
  if (handlers.empty()) return syntax::VisitAction::visitChildren;
  // Missing tokens are not passed to any rule, and their children are skipped.
  if (auto* token = syntax::asToken(node); token && token->isMissing())
    return syntax::VisitAction::skipChildren;
  for (auto index : handlers) {
    // A rule skipping a subtree gets none of its descendants until the post-visit of the node that
    // started the skip.
    if (shouldSkipChildren_[index]) continue;
    if (!appliesEverywhere_[index] && !context_.ruleApplies(rules_.types()[index]->name, *node)) continue;
    // The node itself serves as the non-null marker, which dispatchVisitPost later matches.
    if (rule(index).handle(node) == syntax::VisitAction::skipChildren) shouldSkipChildren_[index] = node;
  }
  // The walk itself always goes on into the children: other rules may want them.
  return syntax::VisitAction::visitChildren;
}

void LintPipeline::dispatchVisitPost(syntax::Node* node) {
  for (auto index : handlersOf(node->kind()))
    if (shouldSkipChildren_[index] == node) shouldSkipChildren_[index] = nullptr;
}

}  // namespace tresslo
