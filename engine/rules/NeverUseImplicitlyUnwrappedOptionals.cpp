/*
 * Lint rule that reports variables typed `T!`, after recording the file's XCTest import state at
 * the root for the test exemption.
 */
#include "rules/NeverUseImplicitlyUnwrappedOptionals.h"

#include <algorithm>

#include "rules/EngineRules.h"
#include "rules/SyntaxHelpers.h"

namespace tresslo::rules {

using namespace syntax;

VisitAction NeverUseImplicitlyUnwrappedOptionals::visit(SourceFile node) {
  setImportsXCTest(context, node);
  return VisitAction::visitChildren;
}

VisitAction NeverUseImplicitlyUnwrappedOptionals::visit(VariableDecl node) {
  if (isSilencedForTests(context, node)) return VisitAction::visitChildren;
  // A variable with an attribute named `IBOutlet` is exempt as a whole.
  for (Node* attribute : node.attributes()->children())
    if (attributeName(viewOf<Attribute>(attribute)) == "IBOutlet") return VisitAction::visitChildren;
  // Each binding is checked on its own. `var a: Int!` reports "use 'Int' or 'Int?' instead of
  // 'Int!'", anchored at the type.
  for (auto binding : node.bindings()) {
    auto type = viewOf<ImplicitlyUnwrappedOptionalType>(binding.typeAnnotation().type());
    if (!type) continue;
    std::string wrapped = type.wrappedType()->trimmedText();
    diagnose({"use '" + wrapped + "' or '" + wrapped + "?' instead of '" + wrapped + "!'"}, type);
  }
  return VisitAction::visitChildren;
}

}  // namespace tresslo::rules

TRESSLO_ENGINE_RULE(NeverUseImplicitlyUnwrappedOptionals)
