// Layout of switch statements and expressions: the braces, each case with its label and body, and `#if`
// blocks among the cases.

#include "prettyprint/SwitchLayout.h"
#include "prettyprint/LayoutTokenShorthand.h"

namespace tresslo {

using namespace layout;

// The braces of a switch open no scope of their own: each case indents its body, and with
// indentSwitchCaseLabels also its label.
syntax::VisitAction SwitchLayout::visit(syntax::SwitchExpr node) {
  writer_.queueBefore(node.switchKeyword(), {open()});
  writer_.queueAfter(node.switchKeyword(), {space()});
  writer_.queueBefore(node.leftBrace(), {lineBreak(BreakKind::reset())});
  writer_.queueAfter(node.leftBrace(), {close()});

  // `#if` among the cases must start a line, as case labels do: after a body on its label's line it would
  // read as a postfix `#if` of the body's last expression.
  syntax::SwitchCaseList cases = node.cases();
  for (std::uint32_t index = 0; index < cases.size(); ++index) {
    auto block = syntax::viewOf<syntax::IfConfigDecl>(cases[index]);
    if (!block) continue;
    if (config_.indentSwitchCaseLabels) {
      writer_.queueBefore(block->firstToken(), {lineBreak(BreakKind::open(), NewlineBehavior::soft())});
      writer_.queueAfter(block->lastToken(), {lineBreak(BreakKind::close(), 0)});
    } else {
      writer_.queueBefore(block->firstPresentToken(),
                          {lineBreak(BreakKind::same(), NewlineBehavior::soft())});
    }
  }

  bool empty = LayoutContext::bracesAreEmpty(node.rightBrace(), cases.empty());
  writer_.queueBefore(
      node.rightBrace(),
      {lineBreak(BreakKind::same(), 0, empty ? NewlineBehavior::elective() : NewlineBehavior::soft())});
  return visitChildren;
}

syntax::VisitAction SwitchLayout::visit(syntax::SwitchCase node) {
  // The body's scope opens after the label, or after `@unknown` when the label is missing from the source.
  syntax::Attribute attribute = node.attribute();
  syntax::Token* labelEnd = node.label()->lastPresentToken();
  if (!labelEnd && attribute) labelEnd = attribute->lastPresentToken();
  if (!labelEnd) return visitChildren;

  bool indentLabel = config_.indentSwitchCaseLabels;
  // Every case label starts a line: a case's body may share its label's line, and with a following label
  // on that line the code would no longer parse.
  writer_.queueBefore(node->firstPresentToken(),
                      {indentLabel ? lineBreak(BreakKind::open(), NewlineBehavior::soft())
                                   : lineBreak(BreakKind::same(), NewlineBehavior::soft())});
  if (attribute) writer_.queueAfter(attribute->lastPresentToken(), {space()});
  writer_.queueAfter(labelEnd, {lineBreak(BreakKind::reset(), 0), lineBreak(BreakKind::open()), open()});

  // A case without statements closes before the next token, so that comments inside the empty case stay in
  // its scope.
  bool hasStatements = node->lastPresentToken() != labelEnd;
  auto queueClosing = [&](LayoutTokens tokens) {
    if (hasStatements) {
      writer_.queueAfter(node->lastToken(), tokens);
    } else {
      writer_.queueBefore(labelEnd->nextToken(), tokens);
    }
  };
  if (indentLabel) {
    queueClosing({lineBreak(BreakKind::close(), 0), close(), lineBreak(BreakKind::close(), 0)});
  } else {
    queueClosing({lineBreak(BreakKind::close(), 0), close()});
  }
  return visitChildren;
}

syntax::VisitAction SwitchLayout::visit(syntax::SwitchCaseLabel node) {
  writer_.queueBefore(node.caseKeyword(), {open()});
  writer_.queueAfter(node.caseKeyword(), {space()});

  syntax::SwitchCaseItemList items = node.caseItems();
  for (std::uint32_t index = 0; index < items.size(); ++index) {
    syntax::SwitchCaseItem item = items[index];
    writer_.queueBefore(item->firstToken(), {open()});
    syntax::Token* comma = item.trailingComma();
    if (!comma) {
      writer_.queueAfter(item->lastToken(), {close()});
      continue;
    }
    // An item followed by one with a `where` clause must end its line, or the clause reads as applying to
    // both.
    syntax::SwitchCaseItem next = index + 1 < items.size() ? items[index + 1] : syntax::SwitchCaseItem();
    bool nextStartsLine = !item.whereClause() && next && next.whereClause();
    writer_.queueAfter(
        comma, {close(), lineBreak(BreakKind::continue_(),
                                   nextStartsLine ? NewlineBehavior::soft() : NewlineBehavior::elective())});
  }

  writer_.queueAfter(node.colon(), {close()});
  context_.closingDelimiterTokens.insert(node.colon());
  return visitChildren;
}

}  // namespace tresslo
