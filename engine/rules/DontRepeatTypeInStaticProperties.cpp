/*
 * Flags `static` and `class` properties whose name ends with the tail of the enclosing type's name
 * when the property has that type, as `UIColor.redColor` does. visit finds the enclosing type
 * through the parent chain and reduces its name with repeatedSuffix. It then compares each
 * binding's written or called type, and its bound name, against them. The rule only reports, one
 * finding per matching binding, and always visits the children.
 */
#include "rules/DontRepeatTypeInStaticProperties.h"

#include "rules/EngineRules.h"
#include "rules/SyntaxHelpers.h"

namespace tresslo::rules {

using namespace syntax;

namespace {

bool isUppercase(char c) { return c >= 'A' && c <= 'Z'; }
bool isLowercase(char c) { return c >= 'a' && c <= 'z'; }

// The name of the type whose member list directly holds the declaration; empty when there is none.
std::string enclosingTypeName(VariableDecl declaration) {
  // Only the chain declaration, member item, member list, MemberBlock, type declaration yields a
  // name; a local or top-level variable, or any other parent shape, gives the empty string.
  Node* item = declaration->parent();
  Node* list = item ? item->parent() : nullptr;
  Node* block = list ? list->parent() : nullptr;
  Node* type = block && block->kind() == NodeKind::MemberBlock ? block->parent() : nullptr;
  if (!type) return {};
  switch (type->kind()) {
    case NodeKind::ActorDecl: return std::string(ActorDecl(type).name()->tokenText());
    case NodeKind::ClassDecl: return std::string(ClassDecl(type).name()->tokenText());
    case NodeKind::EnumDecl: return std::string(EnumDecl(type).name()->tokenText());
    case NodeKind::StructDecl: return std::string(StructDecl(type).name()->tokenText());
    case NodeKind::ProtocolDecl: return std::string(ProtocolDecl(type).name()->tokenText());
    // An extension uses its extended type as written, so `extension Foo.Bar` gives "Foo.Bar"
    // rather than a single name.
    case NodeKind::ExtensionDecl: return ExtensionDecl(type).extendedType()->trimmedText();
    default: return {};
  }
}

// The variable's type as written, or the type its initializer calls (`Color(...)`, `Color.init(...)`).
std::string variableType(PatternBinding binding) {
  if (auto annotation = binding.typeAnnotation()) return annotation.type()->trimmedText();
  // Without an annotation, only an initializer that is a function call gives a type; literals and
  // other expressions give empty, and the binding is skipped.
  auto call = viewOf<FunctionCallExpr>(binding.initializer().value());
  if (!call) return {};
  // `Color.init(...)` yields its base "Color"; any other call yields the called expression's text,
  // such as "Color" for `Color(...)`.
  if (auto member = viewOf<MemberAccessExpr>(call.calledExpression());
      member && member.base() && member.declName().baseName()->tokenText() == "init")
    return member.base()->trimmedText();
  return call.calledExpression()->trimmedText();
}

// The part of a type name a property name would repeat: "UIColor" gives "Color", "URLSession" "Session".
std::string_view repeatedSuffix(std::string_view typeName) {
  // A qualified name keeps its last component: "UIKit.UIColor" becomes "UIColor".
  if (auto dot = typeName.rfind('.'); dot != std::string_view::npos) typeName.remove_prefix(dot + 1);
  std::size_t run = 0;
  while (run < typeName.size() && isUppercase(typeName[run])) ++run;
  // A leading run of several capitals followed by a lowercase letter is an acronym whose last
  // capital starts the next word. For "UIColor" the run is 3 and 'o' is lowercase, so 2 characters
  // are removed, giving "Color". "URL" (run equals size) and "Color" (run 1) stay whole.
  if (run > 1 && run < typeName.size() && isLowercase(typeName[run])) typeName.remove_prefix(run - 1);
  return typeName;
}

}  // namespace

VisitAction DontRepeatTypeInStaticProperties::visit(VariableDecl node) {
  if (!hasModifier(node.modifiers(), {"static", "class"})) return VisitAction::visitChildren;
  std::string typeName = enclosingTypeName(node);
  if (typeName.empty()) return VisitAction::visitChildren;
  std::string_view suffix = repeatedSuffix(typeName);
  for (auto binding : node.bindings()) {
    std::string type = variableType(binding);
    // The type matches when it ends with the full enclosing name, so "Foo.Color" matches "Color",
    // or when it is "Self".
    if (type.empty() || (!type.ends_with(typeName) && type != "Self")) continue;
    auto pattern = viewOf<IdentifierPattern>(binding.pattern());
    // Patterns other than a plain identifier give an empty name and produce no finding.
    std::string_view name = pattern ? identifierName(pattern.identifier()) : std::string_view();
    // Example: `static let redColor: UIColor` inside `UIColor` has suffix "Color", and "redColor"
    // ends with it, so a finding is reported on the whole declaration.
    if (!name.empty() && name.ends_with(suffix))
      diagnose({"remove the suffix '" + std::string(suffix) + "' from the name of the variable '" + std::string(name) +
                "'"},
               node);
  }
  return VisitAction::visitChildren;
}

}  // namespace tresslo::rules

TRESSLO_ENGINE_RULE(DontRepeatTypeInStaticProperties)
