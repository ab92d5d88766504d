/*
 * Moves `indirect` from every case of an enum onto the enum itself. visit stops unless the enum
 * lacks the modifier, has at least one case declaration, and every case declaration carries
 * `indirect`. It then removes each case's modifier and reports once at the `enum` keyword, with
 * one note per removed modifier. Finally it appends `indirect` to the enum's modifiers.
 */
#include "rules/FullyIndirectEnum.h"

#include "rules/EngineRules.h"
#include "rules/SyntaxHelpers.h"

namespace tresslo::rules {

using namespace syntax;

namespace {

// The index of the case declaration's `indirect` modifier, or none.
std::optional<std::uint32_t> indirectModifierIndex(EnumCaseDecl decl) {
  std::uint32_t index = 0;
  for (DeclModifier modifier : decl.modifiers()) {
    // The first `indirect` found gives its position in the modifier list.
    if (modifier.name()->tokenText() == "indirect") return index;
    ++index;
  }
  return std::nullopt;
}

}  // namespace

Node* FullyIndirectEnum::visit(EnumDecl node) {
  if (hasModifier(node.modifiers(), {"indirect"})) return node;
  // Each member that is a case declaration, with the index of its `indirect` modifier.
  std::vector<std::pair<std::uint32_t, std::uint32_t>> cases;
  MemberBlockItemList members = node.memberBlock().members();
  for (std::uint32_t index = 0; index < members.size(); ++index) {
    auto decl = viewOf<EnumCaseDecl>(members[index].decl());
    if (!decl) continue;
    auto modifier = indirectModifierIndex(decl);
    // A single case declaration without `indirect` ends the rule with no finding and no change.
    if (!modifier) return node;
    cases.emplace_back(index, *modifier);
  }
  // An enum with no case declarations, such as one holding only methods, is left alone.
  if (cases.empty()) return node;

  std::vector<Finding::Note> notes;
  std::vector<Node*> newMembers(members->children().begin(), members->children().end());
  for (auto [member, modifier] : cases) {
    MemberBlockItem item = members[member];
    Node* indirect = EnumCaseDecl(item.decl()).modifiers()[modifier];
    notes.push_back(
        {{"remove 'indirect' here"}, context.location(indirect->positionAfterSkippingLeadingTrivia())});
    newMembers[member] =
        tree().withChild(item, MemberBlockItem::Slot::decl, withoutModifier(tree(), item.decl(), modifier));
  }
  diagnose({"declare enum '" + std::string(node.name()->tokenText()) +
            "' itself as indirect when all cases are indirect"},
           node.enumKeyword(), FindingAnchor::start(), std::move(notes));

  Node* memberBlock = tree().withChild(node.memberBlock(), MemberBlock::Slot::members,
                                       tree().makeNode(NodeKind::MemberBlockItemList, newMembers));
  Node* rewritten = tree().withChild(node, EnumDecl::Slot::memberBlock, memberBlock);
  // The modifier goes at the end of the enum's modifiers, so `public enum` becomes `public
  // indirect enum`.
  return withModifier(tree(), rewritten, EnumDecl(rewritten).modifiers().size(), TokenKind::kw_indirect);
}

}  // namespace tresslo::rules

TRESSLO_ENGINE_RULE(FullyIndirectEnum)
