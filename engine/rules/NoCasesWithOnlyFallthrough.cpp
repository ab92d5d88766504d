#include "rules/NoCasesWithOnlyFallthrough.h"

#include <vector>

#include "rules/EngineRules.h"
#include "rules/SyntaxHelpers.h"

namespace tresslo::rules {

using namespace syntax;

namespace {

bool containsBinding(Node* node) {
  if (!node || node->isToken()) return false;
  if (node->is(NodeKind::ValueBindingPattern)) return true;
  for (Node* child : node->children())
    if (containsBinding(child)) return true;
  return false;
}

// Whether a comment shares a line with one of the node's tokens. A comment between two line breaks of a
// leading trivia is on a line of its own; every other comment is on a token's line.
bool hasCommentOnItsLines(Node* node) {
  Token* last = node->lastToken();
  for (Token* token = node->firstToken(); token; token = token == last ? nullptr : token->nextToken()) {
    if (token->trailingTrivia().containsComment()) return true;
    bool afterLineBreak = false;
    bool pendingComment = false;
    for (auto piece : token->leadingTrivia()) {
      if (piece.isNewline()) {
        afterLineBreak = true;
        pendingComment = false;
      } else if (piece.isComment()) {
        if (!afterLineBreak) return true;
        pendingComment = true;
      } else if (piece.kind != TriviaKind::spaces && piece.kind != TriviaKind::tabs) {
        afterLineBreak = false;
      }
    }
    if (pendingComment) return true;
  }
  return false;
}

// A `case` (not `default`, no attribute) whose only statement is `fallthrough`, that binds no variable and
// has no comment on the lines of its label and its statement, which merging would drop.
bool isFallthroughOnly(SwitchCase switchCase) {
  auto label = viewOf<SwitchCaseLabel>(switchCase.label());
  CodeBlockItemList statements = switchCase.statements();
  if (!label || switchCase.attribute() || statements.size() != 1) return false;
  if (!viewOf<FallThroughStmt>(statements[0].item())) return false;
  return !containsBinding(label) && !hasCommentOnItsLines(label) && !hasCommentOnItsLines(statements[0]);
}

bool canTakeFallthroughCases(SwitchCase switchCase) {
  auto label = viewOf<SwitchCaseLabel>(switchCase.label());
  return label && !switchCase.attribute() && !containsBinding(label);
}

}  // namespace

Node* NoCasesWithOnlyFallthrough::merged(std::span<const SwitchCase> group) {
  if (group.size() < 2) return group.front();
  std::vector<Node*> items;
  std::vector<std::string_view> droppedComments;
  for (std::size_t index = 0; index < group.size(); ++index) {
    SwitchCase switchCase = group[index];
    SwitchCaseLabel label(switchCase.label());
    if (index + 1 < group.size())
      diagnose({"combine this fallthrough-only 'case' and the following 'case' into a single 'case'"},
               switchCase);
    if (index > 0) {
      // Comments before a merged case's keyword (and those above the `fallthrough` before it) stay in front
      // of its patterns.
      auto keywordComments =
          commentsIn({label.caseKeyword()->leadingTrivia(), label.caseKeyword()->trailingTrivia()});
      droppedComments.insert(droppedComments.end(), keywordComments.begin(), keywordComments.end());
    }
    SwitchCaseItemList caseItems = label.caseItems();
    for (std::uint32_t position = 0; position < caseItems.size(); ++position) {
      SwitchCaseItem item = caseItems[position];
      Node* rewritten = item;
      if (position == 0 && !droppedComments.empty()) {
        rewritten = startingOnItsOwnLine(tree(), item, droppedComments);
        droppedComments.clear();
      }
      if (position + 1 == caseItems.size() && index + 1 < group.size() && !item.trailingComma())
        rewritten =
            tree().withChild(rewritten, static_cast<std::uint32_t>(SwitchCaseItem::Slot::trailingComma),
                             tree().makeToken(TokenKind::comma, "", ",", " "));
      items.push_back(rewritten);
    }
    if (index + 1 < group.size())
      droppedComments = commentsIn({switchCase.statements()->firstToken()->leadingTrivia()});
  }
  SwitchCase last = group.back();
  SwitchCaseLabel lastLabel(last.label());
  SwitchCaseLabel firstLabel(group.front().label());
  Node* label = tree().makeNode(
      NodeKind::SwitchCaseLabel,
      {firstLabel.caseKeyword(), tree().makeNode(NodeKind::SwitchCaseItemList, items), lastLabel.colon()});
  return tree().makeNode(NodeKind::SwitchCase, {nullptr, label, last.statements()});
}

Node* NoCasesWithOnlyFallthrough::visit(SwitchCaseList node) {
  std::vector<Node*> elements;
  std::vector<SwitchCase> run;
  bool changed = false;
  auto keepRun = [&] {
    elements.insert(elements.end(), run.begin(), run.end());
    run.clear();
  };
  for (Node* element : node->children()) {
    auto switchCase = viewOf<SwitchCase>(element);
    // Anything else, or a case the rule may not touch, ends a run of cases that stays as written.
    if (!switchCase || !ruleApplies(*element)) {
      keepRun();
      elements.push_back(element);
      continue;
    }
    if (isFallthroughOnly(switchCase)) {
      run.push_back(switchCase);
      continue;
    }
    if (run.empty()) {
      elements.push_back(element);
      continue;
    }
    bool takesRun = canTakeFallthroughCases(switchCase);
    if (takesRun) run.push_back(switchCase);
    changed |= run.size() > 1;
    elements.push_back(merged(run));
    if (!takesRun) elements.push_back(element);
    run.clear();
  }
  keepRun();
  return changed ? tree().makeNode(NodeKind::SwitchCaseList, elements) : node.node();
}

}  // namespace tresslo::rules

TRESSLO_ENGINE_RULE(NoCasesWithOnlyFallthrough)
