#include "prettyprint/TokenStreamCreator.h"

#include "prettyprint/CommentMovingRewriter.h"
#include "syntax/Tree.h"

namespace tresslo {

namespace {

constexpr Token kOpen = OpenToken{GroupBreakStyle::inconsistent};
constexpr Token kClose = CloseToken{};

}  // namespace

TokenStreamCreator::TokenStreamCreator(const Configuration& configuration, const Selection& selection,
                                       const syntax::OperatorTable& operatorTable, const syntax::Tree& tree)
    : config_(configuration),
      operatorTable_(operatorTable),
      writer_(configuration, selection, tree.source(), tree.tokensMade()) {}

TokenStream TokenStreamCreator::buildStream(syntax::Tree& tree, syntax::Node* root,
                                            const Configuration& configuration, const Selection& selection,
                                            const syntax::OperatorTable& operatorTable) {
  syntax::Node* rewritten = CommentMovingRewriter(tree, selection).rewrite(root);
  if (rewritten != root && root == tree.root()) tree.setRoot(rewritten);
  TokenStreamCreator creator(configuration, selection, operatorTable, tree);
  creator.walk(rewritten);
  return creator.writer_.finish();
}

syntax::VisitAction TokenStreamCreator::visit(syntax::Token* token) {
  // Marks on a token are dropped once the walk passes it, so the set stays small however long the file.
  if (!closingDelimiterTokens_.empty()) closingDelimiterTokens_.erase(token);
  writer_.write(token);
  return skipChildren;
}

// ---- Shared layouts ---------------------------------------------------------------------------------------

bool TokenStreamCreator::bracesAreEmpty(syntax::Token* rightBrace, bool contentsEmpty) {
  if (!contentsEmpty) return false;
  if (!rightBrace) return true;
  syntax::Token* previous = rightBrace->previousToken();
  return !(previous && previous->trailingTrivia().containsComment()) && !rightBrace->leadingTrivia().containsComment();
}

void TokenStreamCreator::layoutBraces(syntax::Token* leftBrace, syntax::Token* rightBrace, bool contentsEmpty,
                                      bool resetBeforeLeftBrace, NewlineBehavior afterLeftBrace) {
  if (resetBeforeLeftBrace)
    writer_.queueBefore(leftBrace, {BreakToken{BreakKind::reset(), 1, NewlineBehavior::elective(true)}});
  if (!bracesAreEmpty(rightBrace, contentsEmpty)) {
    writer_.queueAfter(leftBrace, {BreakToken{BreakKind::open(), 1, afterLeftBrace}, kOpen});
    writer_.queueBefore(rightBrace, {BreakToken{BreakKind::close(), 1, NewlineBehavior::elective()}, kClose});
  } else {
    writer_.queueAfter(leftBrace, {BreakToken{BreakKind::open(), 0, afterLeftBrace}});
    writer_.queueBefore(rightBrace, {BreakToken{BreakKind::close(), 0, NewlineBehavior::elective()}});
  }
}

void TokenStreamCreator::markCommaRegion(syntax::Node* list, bool isCollection) {
  auto elements = list->children();
  if (elements.empty()) return;
  syntax::Node* lastElement = elements.back();
  syntax::Token* trailingComma = nullptr;
  if (std::uint32_t count = lastElement->childCount()) {
    syntax::Token* candidate = syntax::asToken(lastElement->child(count - 1));
    if (candidate && candidate->isPresent() && candidate->tokenKind() == syntax::TokenKind::comma)
      trailingComma = candidate;
  }
  if (trailingComma) writer_.leaveOutText(trailingComma);
  writer_.queueBefore(elements.front()->firstPresentToken(), {CommaDelimitedRegionStartToken{}});
  syntax::Token* endOfLast = trailingComma ? trailingComma->previousToken(true) : lastElement->lastPresentToken();
  writer_.queueAfter(endOfLast, {CommaDelimitedRegionEndToken{isCollection, trailingComma != nullptr,
                                                              elements.size() == 1}});
}

}  // namespace tresslo
