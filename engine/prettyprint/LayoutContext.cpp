/*
 * Implements the layouts that several construct families share. Each method queues layout tokens
 * around syntax tokens through the writer rather than writing them, so it must run before the walk
 * writes those tokens. The constructor builds the writer from the tree's source and its count of
 * tokens.
 */
#include "prettyprint/LayoutContext.h"

#include "prettyprint/LayoutTokenShorthand.h"
#include "syntax/Tree.h"

namespace tresslo {

using namespace layout;

LayoutContext::LayoutContext(const Configuration& configuration, const Selection& selection,
                             const syntax::OperatorTable& operatorTable, const syntax::Tree& tree)
    : config(configuration),
      operatorTable(operatorTable),
      writer(configuration, selection, tree.source(), tree.tokensMade()) {}

// Braces are empty only when their contents are empty and no comment sits between them, either
// after the token before the right brace or before the right brace itself. Empty contents with no
// right brace count as empty.
bool LayoutContext::bracesAreEmpty(syntax::Token* rightBrace, bool contentsEmpty) {
  if (!contentsEmpty) return false;
  if (!rightBrace) return true;
  syntax::Token* previous = rightBrace->previousToken();
  return !(previous && previous->trailingTrivia().containsComment()) &&
         !rightBrace->leadingTrivia().containsComment();
}

void LayoutContext::layoutBraces(syntax::Token* leftBrace, syntax::Token* rightBrace, bool contentsEmpty,
                                 bool resetBeforeLeftBrace, NewlineBehavior afterLeftBrace) {
  if (resetBeforeLeftBrace)
    writer.queueBefore(leftBrace, {lineBreak(BreakKind::reset(), NewlineBehavior::elective(true))});
  // Non-empty braces get an indented group between an open break and a close break. Empty braces
  // get zero-size breaks and no group, so `{}` stays tight when it does not break.
  if (!bracesAreEmpty(rightBrace, contentsEmpty)) {
    writer.queueAfter(leftBrace, {lineBreak(BreakKind::open(), afterLeftBrace), open()});
    writer.queueBefore(rightBrace, {lineBreak(BreakKind::close()), close()});
  } else {
    writer.queueAfter(leftBrace, {lineBreak(BreakKind::open(), 0, afterLeftBrace)});
    writer.queueBefore(rightBrace, {lineBreak(BreakKind::close(), 0)});
  }
}

void LayoutContext::markCommaRegion(syntax::Node* list, bool isCollection) {
  auto elements = list->children();
  if (elements.empty()) return;
  syntax::Node* lastElement = elements.back();
  syntax::Token* trailingComma = nullptr;
  // The trailing comma is the last child of the last element, taken only if it is a present comma
  // token. It is left out of the written text, and whether it was there travels in the region end
  // token.
  if (std::uint32_t count = lastElement->childCount()) {
    syntax::Token* candidate = syntax::asToken(lastElement->child(count - 1));
    if (candidate && candidate->isPresent() && candidate->tokenKind() == syntax::TokenKind::comma)
      trailingComma = candidate;
  }
  if (trailingComma) writer.leaveOutText(trailingComma);
  writer.queueBefore(elements.front()->firstPresentToken(), {CommaDelimitedRegionStartToken{}});
  // With a trailing comma, the region ends at the token before it, so for `a, b,` the end follows
  // `b`.
  syntax::Token* endOfLast =
      trailingComma ? trailingComma->previousToken(true) : lastElement->lastPresentToken();
  writer.queueCommaRegionEnd(
      endOfLast, CommaDelimitedRegionEndToken{isCollection, trailingComma != nullptr, elements.size() == 1});
}

// Without a trailing comma, the group closes after the element's last token and no break is
// queued.
void LayoutContext::layoutListElement(syntax::Node* element, syntax::Token* trailingComma) {
  writer.queueBefore(element->firstPresentToken(), {open()});
  if (trailingComma)
    writer.queueAfter(trailingComma, {close(), lineBreak(BreakKind::same())});
  else
    writer.queueAfter(element->lastPresentToken(), {close()});
}

// The line-break-before-each-argument setting picks a consistent group, where all arguments break
// together, over an inconsistent one.
Token LayoutContext::openArgumentsGroup() const {
  return open(config.lineBreakBeforeEachArgument ? GroupBreakStyle::consistent
                                                 : GroupBreakStyle::inconsistent);
}

}  // namespace tresslo
