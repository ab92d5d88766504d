#include "rules/NoLeadingUnderscores.h"

#include "rules/EngineRules.h"
#include "rules/SyntaxHelpers.h"

namespace tresslo::rules {

using namespace syntax;

VisitAction NoLeadingUnderscores::check(Token* nameToken) {
  // A lone `_` is a wildcard, not a name; operators (functions such as `_ ~> _`) have no underscore to remove.
  if (!nameToken || nameToken->tokenKind() != TokenKind::identifier) return VisitAction::visitChildren;
  std::string_view name = identifierName(nameToken);
  if (name.starts_with('_'))
    diagnose({"remove the leading '_' from the name '" + std::string(name) + "'"}, nameToken);
  return VisitAction::visitChildren;
}

}  // namespace tresslo::rules

TRESSLO_ENGINE_RULE(NoLeadingUnderscores)
