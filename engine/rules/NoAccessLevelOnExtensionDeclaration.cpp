/*
 * Format rule that removes an access modifier from a top-level extension. It re-attaches the
 * modifier's keyword to every member that has no access level of its own, looking into `#if`
 * blocks. `visit` decides whether the move is possible, sets `state` to the keyword to add, and
 * calls `rewriteMembers`, which calls `rewriteMember` for each qualifying declaration. Each added
 * keyword leaves a note that is attached to the single finding on the extension's modifier.
 */
#include "rules/NoAccessLevelOnExtensionDeclaration.h"

#include <algorithm>
#include <iterator>

#include "rules/EngineRules.h"
#include "rules/SyntaxHelpers.h"
#include "syntax/Lexer.h"

namespace tresslo::rules {

using namespace syntax;

namespace {

// Only declarations of these kinds receive the keyword. Others, such as `init` accessors or `case`
// lists, are left as written.
constexpr NodeKind memberKinds[] = {
    NodeKind::ActorDecl,     NodeKind::ClassDecl,       NodeKind::EnumDecl,
    NodeKind::FunctionDecl,  NodeKind::InitializerDecl, NodeKind::StructDecl,
    NodeKind::SubscriptDecl, NodeKind::TypeAliasDecl,   NodeKind::VariableDecl};

// Whether the member declaration gets the extension's access level: it is of a kind that has one and does
// not state its own. `open` counts as its own, and a setter-only level such as `private(set)` does not: the
// member would otherwise end up with two access levels, or lose the one the extension gave it.
bool needsKeyword(Node* decl) {
  if (std::ranges::find(memberKinds, decl->kind()) == std::end(memberKinds)) return false;
  DeclModifierList modifiers = modifiersOf(decl);
  DeclModifier access = accessLevelModifier(modifiers);
  // `public func f()` has its own level and returns false. `private(set) var x` has a detail, so
  // it still returns true and gets the extension's keyword.
  return !(access && !access.detail()) && !hasModifier(modifiers, {"open"});
}

// Calls `action` with each member declaration, looking into `#if` blocks.
template <class Action>
void forEachMember(MemberBlockItemList members, const Action& action) {
  for (MemberBlockItem item : members) {
    // A clause whose elements are not member items is passed over.
    if (auto conditional = viewOf<IfConfigDecl>(item.decl())) {
      for (IfConfigClause clause : conditional.clauses())
        if (auto elements = viewOf<MemberBlockItemList>(clause.elements())) forEachMember(elements, action);
    } else {
      action(item.decl());
    }
  }
}

}  // namespace

Node* NoAccessLevelOnExtensionDeclaration::visit(ExtensionDecl node) {
  // While members are being rewritten, `state` is not `topLevel`, so no extension is handled a
  // second time then.
  if (state.kind != State::Kind::topLevel) return node;
  DeclModifier modifier = accessLevelModifier(node.modifiers());
  if (!modifier) return node;
  // The modifier's position in the original list. `withoutModifier` uses it at the end, and the
  // member rewrite leaves the modifier list unchanged.
  auto modifierIndex = static_cast<std::uint32_t>(
      std::distance(node.modifiers()->children().begin(),
                    std::ranges::find(node.modifiers()->children(), modifier.node())));
  TokenKind keyword = modifier.name()->tokenKind();
  // `internal` is the default level, so it is only removed and the members stay as they are.
  if (keyword == TokenKind::kw_internal) {
    diagnose({"remove this redundant 'internal' access modifier from this extension"}, modifier);
    return withoutModifier(tree(), node, modifierIndex);
  }

  std::string keywordText(Lexer::keywordText(keyword));
  // The members of a `private` top-level extension are visible across the file, so they receive
  // `fileprivate` rather than `private`.
  TokenKind toAdd = keyword == TokenKind::kw_private ? TokenKind::kw_fileprivate : keyword;
  std::string message =
      keyword == TokenKind::kw_private
          ? "remove this '" + keywordText +
                "' access modifier and declare each member inside this extension as 'fileprivate'"
          : "move this '" + keywordText + "' access modifier to precede each member inside this extension";
  // Dropping the extension's access level would change a member the rule must leave alone.
  bool blocked = false;
  // If any member that would receive the keyword lies where the rule is turned off, the extension
  // is left whole, since dropping its modifier would change that member's access.
  forEachMember(node.memberBlock().members(),
                [&](Node* decl) { blocked |= needsKeyword(decl) && !ruleApplies(*decl); });
  if (blocked) return node;

  // Notes from an earlier extension must not carry over. `state` is set for `rewriteMember` and
  // reset afterwards, so later extensions start at `topLevel`.
  notesFromRewrittenMembers.clear();
  state = {State::Kind::insideExtension, toAdd};
  Node* members = rewriteMembers(node.memberBlock().members());
  state = {};
  diagnose({message}, modifier, FindingAnchor::start(), std::move(notesFromRewrittenMembers));
  // Rebuilt from the inside out: first the member list inside the member block, then the member
  // block inside the extension.
  Node* rewritten =
      tree().withChild(node, ExtensionDecl::Slot::memberBlock,
                       tree().withChild(node.memberBlock(), MemberBlock::Slot::members, members));
  return withoutModifier(tree(), rewritten, modifierIndex);
}

Node* NoAccessLevelOnExtensionDeclaration::rewriteMembers(MemberBlockItemList members) {
  // Items are replaced in place, so unchanged members keep their nodes and order.
  std::vector<Node*> items(members->children().begin(), members->children().end());
  for (Node*& item : items) {
    Node* decl = MemberBlockItem(item).decl();
    Node* rewritten = decl;
    if (auto conditional = viewOf<IfConfigDecl>(decl)) {
      std::vector<Node*> clauses(conditional.clauses()->children().begin(),
                                 conditional.clauses()->children().end());
      for (Node*& clause : clauses) {
        if (auto elements = viewOf<MemberBlockItemList>(IfConfigClause(clause).elements()))
          clause = tree().withChild(IfConfigClause(clause), IfConfigClause::Slot::elements,
                                    rewriteMembers(elements));
      }
      // An `#if` member is always rebuilt with a fresh clause list, so its item is always
      // replaced.
      rewritten = tree().withChild(conditional, IfConfigDecl::Slot::clauses,
                                   tree().makeNode(NodeKind::IfConfigClauseList, clauses));
    } else if (needsKeyword(decl)) {
      rewritten = rewriteMember(decl);
    }
    if (rewritten != decl)
      item = tree().withChild(MemberBlockItem(item), MemberBlockItem::Slot::decl, rewritten);
  }
  return tree().makeNode(NodeKind::MemberBlockItemList, items);
}

Node* NoAccessLevelOnExtensionDeclaration::rewriteMember(Node* decl) {
  std::string keywordText(Lexer::keywordText(state.accessKeyword));
  notesFromRewrittenMembers.push_back({{"add '" + keywordText + "' access modifier to this declaration"},
                                       context.location(decl->positionAfterSkippingLeadingTrivia())});
  // The keyword goes in front of all other modifiers, so `static func f()` in a `public` extension
  // becomes `public static func f()`. The note points at the member's first token after its
  // leading trivia.
  return withModifier(tree(), decl, 0, state.accessKeyword);
}

}  // namespace tresslo::rules

TRESSLO_ENGINE_RULE(NoAccessLevelOnExtensionDeclaration)
