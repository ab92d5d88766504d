#include "rules/AvoidRetroactiveConformances.h"

#include "rules/EngineRules.h"
#include "rules/SyntaxHelpers.h"

namespace tresslo::rules {

using namespace syntax;

VisitAction AvoidRetroactiveConformances::visit(ExtensionDecl node) {
  // Only the conformances matter; the attributes of the members are none of this rule's business.
  if (auto clause = node.inheritanceClause()) walk(clause);
  return VisitAction::skipChildren;
}

VisitAction AvoidRetroactiveConformances::visit(Attribute node) {
  if (attributeName(node) == "retroactive") diagnose({"do not declare retroactive conformances"}, node);
  return VisitAction::skipChildren;
}

}  // namespace tresslo::rules

TRESSLO_ENGINE_RULE(AvoidRetroactiveConformances)
