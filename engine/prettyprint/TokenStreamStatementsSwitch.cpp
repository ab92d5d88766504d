// Layout of switch statements and expressions: the braces, each case with its label and body, and `#if`
// blocks among the cases.

#include "prettyprint/TokenStreamCreator.h"
#include "prettyprint/TokenStreamStatementsShorthand.h"

namespace tresslo {

using namespace statement_layout;

namespace {

constexpr Token kOpenBreak = BreakToken{BreakKind::open(), 1, NewlineBehavior::elective()};
constexpr Token kCloseBreak = BreakToken{BreakKind::close(), 0, NewlineBehavior::elective()};
constexpr Token kOpenSoftBreak = BreakToken{BreakKind::open(), 1, NewlineBehavior::soft()};

}  // namespace

// The braces of a switch open no scope of their own: each case indents its body, and with
// indentSwitchCaseLabels also its label.
syntax::VisitAction TokenStreamCreator::visit(syntax::SwitchExpr node) {
  queueBefore(node.switchKeyword(), {kOpen});
  queueAfter(node.switchKeyword(), {kSpace});
  queueBefore(node.leftBrace(), {BreakToken{BreakKind::reset()}});
  queueAfter(node.leftBrace(), {kClose});

  syntax::SwitchCaseList cases = node.cases();
  for (std::uint32_t index = 0; index < cases.size(); ++index) {
    auto block = syntax::viewOf<syntax::IfConfigDecl>(cases[index]);
    if (!block) continue;
    if (config_.indentSwitchCaseLabels) {
      queueBefore(block->firstPresentToken(), {kOpenBreak});
      queueAfter(block->lastPresentToken(), {kCloseBreak});
    } else {
      queueBefore(block->firstPresentToken(), {kSameBreak});
    }
  }

  bool empty = bracesAreEmpty(node.rightBrace(), cases.empty());
  queueBefore(node.rightBrace(),
              {BreakToken{BreakKind::same(), 0, empty ? NewlineBehavior::elective() : NewlineBehavior::soft()}});
  return visitChildren;
}

syntax::VisitAction TokenStreamCreator::visit(syntax::SwitchCase node) {
  bool indentLabel = config_.indentSwitchCaseLabels;
  // Every case label starts a line: a case's body may share its label's line, and with a following label
  // on that line the code would no longer parse.
  queueBefore(node->firstPresentToken(), {indentLabel ? kOpenSoftBreak : kSameSoftBreak});
  if (syntax::Attribute attribute = node.attribute()) queueAfter(attribute->lastPresentToken(), {kSpace});

  syntax::Token* labelEnd = node.label()->lastPresentToken();
  queueAfter(labelEnd, {BreakToken{BreakKind::reset(), 0}, kOpenBreak, kOpen});

  // A case without statements closes before the next token, so that comments inside the empty case stay in
  // its scope.
  bool hasStatements = node->lastPresentToken() != labelEnd;
  auto queueClosing = [&](LayoutTokens tokens) {
    if (hasStatements) {
      queueAfter(node->lastPresentToken(), tokens);
    } else if (labelEnd) {
      queueBefore(labelEnd->nextToken(), tokens);
    }
  };
  if (indentLabel) {
    queueClosing({kCloseBreak, kClose, kCloseBreak});
  } else {
    queueClosing({kCloseBreak, kClose});
  }
  return visitChildren;
}

syntax::VisitAction TokenStreamCreator::visit(syntax::SwitchCaseLabel node) {
  queueBefore(node.caseKeyword(), {kOpen});
  queueAfter(node.caseKeyword(), {kSpace});

  syntax::SwitchCaseItemList items = node.caseItems();
  for (std::uint32_t index = 0; index < items.size(); ++index) {
    syntax::SwitchCaseItem item = items[index];
    queueBefore(item->firstPresentToken(), {kOpen});
    syntax::Token* comma = item.trailingComma();
    if (!comma) {
      queueAfter(item->lastPresentToken(), {kClose});
      continue;
    }
    // An item followed by one with a `where` clause must end its line, or the clause reads as applying to
    // both.
    syntax::SwitchCaseItem next = index + 1 < items.size() ? items[index + 1] : syntax::SwitchCaseItem();
    bool nextStartsLine = !item.whereClause() && next && next.whereClause();
    queueAfter(comma, {kClose, BreakToken{BreakKind::continue_(), 1,
                                          nextStartsLine ? NewlineBehavior::soft() : NewlineBehavior::elective()}});
  }

  queueAfter(node.colon(), {kClose});
  closingDelimiterTokens_.insert(node.colon());
  return visitChildren;
}

}  // namespace tresslo
