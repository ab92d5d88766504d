/*
 * Checks a function's or initializer's documentation comment against its signature. The throws and
 * returns sections must agree with the signature, and the parameter section's layout must suit the
 * parameter count. Names are compared only when the layout is acceptable. Comments that document
 * no parameter are not checked.
 */
#include "rules/ValidateDocumentationComments.h"

#include "rules/DocumentationComment.h"
#include "rules/EngineRules.h"
#include "rules/SyntaxHelpers.h"

namespace tresslo::rules {

using namespace syntax;

namespace {

using Layout = DocumentationComment::ParameterLayout;

constexpr std::string_view useSingular =
    "replace the plural 'Parameters:' section with a singular inline 'Parameter' section";
constexpr std::string_view usePlural =
    "replace the singular inline 'Parameter' section with a plural 'Parameters:' section that has the "
    "parameters nested inside it";

// The finding a layout earns for a parameter count, or nothing when the names are to be checked.
std::optional<std::string_view> layoutFinding(Layout layout, std::uint32_t count) {
  // With zero parameters no layout finding is given, so the name check runs and reports the
  // mismatch. One parameter requires the separated layout; two or more require the outline layout.
  // For example, three parameters written as separate sections earn usePlural.
  if (count == 0) return std::nullopt;
  if (count == 1) return layout == Layout::separated ? std::nullopt : std::optional(useSingular);
  return layout == Layout::outline ? std::nullopt : std::optional(usePlural);
}

// Each parameter's name inside the function: its second name when it has one.
bool namesMatch(FunctionParameterList parameters,
                const std::vector<DocumentationComment::Parameter>& documented) {
  // Names are compared by position, so the same names in a different order also fail.
  if (parameters.size() != documented.size()) return false;
  std::uint32_t index = 0;
  for (auto parameter : parameters) {
    Token* name = parameter.secondName() ? parameter.secondName() : parameter.firstName();
    if (identifierName(name) != documented[index++].name) return false;
  }
  return true;
}

}  // namespace

void ValidateDocumentationComments::check(Node* declaration, FunctionSignature signature,
                                          const std::string& name, bool returnsValue) {
  auto comment = DocumentationComment::extractedFrom(*declaration);
  if (!comment || comment->parameters.empty()) return;

  auto throwsClause =
      signature.effectSpecifiers() ? signature.effectSpecifiers().throwsClause() : ThrowsClause();
  Token* throwsKeyword = throwsClause ? throwsClause.throwsSpecifier() : nullptr;
  if (!throwsKeyword) {
    if (comment->throws)
      diagnose({"remove the 'Throws:' sections of '" + name + "'; it does not throw any errors"},
               declaration);
  } else if (throwsKeyword->tokenText() == "throws" && !comment->throws) {
    diagnose({"add a 'Throws:' section to document the errors thrown by '" + name + "'"}, throwsKeyword);
  }

  if (returnsValue) {
    auto returnClause = signature.returnClause();
    if (!returnClause && comment->returns) {
      diagnose({"remove the 'Returns:' section of '" + name + "'; it does not return a value"}, declaration);
    } else if (returnClause && !comment->returns && returnClause.type()->trimmedText() != "Never") {
      diagnose({"add a 'Returns:' section to document the return value of '" + name + "'"}, returnClause);
    }
  }

  auto parameters = signature.parameterClause().parameters();
  // A layout finding takes the place of the name check, so at most one parameter finding is
  // reported.
  if (auto finding = layoutFinding(*comment->parameterLayout, parameters.size())) {
    diagnose({std::string(*finding)}, declaration);
  } else if (!namesMatch(parameters, comment->parameters)) {
    diagnose({"change the parameters of the documentation of '" + name + "' to match its parameters"},
             declaration);
  }
}

VisitAction ValidateDocumentationComments::visit(FunctionDecl node) {
  check(node, node.signature(), std::string(node.name()->tokenText()), true);
  return VisitAction::skipChildren;
}

VisitAction ValidateDocumentationComments::visit(InitializerDecl node) {
  check(node, node.signature(), "init", false);
  return VisitAction::skipChildren;
}

}  // namespace tresslo::rules

TRESSLO_ENGINE_RULE(ValidateDocumentationComments)
