/*
 * Finds functions in one scope that take a single closure parameter and share both a name and
 * static-ness, since a call with a trailing closure cannot pick between them. The source file,
 * each code block and each member list are passed to checkScope. checkScope groups such functions
 * and reports the first of each group of two or more, with a note at each later one.
 */
#include "rules/AmbiguousTrailingClosureOverload.h"

#include <map>
#include <utility>
#include <vector>

#include "rules/EngineRules.h"
#include "rules/SyntaxHelpers.h"

namespace tresslo::rules {

using namespace syntax;

namespace {

bool isFunctionType(Node* type) {
  // `@escaping () -> Void` is as much a closure parameter as `() -> Void`.
  if (auto attributed = viewOf<AttributedType>(type)) type = attributed.baseType();
  return viewOf<FunctionType>(type);
}

bool takesOneClosure(FunctionDecl function) {
  auto parameters = function.signature().parameterClause().parameters();
  // Exactly one parameter, whose type is a function type after any attribute; `f(a: Int, b: () ->
  // Void)` does not count.
  return parameters.size() == 1 && isFunctionType(parameters[0].type());
}

}  // namespace

VisitAction AmbiguousTrailingClosureOverload::visit(SourceFile node) {
  checkScope(node.statements());
  return VisitAction::visitChildren;
}

VisitAction AmbiguousTrailingClosureOverload::visit(CodeBlock node) {
  checkScope(node.statements());
  return VisitAction::visitChildren;
}

VisitAction AmbiguousTrailingClosureOverload::visit(MemberBlockItemList node) {
  checkScope(node);
  return VisitAction::visitChildren;
}

void AmbiguousTrailingClosureOverload::checkScope(Node* items) {
  // Groups keyed by (is static, name), reported in the source order of their first function.
  std::map<std::pair<bool, std::string_view>, std::size_t> groupOf;
  std::vector<std::vector<FunctionDecl>> groups;
  for (Node* item : items->children()) {
    // Items whose declaration is not a function, such as plain statements, are skipped.
    auto function = viewOf<FunctionDecl>(item->child(0));
    if (!function || !takesOneClosure(function)) continue;
    // `static` and `class` both count as static, so a static and an instance function of one name
    // are never grouped together.
    bool isStatic = hasModifier(function.modifiers(), {"static", "class"});
    // try_emplace keeps the first index stored for a key, so `groups` grows in the order each key
    // is first seen.
    auto [entry, isNew] = groupOf.try_emplace({isStatic, function.name()->tokenText()}, groups.size());
    if (isNew) groups.emplace_back();
    groups[entry->second].push_back(function);
  }
  for (const auto& functions : groups) {
    // A lone function is not ambiguous.
    if (functions.size() < 2) continue;
    std::vector<Finding::Note> notes;
    for (std::size_t index = 1; index < functions.size(); ++index)
      notes.push_back({{"ambiguous overload '" + fullFunctionName(functions[index]) + "' is here"},
                       context.location(functions[index].name()->positionAfterSkippingLeadingTrivia())});
    diagnose({"rename '" + fullFunctionName(functions[0]) +
              "' so it is no longer ambiguous when called with a trailing closure"},
             functions[0].name(), FindingAnchor::start(), std::move(notes));
  }
}

}  // namespace tresslo::rules

TRESSLO_ENGINE_RULE(AmbiguousTrailingClosureOverload)
