/*
 * Splits enum case declarations so that each case with associated values or a raw value gets a
 * `case` of its own, while runs of plain cases stay together. visit asks splitCases for
 * replacements per case declaration and rebuilds the member block only when one was split.
 */
#include "rules/OneCasePerLine.h"

#include "rules/EngineRules.h"
#include "rules/SyntaxHelpers.h"

namespace tresslo::rules {

using namespace syntax;

Node* OneCasePerLine::visit(EnumDecl node) {
  MemberBlockItemList members = node.memberBlock().members();
  std::vector<Node*> newMembers;
  bool changed = false;
  for (MemberBlockItem item : members) {
    // The enum is handled as a whole, so a declaration the rule may not change is passed over here.
    auto decl = viewOf<EnumCaseDecl>(item.decl());
    // An empty result means the declaration stays as it is; it is also empty for a member that is
    // not a case declaration.
    std::vector<Node*> declarations = decl && ruleApplies(*decl) ? splitCases(decl) : std::vector<Node*>();
    if (declarations.empty()) {
      newMembers.push_back(item);
      continue;
    }
    changed = true;
    // A semicolon after the declaration stays after the last one.
    for (Node* declaration : declarations)
      newMembers.push_back(
          tree().makeNode(NodeKind::MemberBlockItem,
                          {declaration, declaration == declarations.back() ? item.semicolon() : nullptr}));
  }
  if (!changed) return node;
  Node* memberBlock = tree().withChild(node.memberBlock(), MemberBlock::Slot::members,
                                       tree().makeNode(NodeKind::MemberBlockItemList, newMembers));
  return tree().withChild(node, EnumDecl::Slot::memberBlock, memberBlock);
}

std::vector<Node*> OneCasePerLine::splitCases(EnumCaseDecl decl) {
  // A lone case stays, with no finding even if it has associated values.
  if (decl.elements().size() < 2) return {};
  std::vector<std::vector<Node*>> groups;
  bool lastIsPlain = false;
  for (EnumCaseElement element : decl.elements()) {
    bool isPlain = !element.parameterClause() && !element.rawValue();
    if (!isPlain)
      diagnose({"move '" + std::string(element.name()->tokenText()) + "' to its own 'case' declaration"},
               element);
    // Each non-plain case opens its own group, and a plain case opens one only right after a
    // non-plain one: `case a, b, c(Int), d` gives [a, b], [c], [d].
    if (!isPlain || !lastIsPlain) groups.emplace_back();
    groups.back().push_back(element);
    lastIsPlain = isPlain;
  }
  // One group happens only when every case is plain, as in `case a, b`, and that declaration
  // stays.
  if (groups.size() < 2) return {};
  return splitDeclaration(tree(), decl, static_cast<std::uint32_t>(EnumCaseDecl::Slot::elements),
                          NodeKind::EnumCaseElementList,
                          static_cast<std::uint32_t>(EnumCaseElement::Slot::trailingComma), groups);
}

}  // namespace tresslo::rules

TRESSLO_ENGINE_RULE(OneCasePerLine)
