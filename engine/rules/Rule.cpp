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
  // The lint pipeline wants the findings only; the replacement is dropped.
  syntax::withView(node, [this](auto view) { visit(view); });
  return syntax::VisitAction::visitChildren;
}

syntax::VisitAction SyntaxLintRule::handle(syntax::Node* node) {
  return syntax::withView(node, [this](auto view) { return visit(view); });
}

}  // namespace tresslo
