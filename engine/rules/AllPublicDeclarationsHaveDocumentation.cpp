/*
 * Lint rule asking for a documentation comment on public declarations. Each visit passes a
 * declaration, its modifiers and a display name to check. check reports when the declaration is
 * public, is not an override, and has no documentation comment in the leading trivia of its first
 * token. Type declarations continue into their members; every other visit skips its children.
 */
#include "rules/AllPublicDeclarationsHaveDocumentation.h"

#include "rules/DocumentationCommentText.h"
#include "rules/EngineRules.h"
#include "rules/SyntaxHelpers.h"

namespace tresslo::rules {

using namespace syntax;

void AllPublicDeclarationsHaveDocumentation::check(Node* declaration, DeclModifierList modifiers,
                                                   std::string_view name) {
  // A declaration marked both public and override is never reported.
  if (!hasModifier(modifiers, {"public"}) || hasModifier(modifiers, {"override"})) return;
  // Only the first token's leading trivia is read, so comments further inside the declaration do
  // not count.
  if (DocumentationCommentText::extractedFrom(declaration->firstToken()->leadingTrivia())) return;
  diagnose({"add a documentation comment for '" + std::string(name) + "'"}, declaration);
}

template <class TypeDecl>
VisitAction AllPublicDeclarationsHaveDocumentation::checkType(TypeDecl node) {
  check(node, node.modifiers(), node.name()->tokenText());
  return VisitAction::visitChildren;
}

VisitAction AllPublicDeclarationsHaveDocumentation::visit(FunctionDecl node) {
  check(node, node.modifiers(), fullFunctionName(node));
  // Skipping children keeps declarations nested under this node from being visited by this rule.
  return VisitAction::skipChildren;
}

VisitAction AllPublicDeclarationsHaveDocumentation::visit(InitializerDecl node) {
  check(node, node.modifiers(), "init");
  return VisitAction::skipChildren;
}

VisitAction AllPublicDeclarationsHaveDocumentation::visit(DeinitializerDecl node) {
  check(node, node.modifiers(), "deinit");
  return VisitAction::skipChildren;
}

VisitAction AllPublicDeclarationsHaveDocumentation::visit(SubscriptDecl node) {
  check(node, node.modifiers(), "subscript");
  return VisitAction::skipChildren;
}

VisitAction AllPublicDeclarationsHaveDocumentation::visit(VariableDecl node) {
  // Only a single plainly named binding has a name to report.
  auto bindings = node.bindings();
  // `public let a = 1, b = 2` is not checked, nor is a tuple pattern such as `public let (x, y) =
  // p`, which has one binding but no identifier pattern.
  if (bindings.size() != 1) return VisitAction::skipChildren;
  if (auto pattern = viewOf<IdentifierPattern>(bindings[0].pattern()))
    check(node, node.modifiers(), pattern.identifier()->tokenText());
  return VisitAction::skipChildren;
}

VisitAction AllPublicDeclarationsHaveDocumentation::visit(ClassDecl node) { return checkType(node); }
VisitAction AllPublicDeclarationsHaveDocumentation::visit(StructDecl node) { return checkType(node); }
VisitAction AllPublicDeclarationsHaveDocumentation::visit(EnumDecl node) { return checkType(node); }
VisitAction AllPublicDeclarationsHaveDocumentation::visit(ActorDecl node) { return checkType(node); }
VisitAction AllPublicDeclarationsHaveDocumentation::visit(ProtocolDecl node) { return checkType(node); }

VisitAction AllPublicDeclarationsHaveDocumentation::visit(TypeAliasDecl node) {
  check(node, node.modifiers(), node.name()->tokenText());
  return VisitAction::skipChildren;
}

}  // namespace tresslo::rules

TRESSLO_ENGINE_RULE(AllPublicDeclarationsHaveDocumentation)
