/*
 * Lints declared names against lowerCamelCase. The visits for variables, optional bindings,
 * closure signatures, functions and enum cases each pass name tokens to check. check reports a
 * name that starts with an ASCII uppercase letter, or that has an underscore after its first
 * character. The SourceFile visit stores in the shared context whether the file imports XCTest,
 * and isTestCaseMethod reads that state later to let test methods keep underscores. Variable and
 * function declarations marked `override` are not checked.
 */
#include "rules/AlwaysUseLowerCamelCase.h"

#include "rules/EngineRules.h"
#include "rules/SyntaxHelpers.h"

namespace tresslo::rules {

using namespace syntax;

namespace {

// Maps the binding keyword to the word used in the message; a missing specifier or any other
// keyword gives "identifier".
std::string_view bindingDescription(Token* specifier) {
  std::string_view keyword = specifier ? specifier->tokenText() : std::string_view();
  if (keyword == "var") return "variable";
  if (keyword == "let") return "constant";
  return "identifier";
}

// Calls `found` with every name a pattern binds (`let (a, b)` binds two).
template <class Found>
void forEachBoundName(Node* pattern, Found found) {
  if (!pattern) return;
  // An identifier pattern binds just its one name; tuple and other patterns are searched through
  // their non-token children recursively.
  if (auto identifier = viewOf<IdentifierPattern>(pattern)) return found(identifier.identifier());
  for (Node* child : pattern->children())
    if (child && !asToken(child)) forEachBoundName(child, found);
}

// The declaration whose member list holds the node, looking through `#if` clauses.
Node* enclosingDeclaration(Node* node) {
  // Climbs past member lists and `#if` clauses only; any other ancestor ends the search with null,
  // so a function declared inside a body is not taken as a class member.
  for (Node* parent = node->parent(); parent; parent = parent->parent()) {
    switch (parent->kind()) {
      case NodeKind::MemberBlock:
        return parent->parent();
      case NodeKind::MemberBlockItem:
      case NodeKind::MemberBlockItemList:
      case NodeKind::IfConfigClause:
      case NodeKind::IfConfigClauseList:
      case NodeKind::IfConfigDecl:
        continue;
      default:
        return nullptr;
    }
  }
  return nullptr;
}

bool returnsVoid(FunctionSignature signature) {
  auto clause = signature.returnClause();
  // No return clause means Void. Otherwise only the spellings `Void` and `()` count, compared on
  // trimmed text, so an alias of Void does not.
  if (!clause) return true;
  std::string type = clause.type()->trimmedText();
  return type == "Void" || type == "()";
}

}  // namespace

void AlwaysUseLowerCamelCase::check(Token* nameToken, std::string_view description, bool allowUnderscores) {
  // Tokens of other kinds, and names isPlainIdentifierName rejects, are not checked.
  if (!nameToken || nameToken->tokenKind() != TokenKind::identifier) return;
  std::string_view name = identifierName(nameToken);
  if (!isPlainIdentifierName(name)) return;
  // Only ASCII A to Z counts as uppercase.
  bool startsUppercase = name.front() >= 'A' && name.front() <= 'Z';
  // A single leading underscore is accepted.
  bool hasInnerUnderscore = !allowUnderscores && name.substr(1).find('_') != std::string_view::npos;
  if (startsUppercase || hasInnerUnderscore)
    diagnose({"rename the " + std::string(description) + " '" + std::string(name) + "' using lowerCamelCase"},
             nameToken);
}

bool AlwaysUseLowerCamelCase::isTestCaseMethod(FunctionDecl function) const {
  // All five conditions must hold: the file imports XCTest, the function is a class member, its
  // name starts with "test", it takes no parameters and it returns Void. For example, `func
  // test_empty()` in such a class may keep its underscore.
  return context.importsXCTest == XCTestImportState::importsXCTest &&
         viewOf<ClassDecl>(enclosingDeclaration(function)) && function.name()->tokenText().starts_with("test") &&
         function.signature().parameterClause().parameters().empty() && returnsVoid(function.signature());
}

VisitAction AlwaysUseLowerCamelCase::visit(SourceFile node) {
  // The file is visited before its declarations, so this state is in place when isTestCaseMethod
  // reads it.
  setImportsXCTest(context, node);
  return VisitAction::visitChildren;
}

VisitAction AlwaysUseLowerCamelCase::visit(VariableDecl node) {
  if (hasModifier(node.modifiers(), {"override"})) return VisitAction::visitChildren;
  std::string_view description = bindingDescription(node.bindingSpecifier());
  // Every binding of `var a = 1, b = 2`, and each name inside a tuple pattern, is checked with the
  // same description.
  for (auto binding : node.bindings())
    forEachBoundName(binding.pattern(), [&](Token* name) { check(name, description); });
  return VisitAction::visitChildren;
}

VisitAction AlwaysUseLowerCamelCase::visit(OptionalBindingCondition node) {
  // Only a lone identifier pattern is checked, as in `if let Foo = x`; other condition patterns
  // are not.
  if (auto pattern = viewOf<IdentifierPattern>(node.pattern()))
    check(pattern.identifier(), bindingDescription(node.bindingSpecifier()));
  return VisitAction::visitChildren;
}

VisitAction AlwaysUseLowerCamelCase::visit(ClosureSignature node) {
  Node* parameters = node.parameterClause();
  // Shorthand parameters `{ a, b in }` have one name each, while a parenthesized clause may have a
  // label and a second name, and both are checked.
  if (auto shorthand = viewOf<ClosureShorthandParameterList>(parameters)) {
    for (auto parameter : shorthand) check(parameter.name(), "closure parameter");
  } else if (auto clause = viewOf<ClosureParameterClause>(parameters)) {
    for (auto parameter : clause.parameters()) {
      check(parameter.firstName(), "closure parameter");
      check(parameter.secondName(), "closure parameter");
    }
  }
  return VisitAction::visitChildren;
}

VisitAction AlwaysUseLowerCamelCase::visit(FunctionDecl node) {
  if (hasModifier(node.modifiers(), {"override"})) return VisitAction::visitChildren;
  // Underscores are allowed only in the function's own name, and only for test functions; its
  // argument labels and parameter names are still checked strictly.
  check(node.name(), "function", isTestFunction(node) || isTestCaseMethod(node));
  for (auto parameter : node.signature().parameterClause().parameters()) {
    check(parameter.firstName(), "argument label");
    check(parameter.secondName(), "function parameter");
  }
  return VisitAction::visitChildren;
}

VisitAction AlwaysUseLowerCamelCase::visit(EnumCaseElement node) {
  check(node.name(), "enum case");
  // The children of an enum case, such as its associated values, are not visited by this rule.
  return VisitAction::skipChildren;
}

}  // namespace tresslo::rules

TRESSLO_ENGINE_RULE(AlwaysUseLowerCamelCase)
