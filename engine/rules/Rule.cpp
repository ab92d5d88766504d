#include "rules/Rule.h"

namespace tresslo {

std::string_view RuleBasedFindingCategory::description() const { return ruleType.name; }

namespace {

// The byte length of the first `count` pieces of a trivia.
std::uint32_t lengthOfPieces(const syntax::Trivia& trivia, std::uint32_t count) {
  std::uint32_t length = 0;
  for (auto piece : trivia) {
    if (count-- == 0) break;
    length += piece.length();
  }
  return length;
}

std::uint32_t anchorOffset(const syntax::Node& node, FindingAnchor anchor) {
  switch (anchor.kind) {
    case FindingAnchor::Kind::leadingTrivia: {
      auto* token = node.firstToken();
      return node.position() + (token ? lengthOfPieces(token->leadingTrivia(), anchor.index) : 0);
    }
    case FindingAnchor::Kind::trailingTrivia: {
      auto* token = node.lastToken();
      return node.endPositionBeforeTrailingTrivia() +
             (token ? lengthOfPieces(token->trailingTrivia(), anchor.index) : 0);
    }
    case FindingAnchor::Kind::start:
      break;
  }
  return node.positionAfterSkippingLeadingTrivia();
}

}  // namespace

void Rule::diagnose(Finding::Message message, const syntax::Node* node, FindingAnchor anchor,
                    std::vector<Finding::Note> notes) const {
  if (!context.findingEmitter.hasConsumer()) return;
  std::optional<Finding::Location> location;
  if (node) location = context.location(anchorOffset(*node, anchor));
  context.findingEmitter.report(std::move(message), type_.category, std::move(location), std::move(notes));
}

syntax::VisitAction SyntaxFormatRule::handle(syntax::Node* node) {
  // The lint pipeline wants the findings only; the replacement is dropped. Building it made new nodes the
  // parents of original ones, so the original subtree gets its links back before the walk goes on.
  syntax::Node* parent = node->parent();
  std::uint32_t index = node->indexInParent();
  syntax::Node* replacement = syntax::withView(node, [this](auto view) { return visit(view); });
  if (replacement == node) return syntax::VisitAction::visitChildren;
  if (parent) tree().replaceChildInPlace(parent, index, node);
  std::vector<syntax::Node*> pending{node};
  while (!pending.empty()) {
    syntax::Node* current = pending.back();
    pending.pop_back();
    auto children = current->children();
    for (std::uint32_t slot = 0; slot < children.size(); ++slot) {
      if (!children[slot]) continue;
      tree().replaceChildInPlace(current, slot, children[slot]);
      pending.push_back(children[slot]);
    }
  }
  return syntax::VisitAction::visitChildren;
}

syntax::VisitAction SyntaxLintRule::handle(syntax::Node* node) {
  return syntax::withView(node, [this](auto view) { return visit(view); });
}

}  // namespace tresslo
