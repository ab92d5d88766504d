/*
 * Reports playground literal macros written with exactly the argument labels a playground uses,
 * and never rewrites them. The `literals` table maps each macro name to its label sequence and
 * message. `visit` looks up the name, `hasLabels` compares the labels position by position, and
 * the walk always continues into children.
 */
#include "rules/NoPlaygroundLiterals.h"

#include <algorithm>
#include <span>

#include "rules/EngineRules.h"

namespace tresslo::rules {

using namespace syntax;

namespace {

// Labels are compared by position, so this order must match the written call.
constexpr std::string_view colorLabels[] = {"red", "green", "blue", "alpha"};
constexpr std::string_view resourceLabels[] = {"resourceName"};

// A literal is reported only in the exact form a playground writes.
struct Literal {
  std::string_view macro;
  std::span<const std::string_view> labels;
  std::string_view message;
};

// Lookup uses the exact macro name without the `#`, while each message shows the `#` form.
constexpr Literal literals[] = {
    {"colorLiteral", colorLabels, "replace '#colorLiteral' with a call to an initializer on 'NSColor' or 'UIColor'"},
    {"fileLiteral", resourceLabels,
     "replace '#fileLiteral' with a call to a method such as 'Bundle.url(forResource:withExtension:)'"},
    {"imageLiteral", resourceLabels,
     "replace '#imageLiteral' with a call to an initializer on 'NSImage' or 'UIImage'"}};

bool hasLabels(LabeledExprList arguments, std::span<const std::string_view> labels) {
  // `#colorLiteral(red: 1, green: 0, blue: 0)` has three arguments against four labels, so it is
  // not reported.
  if (arguments.size() != labels.size()) return false;
  std::uint32_t index = 0;
  for (auto argument : arguments) {
    Token* label = argument.label();
    if (!label || label->tokenText() != labels[index++]) return false;
  }
  return true;
}

}  // namespace

VisitAction NoPlaygroundLiterals::visit(MacroExpansionExpr node) {
  std::string_view macro = node.macroName()->tokenText();
  auto literal = std::ranges::find(literals, macro, &Literal::macro);
  // An unknown macro, or a known one with other labels, is passed over without a report.
  if (literal != std::end(literals) && hasLabels(node.arguments(), literal->labels))
    diagnose({std::string(literal->message)}, node);
  return VisitAction::visitChildren;
}

}  // namespace tresslo::rules

TRESSLO_ENGINE_RULE(NoPlaygroundLiterals)
