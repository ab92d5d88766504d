/*
 * Removes argument labels in `case` patterns when the label repeats the name that the argument
 * binds. `visit` runs `withoutRedundantLabels` on each item of a case label and builds a new item
 * list only if some item changed. That method looks through an optional outer `let`/`var` to a
 * call on a member access such as `.value(...)`. Each argument whose label text equals its bound
 * name is rebuilt without label and colon, and their trivia moves in front of the expression.
 */
#include "rules/NoLabelsInCasePatterns.h"

#include <string>
#include <vector>

#include "rules/EngineRules.h"
#include "rules/SyntaxHelpers.h"

namespace tresslo::rules {

using namespace syntax;

namespace {

// The name an argument of an enum case pattern binds: `let name`, or a plain `name` when the whole pattern is
// bound (`case let .value(label: name)`, which would otherwise keep its label until a later run).
Token* boundName(Node* argument, bool boundOutside) {
  // `let name` inside the argument is accepted whether or not the whole pattern is bound.
  if (auto pattern = viewOf<PatternExpr>(argument)) {
    auto binding = viewOf<ValueBindingPattern>(pattern.pattern());
    // A binding around anything but a plain identifier gives no name.
    auto identifier = binding ? viewOf<IdentifierPattern>(binding.pattern()) : IdentifierPattern();
    return identifier ? identifier.identifier() : nullptr;
  }
  auto reference = viewOf<DeclReferenceExpr>(argument);
  // A bare reference counts only when the whole pattern is bound; otherwise `label: name` matches
  // against an existing value and binds nothing. A reference with argument names is not a plain
  // name either.
  if (!boundOutside || !reference || reference.argumentNames()) return nullptr;
  Token* name = reference.baseName();
  // Only an identifier token counts as a bound name.
  return name && name->tokenKind() == TokenKind::identifier ? name : nullptr;
}

}  // namespace

Node* NoLabelsInCasePatterns::withoutRedundantLabels(SwitchCaseItem item) {
  Node* pattern = item.pattern();
  auto binding = viewOf<ValueBindingPattern>(pattern);
  // The outer binding is looked through, and its presence is what lets `boundName` accept bare
  // names.
  if (binding) pattern = binding.pattern();
  auto expression = viewOf<ExpressionPattern>(pattern);
  auto call = expression ? viewOf<FunctionCallExpr>(expression.expression()) : FunctionCallExpr();
  // Only a call on a member access is treated as an enum case pattern; any other item is returned
  // unchanged.
  if (!call || !viewOf<MemberAccessExpr>(call.calledExpression())) return item;

  LabeledExprList arguments = call.arguments();
  // The copy lets changed arguments be swapped in place while the unchanged ones keep their nodes.
  std::vector<Node*> rewritten(arguments->children().begin(), arguments->children().end());
  bool changed = false;
  for (auto& node : rewritten) {
    LabeledExpr argument(node);
    Token* label = argument.label();
    Token* colon = argument.colon();
    Token* name = boundName(argument.expression(), binding);
    // `label: let label` matches and is rewritten to `let label`; `label: let other` differs and
    // is kept.
    if (!label || !colon || !name || label->tokenText() != name->tokenText()) continue;
    diagnose({"remove the label '" + std::string(label->tokenText()) + "' from this 'case' pattern"},
             argument);
    // The label's leading trivia, and any comment around the colon, go in front of the binding.
    std::string leading(label->leadingTrivia().text());
    // Trivia between label, colon and expression is kept only when it holds a comment, so `label:
    // let x` loses the plain spaces after the colon.
    if (!commentsIn({label->trailingTrivia(), colon->leadingTrivia(), colon->trailingTrivia()}).empty()) {
      leading.append(label->trailingTrivia().text())
          .append(colon->leadingTrivia().text())
          .append(colon->trailingTrivia().text());
    }
    Token* first = argument.expression()->firstPresentToken();
    leading.append(first->leadingTrivia().text());
    // The null label and colon slots leave only the expression and the trailing comma.
    node = tree().makeNode(NodeKind::LabeledExpr,
                           {nullptr, nullptr, withLeadingTrivia(tree(), argument.expression(), leading),
                            argument.trailingComma()});
    changed = true;
  }
  if (!changed) return item;
  // Replaces the argument list wherever it sits under the item's binding and expression pattern.
  return withDescendantReplaced(tree(), item, arguments,
                                tree().makeNode(NodeKind::LabeledExprList, rewritten));
}

Node* NoLabelsInCasePatterns::visit(SwitchCaseLabel node) {
  SwitchCaseItemList items = node.caseItems();
  std::vector<Node*> rewritten;
  bool changed = false;
  for (SwitchCaseItem item : items) {
    rewritten.push_back(withoutRedundantLabels(item));
    // A pointer comparison is enough, because `withoutRedundantLabels` returns the item's own node
    // when nothing changed.
    changed |= rewritten.back() != item.node();
  }
  if (!changed) return node;
  return tree().withChild(node, SwitchCaseLabel::Slot::caseItems,
                          tree().makeNode(NodeKind::SwitchCaseItemList, rewritten));
}

}  // namespace tresslo::rules

TRESSLO_ENGINE_RULE(NoLabelsInCasePatterns)
