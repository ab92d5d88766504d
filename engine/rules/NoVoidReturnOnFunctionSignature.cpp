#include "rules/NoVoidReturnOnFunctionSignature.h"

#include "rules/EngineRules.h"
#include "rules/SyntaxHelpers.h"

namespace tresslo::rules {

using namespace syntax;

namespace {

// "Void" or "()" when the type is one of those spellings of the empty tuple, else empty.
std::string_view voidSpelling(Node* type) {
  if (auto identifier = viewOf<IdentifierType>(type))
    return identifier.name()->tokenText() == "Void" && !identifier.genericArgumentClause() ? "Void" : "";
  if (auto tuple = viewOf<TupleType>(type)) return tuple.elements().empty() ? "()" : "";
  return "";
}

}  // namespace

Node* NoVoidReturnOnFunctionSignature::visit(FunctionSignature node) {
  ReturnClause returnClause = node.returnClause();
  if (!returnClause) return node;
  std::string_view spelling = voidSpelling(returnClause.type());
  if (spelling.empty()) return node;
  diagnose({"remove the explicit return type '" + std::string(spelling) + "' from this function"},
           returnClause.type());
  // Comments inside the clause stay, after the token that now ends the signature.
  Node* rewritten = tree().withChild(node, FunctionSignature::Slot::returnClause, nullptr);
  std::string kept = commentsOf(triviaOf(returnClause));
  if (kept.empty()) return rewritten;
  std::string_view trailing = rewritten->lastToken()->trailingTrivia().text();
  if (!trailing.empty()) kept.erase(0, kept.find_first_not_of(" \t"));
  return withTrailingTrivia(tree(), rewritten, std::string(trailing) + kept);
}

}  // namespace tresslo::rules

TRESSLO_ENGINE_RULE(NoVoidReturnOnFunctionSignature)
