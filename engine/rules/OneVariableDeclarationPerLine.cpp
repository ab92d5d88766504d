#include "rules/OneVariableDeclarationPerLine.h"

#include <algorithm>

#include "rules/EngineRules.h"
#include "rules/SyntaxHelpers.h"

namespace tresslo::rules {

using namespace syntax;

Node* OneVariableDeclarationPerLine::visit(CodeBlockItemList node) {
  auto splits = [this](Node* item) {
    auto decl = viewOf<VariableDecl>(viewOf<CodeBlockItem>(item).item());
    // The list is handled as a whole, so a statement the rule may not change is passed over here.
    return decl && decl.bindings().size() >= 2 && ruleApplies(*decl);
  };
  // Nearly every list has nothing to split; it is kept without copying its items.
  if (std::ranges::none_of(node.node()->children(), splits)) return node;
  std::vector<Node*> items;
  for (CodeBlockItem item : node) {
    if (!splits(item)) {
      items.push_back(item);
      continue;
    }
    auto decl = viewOf<VariableDecl>(item.item());
    diagnose({"split this variable declaration to introduce only one variable per '" +
              std::string(decl.bindingSpecifier()->tokenText()) + "'"},
             decl);
    std::vector<Node*> declarations = splitBindings(decl);
    // A semicolon after the declaration stays after the last one.
    for (Node* declaration : declarations)
      items.push_back(
          tree().makeNode(NodeKind::CodeBlockItem,
                          {declaration, declaration == declarations.back() ? item.semicolon() : nullptr}));
  }
  return tree().makeNode(NodeKind::CodeBlockItemList, items);
}

std::vector<Node*> OneVariableDeclarationPerLine::splitBindings(VariableDecl decl) {
  std::vector<std::vector<Node*>> groups;
  std::vector<Node*> queue;
  for (PatternBinding binding : decl.bindings()) {
    queue.push_back(binding);
    if (binding.initializer()) {
      groups.push_back(std::move(queue));
      queue.clear();
    } else if (TypeAnnotation type = binding.typeAnnotation()) {
      // `var a, b: Int`: every binding waiting for this annotation gets a copy of it.
      for (Node* waiting : queue) {
        if (waiting != binding.node())
          waiting = tree().withChild(PatternBinding(waiting), PatternBinding::Slot::typeAnnotation,
                                     copyInto(tree(), type));
        groups.push_back({waiting});
      }
      queue.clear();
    }
  }
  if (!queue.empty()) groups.push_back(std::move(queue));
  return splitDeclaration(tree(), decl, static_cast<std::uint32_t>(VariableDecl::Slot::bindings),
                          NodeKind::PatternBindingList,
                          static_cast<std::uint32_t>(PatternBinding::Slot::trailingComma), groups);
}

}  // namespace tresslo::rules

TRESSLO_ENGINE_RULE(OneVariableDeclarationPerLine)
