#include "prettyprint/TokenStreamCreator.h"

#include <algorithm>
#include <memory>
#include <span>
#include <string>

#include "prettyprint/CommentMovingRewriter.h"
#include "core/InternalError.h"
#include "core/IgnoreDirectives.h"
#include "syntax/Trivia.h"

namespace tresslo {

using syntax::TriviaKind;
using syntax::TriviaPiece;

namespace {

bool isBreak(const Token& token) { return std::holds_alternative<BreakToken>(token); }

// A break that separates list elements rather than opening or closing an indentation scope.
bool isSeparatingBreak(const Token& token) {
  const auto* lineBreak = std::get_if<BreakToken>(&token);
  return lineBreak && lineBreak->kind.kind != BreakKind::Case::open &&
         lineBreak->kind.kind != BreakKind::Case::close;
}

// Whether `token` is the comma after the last element of a list.
bool isTrailingCommaOfList(const syntax::Token* token) {
  if (token->tokenKind() != syntax::TokenKind::comma) return false;
  const syntax::Node* element = token->parent();
  const syntax::Node* list = element ? element->parent() : nullptr;
  return list && syntax::isCollection(list->kind()) && token->indexInParent() + 1 == element->childCount() &&
         element->indexInParent() + 1 == list->childCount();
}

bool isSpaceOrTab(const TriviaPiece& piece) {
  return piece.kind == TriviaKind::spaces || piece.kind == TriviaKind::tabs;
}

// Most trailing trivia is a few spaces or nothing: no comment, no stray text, nothing to split.
bool isSpacesAndTabsOnly(syntax::Trivia trivia) {
  for (char c : trivia.text())
    if (c != ' ' && c != '\t') return false;
  return true;
}

// Trailing trivia splits at its first piece that is not a space, tab or unexpected text: the part before
// belongs to the token, the part from there on (comments) is scanned with the next token.
// Fills `pieces` (reused between tokens, so the hot path does not allocate) with the pieces of `trivia`.
void collectPieces(syntax::Trivia trivia, std::vector<TriviaPiece>& pieces) {
  pieces.clear();
  for (TriviaPiece piece : trivia) pieces.push_back(piece);
}

std::size_t trailingSplitIndex(const std::vector<TriviaPiece>& pieces) {
  std::size_t index = 0;
  while (index < pieces.size() && (isSpaceOrTab(pieces[index]) || pieces[index].kind == TriviaKind::unexpectedText))
    ++index;
  return index;
}

// Whether the pieces from `index` on are a line's indentation followed by a comment. Such a comment keeps the
// line break before it: pulled up behind code it would touch that code, or read as its end-of-line comment,
// which the next formatting pass lays out differently.
bool startsCommentLine(const std::vector<TriviaPiece>& pieces, std::size_t index) {
  while (index < pieces.size() && isSpaceOrTab(pieces[index])) ++index;
  return index < pieces.size() && pieces[index].isComment();
}

// The kind of a break added after `lastBreak` that keeps that break's indentation: a continuation line stays
// indented as one.
BreakKind kindContinuing(const BreakToken* lastBreak) {
  if (lastBreak && lastBreak->kind.kind == BreakKind::Case::continue_) return BreakKind::continue_();
  if (lastBreak && lastBreak->kind.kind == BreakKind::Case::contextual) return BreakKind::contextual();
  return BreakKind::same();
}

NewlineBehavior combine(NewlineBehavior existing, NewlineBehavior added) {
  using Case = NewlineBehavior::Case;
  switch (existing.kind) {
    case Case::elective:
    case Case::escaped:
      return existing.kind == Case::elective && added.kind == Case::elective ? existing : added;
    case Case::soft:
      switch (added.kind) {
        case Case::elective:
        case Case::escaped: return existing;
        case Case::hard: return NewlineBehavior::hard(std::max(existing.count, added.count));
        case Case::soft:
          if (existing.flag && added.flag) return NewlineBehavior::soft(existing.count + added.count, true);
          if (existing.flag) return NewlineBehavior::soft(existing.count, true);
          if (added.flag) return NewlineBehavior::soft(added.count, true);
          return NewlineBehavior::soft(std::max(existing.count, added.count), false);
      }
      break;
    case Case::hard:
      switch (added.kind) {
        case Case::elective:
        case Case::escaped: return existing;
        case Case::soft: return NewlineBehavior::hard(std::max(existing.count, added.count));
        case Case::hard: return NewlineBehavior::hard(existing.count + added.count);
      }
      break;
  }
  return existing;
}

bool isOpeningPrefixToken(const Token& token) {
  if (std::holds_alternative<OpenToken>(token)) return true;
  if (const auto* lineBreak = std::get_if<BreakToken>(&token)) {
    auto kind = lineBreak->kind.kind;
    return kind == BreakKind::Case::open || kind == BreakKind::Case::continue_ || kind == BreakKind::Case::same ||
           kind == BreakKind::Case::contextual;
  }
  return false;
}

constexpr Token kOpen = OpenToken{GroupBreakStyle::inconsistent};
constexpr Token kClose = CloseToken{};

}  // namespace

TokenStreamCreator::TokenStreamCreator(const Configuration& configuration, const Selection& selection,
                                       const syntax::OperatorTable& operatorTable)
    : config_(configuration), selection_(selection), operatorTable_(operatorTable) {}

TokenStream TokenStreamCreator::buildStream(syntax::Tree& tree, syntax::Node* root,
                                            const Configuration& configuration, const Selection& selection,
                                            const syntax::OperatorTable& operatorTable) {
  syntax::Node* rewritten = CommentMovingRewriter(tree, selection).rewrite(root);
  if (rewritten != root && root == tree.root()) tree.setRoot(rewritten);
  TokenStreamCreator creator(configuration, selection, operatorTable);
  creator.mayHoldIgnoreDirectives_ = mayHoldIgnoreDirective(tree.source());
  // Real code has up to about three layout tokens per syntax token; reserving that at once saves copying the
  // stream as it grows.
  creator.tokens_.reserve(3 * tree.tokensMade() + 64);
  if (!selection.isInfinite()) {
    creator.emit(DisableFormattingToken{0});
    creator.isInsideSelection_ = false;
  }
  creator.walk(rewritten);
  if (!selection.isInfinite()) creator.emit(EnableFormattingToken{std::nullopt});
  return std::move(creator.tokens_);
}

// ---- Syntax tokens ----------------------------------------------------------------------------------------

syntax::VisitAction TokenStreamCreator::visit(syntax::Token* token) {
  emitQueuedBeforeWithLeadingTrivia(token);

  enterSelectionIfNeeded(token->textPosition(), token->textEndPosition());
  // Marks on a token are dropped once the walk passes it, so the sets stay small however long the file.
  if (!closingDelimiterTokens_.empty()) closingDelimiterTokens_.erase(token);
  if (ignoredTokens_.empty() || !ignoredTokens_.erase(token)) emit(SyntaxToken{token->tokenText()});
  leaveSelectionIfNeeded(token->textEndPosition());
  emitTrailingStrayText(token);
  emitAfterGroupsAndEndOfLineComment(token);
  return skipChildren;
}

// ---- Queueing and emission --------------------------------------------------------------------------------

void TokenStreamCreator::queueBefore(syntax::Token* token, LayoutTokens tokens) {
  if (token) queued_.addBefore(token, std::span(tokens.begin(), tokens.size()));
}

void TokenStreamCreator::queueAfter(syntax::Token* token, LayoutTokens tokens) {
  if (token) queued_.addAfter(token, std::span(tokens.begin(), tokens.size()));
}

void TokenStreamCreator::queueBetweenElements(syntax::Node* list, LayoutTokens tokens) {
  auto elements = list->children();
  for (std::size_t i = 0; i + 1 < elements.size(); ++i) queueAfter(elements[i]->lastPresentToken(), tokens);
}

void TokenStreamCreator::emit(Token token) {
  const auto* newBreak = std::get_if<BreakToken>(&token);
  if (!tokens_.empty()) {
    const Token& last = tokens_.back();
    const auto* lastBreak = std::get_if<BreakToken>(&last);
    bool escaped = (lastBreak && lastBreak->newlines.kind == NewlineBehavior::Case::escaped) ||
                   (newBreak && newBreak->newlines.kind == NewlineBehavior::Case::escaped);
    if (escaped) {
      lastBreakIndex_ = tokens_.size();
      canMergeNewlinesIntoLastBreak_ = false;
      tokens_.push_back(std::move(token));
      return;
    }

    // Consecutive line comments of the same kind become one comment.
    const auto* newComment = std::get_if<CommentToken>(&token);
    if (newComment && tokens_.size() >= 2 && lastBreak &&
        (newComment->comment->kind == Comment::Kind::line || newComment->comment->kind == Comment::Kind::docLine)) {
      auto kind = lastBreak->kind.kind;
      bool joinableBreak = (kind == BreakKind::Case::continue_ || kind == BreakKind::Case::same ||
                            kind == BreakKind::Case::contextual) &&
                           lastBreak->newlines.kind == NewlineBehavior::Case::soft && lastBreak->newlines.count == 1;
      auto* previous = std::get_if<CommentToken>(&tokens_[tokens_.size() - 2]);
      if (joinableBreak && previous && previous->comment->kind == newComment->comment->kind &&
          !previous->wasEndOfLine) {
        if (previous->comment != joinedComment_)
          joinedComment_ = std::make_shared<Comment>(*previous->comment);
        Comment* joined = joinedComment_.get();
        std::int64_t markerLength = joined->kind == Comment::Kind::line ? 2 : 3;
        for (const auto& line : newComment->comment->text) {
          joined->text.push_back(line);
          joined->length += textWidth_.of(line) + markerLength + 1;
        }
        tokens_.pop_back();
        tokens_.back() = CommentToken{joinedComment_, false};
        lastBreakIndex_.reset();
        for (std::size_t i = tokens_.size(); i-- > 0;) {
          if (isBreak(tokens_[i])) {
            lastBreakIndex_ = i;
            break;
          }
        }
        canMergeNewlinesIntoLastBreak_ = false;
        return;
      }
    }

    const auto* lastSpace = std::get_if<SpaceToken>(&last);
    const auto* newSpace = std::get_if<SpaceToken>(&token);
    if (lastSpace && newSpace && (lastSpace->flexible || newSpace->flexible)) {
      tokens_.back() = SpaceToken{std::max(lastSpace->size, newSpace->size), true};
      return;
    }
  }

  if (newBreak) {
    lastBreakIndex_ = tokens_.size();
    canMergeNewlinesIntoLastBreak_ = true;
  } else if (!std::holds_alternative<OpenToken>(token) && !std::holds_alternative<PrinterControlToken>(token) &&
             !std::holds_alternative<EnableFormattingToken>(token) &&
             !std::holds_alternative<DisableFormattingToken>(token) &&
             !std::holds_alternative<ContextualBreakingStartToken>(token)) {
    canMergeNewlinesIntoLastBreak_ = false;
  }
  tokens_.push_back(std::move(token));
}

void TokenStreamCreator::emitQueuedBefore(syntax::Token* token) {
  queued_.takeBefore(token, takenBefore_);
  for (const Token& layoutToken : takenBefore_) emit(layoutToken);
}

// Groups and line-opening breaks queued before `token` come before its leading trivia, so that comments there
// are inside them; the rest follows the trivia.
void TokenStreamCreator::emitQueuedBeforeWithLeadingTrivia(syntax::Token* token) {
  queued_.takeBefore(token, takenBefore_);
  auto restStart = std::find_if_not(takenBefore_.begin(), takenBefore_.end(), isOpeningPrefixToken);
  for (auto it = takenBefore_.begin(); it != restStart; ++it) emit(*it);
  std::span<const Token> rest(restStart, takenBefore_.end());
  convertLeadingTrivia(token, rest);
  for (const Token& queued : rest) emit(queued);
}

void TokenStreamCreator::mergeNewlines(NewlineBehavior newlines) {
  if (!lastBreakIndex_) {
    emit(BreakToken{BreakKind::same(), 0, newlines});
    return;
  }
  auto* lastBreak = std::get_if<BreakToken>(&tokens_[*lastBreakIndex_]);
  if (!lastBreak) internalError("Found non-break token at lastBreakIndex. TokenStreamCreator is invalid.");
  if (canMergeNewlinesIntoLastBreak_) {
    lastBreak->newlines = combine(lastBreak->newlines, newlines);
    return;
  }
  emit(BreakToken{kindContinuing(lastBreak), 0, newlines});
}

// ---- Trivia -----------------------------------------------------------------------------------------------

void TokenStreamCreator::emitComment(Comment::Kind kind, std::optional<Indent> leadingIndent, std::string_view text,
                                     std::size_t position, bool wasEndOfLine) {
  enterSelectionIfNeeded(position, position + text.size());
  emit(CommentToken{std::make_shared<const Comment>(kind, leadingIndent, text, textWidth_), wasEndOfLine});
  leaveSelectionIfNeeded(position + text.size());
}

void TokenStreamCreator::convertLeadingTrivia(syntax::Token* token, std::span<const Token> pendingBefore) {
  std::vector<TriviaPiece>& pieces = leadingPieces_;
  pieces.clear();
  std::size_t position = token->position();
  bool isStartOfFile = false;
  // The walk usually arrives from the token it looked past last; other tokens are found in the tree.
  syntax::Token* previous = token == tokenAfterLastEmitted_ ? lastEmittedToken_ : token->previousToken();
  if (previous) {
    std::vector<TriviaPiece>& trailing = trailingPieces_;
    if (isSpacesAndTabsOnly(previous->trailingTrivia())) {
      trailing.clear();
    } else {
      collectPieces(previous->trailingTrivia(), trailing);
    }
    std::size_t split = trailingSplitIndex(trailing);
    for (std::size_t i = split; i < trailing.size(); ++i) {
      pieces.push_back(trailing[i]);
      position -= trailing[i].length();
    }
  } else {
    isStartOfFile = true;
  }
  for (TriviaPiece piece : token->leadingTrivia()) pieces.push_back(piece);
  if (token->tokenKind() == syntax::TokenKind::endOfFile) {
    // The printer ends the file; trailing line breaks are not carried.
    while (!pieces.empty() && pieces.back().isNewline()) pieces.pop_back();
  }

  bool requiresNextNewline = false;
  // A `;` ends the statement before it and stays on that statement's line, wherever it was written.
  bool keepsUserNewlines = token->tokenKind() != syntax::TokenKind::semicolon;
  // Newlines left out since the last piece that was not whitespace: a line holding only spaces between two of
  // them is still a blank line.
  std::int32_t droppedNewlines = 0;
  std::optional<Indent> leadingIndent;
  for (std::size_t index = 0; index < pieces.size(); ++index) {
    const TriviaPiece& piece = pieces[index];
    switch (piece.kind) {
      case TriviaKind::lineComment:
        if (index != 0 || isStartOfFile) {
          emitComment(Comment::Kind::line, leadingIndent, piece.text, position, false);
          mergeNewlines(NewlineBehavior::soft());
          isStartOfFile = false;
        }
        requiresNextNewline = true;
        break;
      case TriviaKind::blockComment:
        if (index != 0 || isStartOfFile) {
          emitComment(Comment::Kind::block, leadingIndent, piece.text, position, false);
          // A line break after it may be dropped; the space it leaves keeps the comment off the next token.
          bool whitespaceFollows =
              index + 1 < pieces.size() && (isSpaceOrTab(pieces[index + 1]) || pieces[index + 1].isNewline());
          const BreakToken* lastBreak =
              lastBreakIndex_ ? std::get_if<BreakToken>(&tokens_[*lastBreakIndex_]) : nullptr;
          emit(BreakToken{kindContinuing(lastBreak), whitespaceFollows ? 1 : 0, NewlineBehavior::elective()});
          isStartOfFile = false;
        }
        requiresNextNewline = false;
        break;
      case TriviaKind::docLineComment:
        emitComment(Comment::Kind::docLine, leadingIndent, piece.text, position, false);
        mergeNewlines(NewlineBehavior::soft());
        isStartOfFile = false;
        requiresNextNewline = true;
        break;
      case TriviaKind::docBlockComment:
        emitComment(Comment::Kind::docBlock, leadingIndent, piece.text, position, false);
        mergeNewlines(NewlineBehavior::soft());
        isStartOfFile = false;
        requiresNextNewline = false;
        break;
      case TriviaKind::newlines:
      case TriviaKind::carriageReturns:
      case TriviaKind::carriageReturnLineFeeds: {
        if (config_.indentBlankLines && leadingIndent && leadingIndent->count > 0) requiresNextNewline = true;
        leadingIndent = Indent::spaces(0);
        if (isStartOfFile) break;
        auto count = static_cast<std::int32_t>(piece.count()) + droppedNewlines;
        droppedNewlines = 0;
        if (requiresNextNewline || startsCommentLine(pieces, index + 1) ||
            (keepsUserNewlines && config_.respectsExistingLineBreaks && acceptsUserNewline(pendingBefore))) {
          mergeNewlines(NewlineBehavior::soft(count, true));
        } else if (count > 1 && keepsUserNewlines) {
          mergeNewlines(NewlineBehavior::soft(count, true));
        } else {
          droppedNewlines = count;
        }
        break;
      }
      case TriviaKind::unexpectedText:
        emit(VerbatimToken{std::make_shared<const Verbatim>(piece.text, Verbatim::IndentingBehavior::none)});
        if (piece.text == "\xEF\xBB\xBF") {
          requiresNextNewline = false;
        } else {
          requiresNextNewline = true;
          isStartOfFile = false;
        }
        break;
      case TriviaKind::spaces:
        if (leadingIndent == Indent::spaces(0)) leadingIndent = Indent::spaces(piece.count());
        break;
      case TriviaKind::tabs:
        if (leadingIndent == Indent::spaces(0)) leadingIndent = Indent::tabs(piece.count());
        break;
      case TriviaKind::backslashes:
      case TriviaKind::pounds:
      case TriviaKind::formFeeds:
      case TriviaKind::verticalTabs:
        break;
    }
    if (!isSpaceOrTab(piece) && !piece.isNewline()) {
      leadingIndent.reset();
      droppedNewlines = 0;
    }
    position += piece.length();
  }
}

bool TokenStreamCreator::acceptsUserNewline(std::span<const Token> pendingBefore) const {
  // Some answer in a list, or nothing when only skipped tokens are there.
  auto answer = [](std::span<const Token> list) -> std::optional<bool> {
    for (auto it = list.rbegin(); it != list.rend(); ++it) {
      if (const auto* lineBreak = std::get_if<BreakToken>(&*it))
        return !(lineBreak->newlines.kind == NewlineBehavior::Case::elective && lineBreak->newlines.flag);
      if (std::holds_alternative<CommentToken>(*it) || std::holds_alternative<SpaceToken>(*it) ||
          std::holds_alternative<SyntaxToken>(*it) || std::holds_alternative<VerbatimToken>(*it))
        return false;
    }
    return std::nullopt;
  };
  if (auto result = answer(pendingBefore)) return *result;
  return answer(tokens_).value_or(true);
}

void TokenStreamCreator::emitTrailingStrayText(syntax::Token* token) {
  if (isSpacesAndTabsOnly(token->trailingTrivia())) return;
  std::vector<TriviaPiece>& pieces = trailingPieces_;
  collectPieces(token->trailingTrivia(), pieces);
  std::size_t split = trailingSplitIndex(pieces);
  std::size_t lastUnexpected = split;
  for (std::size_t i = 0; i < split; ++i)
    if (pieces[i].kind == TriviaKind::unexpectedText) lastUnexpected = i;
  if (lastUnexpected == split) return;
  std::string text;
  for (std::size_t i = 0; i <= lastUnexpected; ++i) text += pieces[i].text;
  emit(VerbatimToken{std::make_shared<const Verbatim>(text, Verbatim::IndentingBehavior::none)});
}

void TokenStreamCreator::emitAfterGroupsAndEndOfLineComment(syntax::Token* token, bool includeEndOfLineComment) {
  // The comment that ends this token's line, if any.
  std::optional<TriviaPiece> first;
  std::size_t commentPosition = token->textEndPosition();
  std::vector<TriviaPiece>& trailing = trailingPieces_;
  if (isSpacesAndTabsOnly(token->trailingTrivia())) {
    trailing.clear();
    commentPosition += token->trailingTrivia().text().size();
  } else {
    collectPieces(token->trailingTrivia(), trailing);
  }
  std::size_t split = trailingSplitIndex(trailing);
  for (std::size_t i = 0; i < split; ++i) commentPosition += trailing[i].length();
  lastEmittedToken_ = token;
  tokenAfterLastEmitted_ = nullptr;
  if (split < trailing.size()) {
    first = trailing[split];
  } else if (syntax::Token* next = tokenAfterLastEmitted_ = token->nextToken()) {
    for (TriviaPiece piece : next->leadingTrivia()) {
      first = piece;
      commentPosition = next->position();
      break;
    }
  }

  std::vector<Token> commentTokens;
  bool isLineComment = false;
  if (!includeEndOfLineComment) {
    first.reset();
  } else if (first && first->kind == TriviaKind::lineComment) {
    isLineComment = true;
    commentTokens.push_back(SpaceToken{static_cast<std::int32_t>(config_.spacesBeforeEndOfLineComments), true});
    commentTokens.push_back(
        CommentToken{std::make_shared<const Comment>(Comment::Kind::line, std::nullopt, first->text, textWidth_), true});
  } else if (first && first->kind == TriviaKind::blockComment) {
    commentTokens.push_back(SpaceToken{1, true});
    commentTokens.push_back(CommentToken{
        std::make_shared<const Comment>(Comment::Kind::block, std::nullopt, first->text, textWidth_), false});
    commentTokens.push_back(BreakToken{BreakKind::same(), 0, NewlineBehavior::elective()});
  }

  queued_.takeAfter(token, takenAfter_);

  auto emitCommentTokens = [&] {
    if (commentTokens.empty()) return;
    enterSelectionIfNeeded(commentPosition, commentPosition + first->length());
    for (const Token& commentToken : commentTokens) emit(commentToken);
    leaveSelectionIfNeeded(commentPosition + first->length());
    commentTokens.clear();
  };
  if (!isLineComment) emitCommentTokens();
  // A list's trailing comma is followed by the closing delimiter: a separating break queued after it would
  // leave a space there.
  bool endsList = isTrailingCommaOfList(token);
  // A region end stands for the comma right after the list's last element, so it goes inside the element's
  // group, where a written comma is: the comma's width counts wherever the source has one or not.
  for (const Token& queued : takenAfter_)
    if (std::holds_alternative<CommaDelimitedRegionEndToken>(queued)) emit(queued);
  for (const Token& queued : takenAfter_) {
    if (std::holds_alternative<CommaDelimitedRegionEndToken>(queued)) continue;
    if (endsList && isSeparatingBreak(queued)) continue;
    if (isLineComment && !commentTokens.empty()) {
      const auto* lineBreak = std::get_if<BreakToken>(&queued);
      bool endsTheLine =
          (lineBreak && !(lineBreak->kind.kind == BreakKind::Case::close && !lineBreak->kind.mustBreak)) ||
          std::holds_alternative<PrinterControlToken>(queued);
      if (endsTheLine) emitCommentTokens();
    }
    emit(queued);
  }
  emitCommentTokens();
}

// ---- Ignored and verbatim nodes ---------------------------------------------------------------------------

bool TokenStreamCreator::hasIgnoreDirective(syntax::Node* node, bool wholeFile) const {
  return mayHoldIgnoreDirectives_ && hasFormatterIgnoreDirective(*node, wholeFile);
}

void TokenStreamCreator::emitIgnoredNode(syntax::Node* node) {
  std::string text = node->text();
  syntax::Token* first = node->firstToken();
  syntax::Token* last = node->lastToken();
  if (first) {
    emitQueuedBeforeWithLeadingTrivia(first);
    text.erase(0, first->leadingTrivia().length());
  }
  if (syntax::Token* next = last ? last->nextToken() : nullptr) {
    for (TriviaPiece piece : next->leadingTrivia()) {
      if (piece.kind == TriviaKind::lineComment || piece.kind == TriviaKind::blockComment) text += piece.text;
      break;
    }
  }
  emit(VerbatimToken{std::make_shared<const Verbatim>(text, Verbatim::IndentingBehavior::firstLine)});
  emit(BreakToken{BreakKind::same(), 0, NewlineBehavior::elective()});
  // Keep the stream balanced when an enclosing construct queued tokens after the node's last token.
  if (last) emitAfterGroupsAndEndOfLineComment(last, false);
}

void TokenStreamCreator::emitNodeVerbatim(syntax::Node* node, Verbatim::IndentingBehavior behavior) {
  emitQueuedBefore(node->firstToken());
  emit(VerbatimToken{std::make_shared<const Verbatim>(node->text(), behavior)});
  if (syntax::Token* last = node->lastToken()) emitAfterGroupsAndEndOfLineComment(last);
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
    queueBefore(leftBrace, {BreakToken{BreakKind::reset(), 1, NewlineBehavior::elective(true)}});
  if (!bracesAreEmpty(rightBrace, contentsEmpty)) {
    queueAfter(leftBrace, {BreakToken{BreakKind::open(), 1, afterLeftBrace}, kOpen});
    queueBefore(rightBrace, {BreakToken{BreakKind::close(), 1, NewlineBehavior::elective()}, kClose});
  } else {
    queueAfter(leftBrace, {BreakToken{BreakKind::open(), 0, afterLeftBrace}});
    queueBefore(rightBrace, {BreakToken{BreakKind::close(), 0, NewlineBehavior::elective()}});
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
  if (trailingComma) ignoredTokens_.insert(trailingComma);
  queueBefore(elements.front()->firstPresentToken(), {CommaDelimitedRegionStartToken{}});
  syntax::Token* endOfLast = trailingComma ? trailingComma->previousToken(true) : lastElement->lastPresentToken();
  queueAfter(endOfLast, {CommaDelimitedRegionEndToken{isCollection, trailingComma != nullptr, elements.size() == 1}});
}

// ---- Selection --------------------------------------------------------------------------------------------

void TokenStreamCreator::enterSelectionIfNeeded(std::size_t start, std::size_t end) {
  if (isInsideSelection_ || selection_.isInfinite()) return;
  if (selection_.overlapsOrTouches({start, end})) {
    emit(EnableFormattingToken{start});
    isInsideSelection_ = true;
  }
}

void TokenStreamCreator::leaveSelectionIfNeeded(std::size_t position) {
  if (!isInsideSelection_ || selection_.isInfinite()) return;
  if (!selection_.contains(position)) {
    emit(DisableFormattingToken{position});
    isInsideSelection_ = false;
  }
}

}  // namespace tresslo
