/*
 * Finds struct initializers that only restate the memberwise initializer the compiler would
 * synthesize. The visit gathers every non-static variable declaration as a StoredProperty, in
 * member order, and works out the access level the synthesized initializer would get. Each
 * explicit initializer is then matched against that list, parameter by parameter and statement by
 * statement. Findings are reported only when every explicit initializer matches.
 */
#include "rules/UseSynthesizedInitializer.h"

#include <set>

#include "rules/EngineRules.h"
#include "rules/SyntaxHelpers.h"

namespace tresslo::rules {

using namespace syntax;

namespace {

// What the synthesized initializer takes from one stored property.
struct StoredProperty {
  // Empty when the first binding's pattern is not a plain identifier.
  std::string_view name;
  std::string type;           // empty without a type annotation
  Node* defaultValue;         // the initial value of a `var`, which becomes the parameter's default
  std::string_view access;    // the access level of the property itself (not of its setter)
};

// Reads only the first binding of the declaration. A `let` never contributes a default value, so
// its parameter must have none.
StoredProperty storedProperty(VariableDecl declaration) {
  auto binding = declaration.bindings()[0];
  auto pattern = viewOf<IdentifierPattern>(binding.pattern());
  auto annotation = binding.typeAnnotation();
  bool isVar = declaration.bindingSpecifier()->tokenText() == "var";
  auto modifier = accessLevelModifier(declaration.modifiers());
  return {pattern ? identifierName(pattern.identifier()) : std::string_view(),
          annotation ? annotation.type()->trimmedText() : std::string(),
          isVar && binding.initializer() ? binding.initializer().value().node() : nullptr,
          modifier && !modifier.detail() ? modifier.name()->tokenText() : std::string_view()};
}

// The most restrictive access among the properties decides. `private` wins at once, then
// `fileprivate`, and anything else gives `internal`. For example, `public`, `fileprivate` and
// unmarked properties give `fileprivate`.
std::string_view synthesizedAccess(const std::vector<StoredProperty>& properties) {
  std::string_view access = "internal";
  for (const auto& property : properties) {
    if (property.access == "private") return "private";
    if (property.access == "fileprivate") access = "fileprivate";
  }
  return access;
}

// Parameters are compared with properties by position. Each parameter needs no second name, its
// label equal to the property's name, and the same type text. A property without a type annotation
// never matches.
bool parametersMatch(FunctionParameterList parameters, const std::vector<StoredProperty>& properties) {
  if (parameters.size() != properties.size()) return false;
  std::uint32_t index = 0;
  for (auto parameter : parameters) {
    const StoredProperty& property = properties[index++];
    if (parameter.secondName() || property.type.empty() || identifierName(parameter.firstName()) != property.name ||
        parameter.type()->trimmedText() != property.type)
      return false;
    auto defaultValue = parameter.defaultValue();
    // A default must appear on both sides or on neither, and with the same text.
    if (bool(defaultValue) != bool(property.defaultValue)) return false;
    if (defaultValue && defaultValue.value()->trimmedText() != property.defaultValue->trimmedText()) return false;
  }
  return true;
}

// The property `self.name = name` assigns; empty for any other statement.
std::string_view assignedProperty(Node* statement) {
  if (auto expression = viewOf<ExpressionStmt>(statement)) statement = expression.expression();
  auto assignment = viewOf<InfixOperatorExpr>(statement);
  if (!assignment || !viewOf<AssignmentExpr>(assignment.operation())) return {};
  auto target = viewOf<MemberAccessExpr>(assignment.leftOperand());
  auto base = target ? viewOf<DeclReferenceExpr>(target.base()) : DeclReferenceExpr();
  auto value = viewOf<DeclReferenceExpr>(assignment.rightOperand());
  // Compound names such as `self.f(x:)` on either side are not plain assignments.
  if (!base || base.baseName()->tokenText() != "self" || !value || value.argumentNames() || target.declName().argumentNames())
    return {};
  std::string_view name = identifierName(target.declName().baseName());
  return name == identifierName(value.baseName()) ? name : std::string_view();
}

bool bodyAssignsEachPropertyOnce(CodeBlock body, const std::vector<StoredProperty>& properties) {
  // Equal counts with no duplicate names mean each property is assigned exactly once. A missing
  // body fails.
  if (!body || body.statements().size() != properties.size()) return false;
  std::set<std::string_view> assigned;
  for (auto item : body.statements()) {
    std::string_view name = assignedProperty(item.item());
    if (name.empty() || !assigned.insert(name).second) return false;
  }
  for (const auto& property : properties)
    if (!assigned.contains(property.name)) return false;
  return true;
}

}  // namespace

VisitAction UseSynthesizedInitializer::visit(StructDecl node) {
  std::vector<StoredProperty> properties;
  std::vector<InitializerDecl> initializers;
  for (auto member : node.memberBlock().members()) {
    Node* declaration = member.decl();
    if (auto variable = viewOf<VariableDecl>(declaration); variable && !hasModifier(variable.modifiers(), {"static"}))
      properties.push_back(storedProperty(variable));
    else if (auto initializer = viewOf<InitializerDecl>(declaration))
      initializers.push_back(initializer);
  }
  std::string_view access = synthesizedAccess(properties);
  std::vector<InitializerDecl> candidates;
  for (auto initializer : initializers) {
    auto modifier = accessLevelModifier(initializer.modifiers());
    // An initializer with no access modifier is `internal`, which is the same default
    // `synthesizedAccess` starts from.
    std::string_view initializerAccess = modifier ? modifier.name()->tokenText() : "internal";
    if (!initializer.optionalMark() && !initializer.signature().effectSpecifiers().throwsClause() &&
        initializer.attributes().empty() && initializerAccess == access &&
        parametersMatch(initializer.signature().parameterClause().parameters(), properties) &&
        bodyAssignsEachPropertyOnce(initializer.body(), properties))
      candidates.push_back(initializer);
  }
  // One initializer that does not match suppresses every finding for this struct.
  if (!candidates.empty() && candidates.size() == initializers.size())
    for (auto initializer : candidates)
      diagnose({"remove this explicit initializer, which is identical to the compiler-synthesized initializer"},
               initializer);
  return VisitAction::skipChildren;
}

}  // namespace tresslo::rules

TRESSLO_ENGINE_RULE(UseSynthesizedInitializer)
