#include "rules/DoNotUseSemicolons.h"

#include <algorithm>
#include <string>

#include "rules/EngineRules.h"
#include "rules/SyntaxHelpers.h"

namespace tresslo::rules {

using namespace syntax;

namespace {

constexpr std::uint32_t contentSlot = 0;
constexpr std::uint32_t semicolonSlot = 1;

std::string_view withoutLeadingSpaces(std::string_view text) {
  auto start = text.find_first_not_of(" \t");
  return start == std::string_view::npos ? std::string_view() : text.substr(start);
}

// Whether the next statement, moved to a line of its own, would read as part of the item before it.
bool joinsWithoutSemicolon(Node* item, Node* next) {
  // `do {}; while x {}` would become a `do`-`while` loop.
  if (item->child(contentSlot)->is(NodeKind::DoStmt) && next->child(contentSlot)->is(NodeKind::WhileStmt))
    return true;
  // `a; .b` would become a member access, `f(); { … }` a trailing closure and `a; /x/` a division.
  Token* first = next->firstPresentToken();
  if (first && (first->tokenKind() == TokenKind::period || first->tokenKind() == TokenKind::leftBrace ||
                opensWithBareRegexLiteral(next)))
    return true;
  // `a; #if X .b #endif` would become a member access under a condition.
  if (auto config = viewOf<IfConfigDecl>(next->child(contentSlot)); config && !config.clauses().empty()) {
    Node* elements = config.clauses()[0].elements();
    Token* firstElement = elements ? elements->firstPresentToken() : nullptr;
    if (firstElement && firstElement->tokenKind() == TokenKind::period) return true;
  }
  // `E<; a>()` would become generic arguments.
  Token* last = item->child(contentSlot)->lastPresentToken();
  return last && last->tokenKind() == TokenKind::postfixOperator && last->tokenText() == "<";
}

}  // namespace

Node* DoNotUseSemicolons::visitAny(Node* node) {
  if (Node* refused = FormatRule::visitAny(node)) return refused;
  if (node->is(NodeKind::CodeBlockItemList) || node->is(NodeKind::MemberBlockItemList)) {
    Token* last = node->lastToken();
    tokensAfterOpenLists_.push_back(last ? last->nextToken() : nullptr);
  }
  return nullptr;
}

Token* DoNotUseSemicolons::tokenAfter(Node* list) {
  if (tokensAfterOpenLists_.empty()) {
    Token* last = list->lastToken();
    return last ? last->nextToken() : nullptr;
  }
  Token* after = tokensAfterOpenLists_.back();
  tokensAfterOpenLists_.pop_back();
  return after;
}

Node* DoNotUseSemicolons::withoutSemicolons(Node* list) {
  // Nearly every list has no semicolon; it is kept without looking past it or copying its items.
  auto hasSemicolon = [](Node* item) {
    Token* semicolon = asToken(item->child(semicolonSlot));
    return semicolon && semicolon->isPresent();
  };
  if (std::ranges::none_of(list->children(), hasSemicolon)) {
    if (!tokensAfterOpenLists_.empty()) tokensAfterOpenLists_.pop_back();
    return list;
  }
  Token* afterList = tokenAfter(list);
  std::vector<Node*> items(list->children().begin(), list->children().end());
  bool changed = false;
  for (std::size_t index = 0; index < items.size(); ++index) {
    if (!hasSemicolon(items[index])) continue;
    Token* semicolon = asToken(items[index]->child(semicolonSlot));
    Node* next = index + 1 < items.size() ? items[index + 1] : nullptr;
    if (next && joinsWithoutSemicolon(items[index], next)) continue;

    Token* following = next ? next->firstPresentToken() : afterList;
    bool nextOnSameLine = following && following->tokenKind() != TokenKind::rightBrace &&
                          following->tokenKind() != TokenKind::endOfFile &&
                          !following->leadingTrivia().containsNewline();
    diagnose({nextOnSameLine ? "remove ';' and move the next statement to a new line" : "remove ';'"},
             semicolon);

    Trivia carried = semicolon->trailingTrivia();
    Node* item = tree().withChild(items[index], semicolonSlot, nullptr);
    if (nextOnSameLine && next && next->firstPresentToken()) {
      std::string leading = "\n";
      leading += withoutLeadingSpaces(carried.text());
      leading += following->leadingTrivia().text();
      items[index + 1] = withLeadingTrivia(tree(), next, leading);
    } else if (!carried.empty()) {
      // The semicolon's trailing comment stays on the item's line; the item's own trailing trivia stays too.
      Token* last = item->lastPresentToken();
      std::string trailing(last ? last->trailingTrivia().text() : std::string_view());
      trailing += carried.text();
      item = withTrailingTrivia(tree(), item, trailing);
    }
    items[index] = item;
    changed = true;
  }
  return changed ? tree().makeNode(list->kind(), items) : list;
}

}  // namespace tresslo::rules

TRESSLO_ENGINE_RULE(DoNotUseSemicolons)
