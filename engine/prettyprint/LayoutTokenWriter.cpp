#include "prettyprint/LayoutTokenWriter.h"

#include <string>

#include "core/IgnoreDirectives.h"
#include "core/InternalError.h"
#include "syntax/Lexer.h"

namespace tresslo {

using syntax::TriviaKind;
using syntax::TriviaPiece;

namespace {

// Layout token fields are packed: they are compared by value, never bound to references.
std::int32_t larger(std::int32_t a, std::int32_t b) { return a > b ? a : b; }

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

// Fills `pieces` (reused between tokens, so the hot path does not allocate) with the pieces of `trivia`.
void collectPieces(syntax::Trivia trivia, std::vector<TriviaPiece>& pieces) {
  pieces.clear();
  for (TriviaPiece piece : trivia) pieces.push_back(piece);
}

// Trailing trivia splits at its first piece that is not a space, tab or unexpected text: the part before
// belongs to the token, the part from there on (comments) is scanned with the next token.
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

// Whether the token after `token` is a bracket that applies to it (a call's `(`, a subscript's `[`): on a line
// of its own, that bracket would begin a new statement.
bool bracketAppliesTo(const syntax::Token* token) {
  const syntax::Token* next = token->nextToken(true);
  if (!next || (next->tokenKind() != syntax::TokenKind::leftParen &&
                next->tokenKind() != syntax::TokenKind::leftSquare))
    return false;
  return next->parent() && next->parent()->isExpr() && syntax::endsExpression(token->tokenKind());
}

Comment::Kind commentKind(TriviaKind kind) {
  switch (kind) {
    case TriviaKind::docLineComment: return Comment::Kind::docLine;
    case TriviaKind::blockComment: return Comment::Kind::block;
    case TriviaKind::docBlockComment: return Comment::Kind::docBlock;
    default: return Comment::Kind::line;
  }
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
        case Case::hard: return NewlineBehavior::hard(larger(existing.count, added.count));
        case Case::soft:
          if (existing.flag && added.flag) return NewlineBehavior::soft(existing.count + added.count, true);
          if (existing.flag) return NewlineBehavior::soft(existing.count, true);
          if (added.flag) return NewlineBehavior::soft(added.count, true);
          return NewlineBehavior::soft(larger(existing.count, added.count), false);
      }
      break;
    case Case::hard:
      switch (added.kind) {
        case Case::elective:
        case Case::escaped: return existing;
        case Case::soft: return NewlineBehavior::hard(larger(existing.count, added.count));
        case Case::hard: return NewlineBehavior::hard(existing.count + added.count);
      }
      break;
  }
  return existing;
}

// Groups and line-opening breaks queued before a token come before its leading trivia, so that comments there
// are inside them.
bool isOpeningPrefixToken(const Token& token) {
  if (std::holds_alternative<OpenToken>(token)) return true;
  if (const auto* lineBreak = std::get_if<BreakToken>(&token)) {
    auto kind = lineBreak->kind.kind;
    return kind == BreakKind::Case::open || kind == BreakKind::Case::continue_ || kind == BreakKind::Case::same ||
           kind == BreakKind::Case::contextual;
  }
  return false;
}

}  // namespace

LayoutTokenWriter::LayoutTokenWriter(const Configuration& configuration, const Selection& selection,
                                     std::string_view source, std::size_t syntaxTokenCount)
    : config_(configuration), selection_(selection), mayHoldIgnoreDirectives_(mayHoldIgnoreDirective(source)) {
  // Real code has about three layout tokens per syntax token. Growing would copy the stream and hold both
  // copies at once, so reserve more than that: the pages never written are never faulted in.
  stream_.tokens.reserve(bulk::fullCapacity<Token>(4 * syntaxTokenCount + 64));
  if (!selection_.isInfinite()) {
    append(DisableFormattingToken{0});
    isInsideSelection_ = false;
  }
}

TokenStream LayoutTokenWriter::finish() {
  writePendingLineEnd();
  if (!selection_.isInfinite()) append(EnableFormattingToken{EnableFormattingToken::sourceEnd});
  return std::move(stream_);
}

// ---- Queueing ---------------------------------------------------------------------------------------------

void LayoutTokenWriter::queueBefore(syntax::Token* token, LayoutTokens tokens) {
  if (token) queued_.addBefore(token, std::span(tokens.begin(), tokens.size()));
}

void LayoutTokenWriter::queueAfter(syntax::Token* token, LayoutTokens tokens) {
  if (token) queued_.addAfter(token, std::span(tokens.begin(), tokens.size()));
}

void LayoutTokenWriter::queueCommaRegionEnd(syntax::Token* token, const CommaDelimitedRegionEndToken& end) {
  if (token) queued_.addRegionEnd(token, end);
}

void LayoutTokenWriter::queueBetweenElements(syntax::Node* list, LayoutTokens tokens) {
  auto elements = list->children();
  for (std::size_t i = 0; i + 1 < elements.size(); ++i) queueAfter(elements[i]->lastPresentToken(), tokens);
}

void LayoutTokenWriter::leaveOutText(const syntax::Token* token) { leftOutTexts_.insert(token); }

// ---- Writing a syntax token -------------------------------------------------------------------------------

void LayoutTokenWriter::write(syntax::Token* token) {
  // Nothing was written since the last token, so this token is the one after it.
  if (pendingLineEnd_) writeLineEnd(std::exchange(pendingLineEnd_, nullptr), pendingAfter_, token);
  // What is queued after the token is taken now: tokens queued after a token already written are never emitted.
  auto [before, after] = queued_.takeBoth(token);
  pendingAfter_ = after;
  emitTakenBeforeWithLeadingTrivia(token, before);
  enterSelectionIfNeeded(token->textPosition(), token->textEndPosition());
  // A left-out token is forgotten once written, so the set stays small however long the file.
  if (leftOutTexts_.empty() || !leftOutTexts_.erase(token)) append(SyntaxToken{token->tokenText()});
  leaveSelectionIfNeeded(token->textEndPosition());
  if (!isSpacesAndTabsOnly(token->trailingTrivia())) emitTrailingStrayText(token);
  pendingLineEnd_ = token;
}

void LayoutTokenWriter::emitQueuedBefore(syntax::Token* token) {
  writePendingLineEnd();
  QueuedLayoutTokens::Taken before = queued_.takeBefore(token);
  queued_.forEach(before, [this](const Token& layoutToken) { append(layoutToken); });
  queued_.release(before);
}

void LayoutTokenWriter::emitTakenBeforeWithLeadingTrivia(syntax::Token* token, QueuedLayoutTokens::Taken& before) {
  PendingBefore rest{before, 0};
  bool inPrefix = true;
  queued_.forEach(before, [&](const Token& queued) {
    inPrefix = inPrefix && isOpeningPrefixToken(queued);
    if (!inPrefix) return;
    append(queued);
    ++rest.first;
  });
  convertLeadingTrivia(token, rest);
  std::size_t index = 0;
  queued_.forEach(before, [&](const Token& queued) {
    if (index++ >= rest.first) append(queued);
  });
  queued_.release(before);
}

void LayoutTokenWriter::emitQueuedAfter(syntax::Token* token, EndOfLineComment comment) {
  writePendingLineEnd();
  QueuedLayoutTokens::Taken after = queued_.takeAfter(token);
  writeLineEnd(token, after, std::nullopt, comment);
}

void LayoutTokenWriter::writeLineEndTokens(syntax::Token* token, QueuedLayoutTokens::Taken& after,
                                           const std::optional<EndOfLineCommentPiece>& endOfLine) {
  std::vector<Token> commentTokens;
  bool isLineComment = endOfLine && endOfLine->piece.kind == TriviaKind::lineComment;
  if (isLineComment) {
    commentTokens.push_back(SpaceToken{static_cast<std::int32_t>(config_.spacesBeforeEndOfLineComments), true});
    commentTokens.push_back(stream_.addComment(
        Comment(Comment::Kind::line, std::nullopt, endOfLine->piece.text, textWidth_), true));
  } else if (endOfLine) {
    commentTokens.push_back(SpaceToken{1, true});
    commentTokens.push_back(stream_.addComment(
        Comment(Comment::Kind::block, std::nullopt, endOfLine->piece.text, textWidth_), false));
    if (bracketAppliesTo(token)) {
      commentTokens.push_back(SpaceToken{1, true});
    } else {
      commentTokens.push_back(BreakToken{BreakKind::same(), 0, NewlineBehavior::elective()});
    }
  }

  auto emitCommentTokens = [&] {
    if (commentTokens.empty()) return;
    std::size_t end = endOfLine->position + endOfLine->piece.length();
    enterSelectionIfNeeded(endOfLine->position, end);
    for (const Token& commentToken : commentTokens) append(commentToken);
    leaveSelectionIfNeeded(end);
    commentTokens.clear();
  };
  // A block comment stays right after the token; a line comment goes before the first queued token that ends
  // the line, so that the groups closing here still hold it.
  if (!isLineComment) emitCommentTokens();
  // A list's trailing comma is followed by the closing delimiter: a separating break queued after it would
  // leave a space there.
  bool endsList = isTrailingCommaOfList(token);
  // Comma-region ends come first and neither separate nor end the line.
  queued_.forEach(after, [&](const Token& queued) {
    if (endsList && isSeparatingBreak(queued)) return;
    if (isLineComment && !commentTokens.empty()) {
      const auto* lineBreak = std::get_if<BreakToken>(&queued);
      bool endsTheLine =
          (lineBreak && !(lineBreak->kind.kind == BreakKind::Case::close && !lineBreak->kind.mustBreak)) ||
          std::holds_alternative<PrinterControlToken>(queued);
      if (endsTheLine) emitCommentTokens();
    }
    append(queued);
  });
  queued_.release(after);
  emitCommentTokens();
}

// ---- Emission and merging ---------------------------------------------------------------------------------

void LayoutTokenWriter::emit(Token token) {
  writePendingLineEnd();
  append(token);
}

void LayoutTokenWriter::emit(VerbatimToken token) {
  writePendingLineEnd();
  append(stream_.addVerbatim(std::move(token.verbatim)));
}

// A token is appended unless it merges into the tokens before it.
void LayoutTokenWriter::appendMerging(const Token& token) {
  const auto* comment = std::get_if<CommentToken>(&token);
  if (touchesEscapedBreak(token)) {
    noteAppendedApart();
  } else if ((comment && joinLineCommentRun(*comment->comment)) || mergeFlexibleSpace(token)) {
    return;
  } else {
    noteAppended(token);
  }
  stream_.tokens.push_back(token);
}

void LayoutTokenWriter::noteAppendedApart() {
  lastBreakIndex_ = stream_.tokens.size();
  canMergeNewlinesIntoLastBreak_ = false;
}

// Consecutive line comments of the same kind, one to a line, become one comment.
bool LayoutTokenWriter::joinLineCommentRun(const Comment& added) {
  if (stream_.tokens.size() < 2 || (added.kind != Comment::Kind::line && added.kind != Comment::Kind::docLine))
    return false;
  const auto* lastBreak = std::get_if<BreakToken>(&stream_.tokens.back());
  if (!lastBreak) return false;
  auto kind = lastBreak->kind.kind;
  bool joinableBreak = (kind == BreakKind::Case::continue_ || kind == BreakKind::Case::same ||
                        kind == BreakKind::Case::contextual) &&
                       lastBreak->newlines.kind == NewlineBehavior::Case::soft && lastBreak->newlines.count == 1;
  auto* previous = std::get_if<CommentToken>(&stream_.tokens[stream_.tokens.size() - 2]);
  if (!joinableBreak || !previous || previous->comment->kind != added.kind || previous->wasEndOfLine) return false;

  // The run's first comment may be shared with a caller, so the join is a record of its own.
  if (previous->comment != joinedComment_) joinedComment_ = &stream_.records->comments.emplace_back(*previous->comment);
  std::int64_t markerLength = joinedComment_->kind == Comment::Kind::line ? 2 : 3;
  for (std::string_view line : added.text) {
    joinedComment_->text.push_back(line);
    joinedComment_->length += textWidth_.of(line) + markerLength + 1;
  }
  stream_.tokens.pop_back();
  stream_.tokens.back() = CommentToken{joinedComment_, false};
  lastBreakIndex_.reset();
  for (std::size_t i = stream_.tokens.size(); i-- > 0;) {
    if (isBreak(stream_.tokens[i])) {
      lastBreakIndex_ = i;
      break;
    }
  }
  canMergeNewlinesIntoLastBreak_ = false;
  return true;
}

// Two spaces of which one may widen become one space, as wide as the wider.
bool LayoutTokenWriter::mergeFlexibleSpace(const Token& token) {
  const auto* newSpace = std::get_if<SpaceToken>(&token);
  const auto* lastSpace = newSpace && !stream_.tokens.empty() ? std::get_if<SpaceToken>(&stream_.tokens.back()) : nullptr;
  if (!lastSpace || !(lastSpace->flexible || newSpace->flexible)) return false;
  stream_.tokens.back() = SpaceToken{larger(lastSpace->size, newSpace->size), true};
  return true;
}

void LayoutTokenWriter::mergeNewlines(NewlineBehavior newlines) {
  if (!lastBreakIndex_) {
    append(BreakToken{BreakKind::same(), 0, newlines});
    return;
  }
  auto* lastBreak = std::get_if<BreakToken>(&stream_.tokens[*lastBreakIndex_]);
  if (!lastBreak) internalError("the last break index of the layout token stream holds no break");
  if (canMergeNewlinesIntoLastBreak_) {
    lastBreak->newlines = combine(lastBreak->newlines, newlines);
    return;
  }
  append(BreakToken{kindContinuing(lastBreak), 0, newlines});
}

// ---- Trivia -----------------------------------------------------------------------------------------------

void LayoutTokenWriter::emitComment(Comment::Kind kind, std::optional<Indent> leadingIndent, std::string_view text,
                                    std::size_t position, bool wasEndOfLine) {
  enterSelectionIfNeeded(position, position + text.size());
  // A comment that joins the run before it needs no record.
  Comment comment(kind, leadingIndent, text, textWidth_);
  if (!joinLineCommentRun(comment)) append(stream_.addComment(std::move(comment), wasEndOfLine));
  leaveSelectionIfNeeded(position + text.size());
}

// The pieces before a token are the comments left in the trailing trivia of the token before it, then its own
// leading trivia.
LayoutTokenWriter::LeadingPiecesStart LayoutTokenWriter::collectLeadingPieces(syntax::Token* token) {
  std::vector<TriviaPiece>& pieces = leadingPieces_;
  pieces.clear();
  std::size_t position = token->position();
  // The walk usually arrives from the token it looked past last; other tokens are found in the tree.
  syntax::Token* previous = token == tokenAfterLastEmitted_ ? lastEmittedToken_ : token->previousToken();
  if (previous) {
    std::vector<TriviaPiece>& trailing = trailingPieces_;
    if (isSpacesAndTabsOnly(previous->trailingTrivia())) {
      trailing.clear();
    } else {
      collectPieces(previous->trailingTrivia(), trailing);
    }
    for (std::size_t i = trailingSplitIndex(trailing); i < trailing.size(); ++i) {
      pieces.push_back(trailing[i]);
      position -= trailing[i].length();
    }
  }
  for (TriviaPiece piece : token->leadingTrivia()) pieces.push_back(piece);
  if (token->tokenKind() == syntax::TokenKind::endOfFile) {
    // The printer ends the file; trailing line breaks are not carried.
    while (!pieces.empty() && pieces.back().isNewline()) pieces.pop_back();
  }
  return {position, previous == nullptr};
}

void LayoutTokenWriter::convertLeadingPieces(syntax::Token* token, PendingBefore pendingBefore) {
  auto [position, isStartOfFile] = collectLeadingPieces(token);
  const std::vector<TriviaPiece>& pieces = leadingPieces_;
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
      case TriviaKind::blockComment:
      case TriviaKind::docLineComment:
      case TriviaKind::docBlockComment: {
        Comment::Kind kind = commentKind(piece.kind);
        // A line or block comment that comes first ends the line of the token before, which wrote it.
        bool writtenWithPreviousToken =
            index == 0 && !isStartOfFile && (kind == Comment::Kind::line || kind == Comment::Kind::block);
        if (!writtenWithPreviousToken) {
          emitComment(kind, leadingIndent, piece.text, position, false);
          if (kind == Comment::Kind::block) {
            // A line break after it may be dropped; the space it leaves keeps the comment off the next token.
            bool whitespaceFollows =
                index + 1 < pieces.size() && (isSpaceOrTab(pieces[index + 1]) || pieces[index + 1].isNewline());
            const BreakToken* lastBreak =
                lastBreakIndex_ ? std::get_if<BreakToken>(&stream_.tokens[*lastBreakIndex_]) : nullptr;
            append(BreakToken{kindContinuing(lastBreak), whitespaceFollows ? 1 : 0, NewlineBehavior::elective()});
          } else {
            mergeNewlines(NewlineBehavior::soft());
          }
          isStartOfFile = false;
        }
        requiresNextNewline = kind == Comment::Kind::line || kind == Comment::Kind::docLine;
        break;
      }
      case TriviaKind::newlines:
      case TriviaKind::carriageReturns:
      case TriviaKind::carriageReturnLineFeeds: {
        if (config_.indentBlankLines && leadingIndent && leadingIndent->count > 0) requiresNextNewline = true;
        leadingIndent = Indent::spaces(0);
        if (isStartOfFile) break;
        auto count = static_cast<std::int32_t>(piece.count()) + droppedNewlines;
        droppedNewlines = 0;
        // Blank lines are the user's to keep; a single line break only where the layout takes one.
        bool keepsLineBreak =
            requiresNextNewline || startsCommentLine(pieces, index + 1) ||
            (keepsUserNewlines &&
             (count > 1 || (config_.respectsExistingLineBreaks && acceptsUserNewline(pendingBefore))));
        if (keepsLineBreak) {
          mergeNewlines(NewlineBehavior::soft(count, true));
        } else {
          droppedNewlines = count;
        }
        break;
      }
      case TriviaKind::unexpectedText:
        append(stream_.addVerbatim(std::make_shared<const Verbatim>(piece.text, Verbatim::IndentingBehavior::none)));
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

// Most tokens continue their line, with no trivia before them; most others start one, after line feeds and an
// indentation of spaces or of tabs. What the general conversion does with such trivia is simple enough to do
// without splitting it into pieces.
bool LayoutTokenWriter::convertPlainLineStart(syntax::Token* token, PendingBefore pendingBefore) {
  std::string_view text = token->leadingTrivia().text();
  std::size_t newlines = 0;
  while (newlines < text.size() && text[newlines] == '\n') ++newlines;
  std::string_view indentation = text.substr(newlines);
  if (!indentation.empty() && indentation.find_first_not_of(indentation.front()) != std::string_view::npos)
    return false;
  if (newlines == 0) return indentation.empty() || indentation.front() == ' ' || indentation.front() == '\t';
  if (!indentation.empty() && indentation.front() != ' ' && indentation.front() != '\t') return false;
  // The printer ends the file; trailing line breaks are not carried.
  if (token->tokenKind() == syntax::TokenKind::endOfFile && indentation.empty()) return true;
  auto count = static_cast<std::int32_t>(newlines);
  bool keepsLineBreak = token->tokenKind() != syntax::TokenKind::semicolon &&
                        (count > 1 || (config_.respectsExistingLineBreaks && acceptsUserNewline(pendingBefore)));
  if (keepsLineBreak) mergeNewlines(NewlineBehavior::soft(count, true));
  return true;
}

bool LayoutTokenWriter::acceptsUserNewline(PendingBefore pendingBefore) const {
  // The answer a token gives, or nothing for a token that is skipped; the last answer counts.
  auto answerOf = [](const Token& token) -> std::optional<bool> {
    if (const auto* lineBreak = std::get_if<BreakToken>(&token))
      return !(lineBreak->newlines.kind == NewlineBehavior::Case::elective && lineBreak->newlines.flag);
    if (std::holds_alternative<CommentToken>(token) || std::holds_alternative<SpaceToken>(token) ||
        std::holds_alternative<SyntaxToken>(token) || std::holds_alternative<VerbatimRecordToken>(token))
      return false;
    return std::nullopt;
  };
  std::optional<bool> answer;
  std::size_t index = 0;
  queued_.forEach(pendingBefore.tokens, [&](const Token& queued) {
    if (index++ < pendingBefore.first) return;
    if (auto given = answerOf(queued)) answer = given;
  });
  if (answer) return *answer;
  for (auto it = stream_.tokens.rbegin(); it != stream_.tokens.rend(); ++it)
    if (auto given = answerOf(*it)) return *given;
  return true;
}

void LayoutTokenWriter::emitTrailingStrayText(syntax::Token* token) {
  std::vector<TriviaPiece>& pieces = trailingPieces_;
  collectPieces(token->trailingTrivia(), pieces);
  std::size_t split = trailingSplitIndex(pieces);
  std::size_t lastUnexpected = split;
  for (std::size_t i = 0; i < split; ++i)
    if (pieces[i].kind == TriviaKind::unexpectedText) lastUnexpected = i;
  if (lastUnexpected == split) return;
  std::string text;
  for (std::size_t i = 0; i <= lastUnexpected; ++i) text += pieces[i].text;
  append(stream_.addVerbatim(std::make_shared<const Verbatim>(text, Verbatim::IndentingBehavior::none)));
}

std::optional<LayoutTokenWriter::EndOfLineCommentPiece> LayoutTokenWriter::endOfLineCommentIn(
    TriviaPiece piece, std::size_t position) {
  if (piece.kind != TriviaKind::lineComment && piece.kind != TriviaKind::blockComment) return std::nullopt;
  return EndOfLineCommentPiece{piece, position};
}

// The comment that ends `token`'s line: the first piece after the token's own trailing trivia, or else the
// first piece of the next token's leading trivia, when that piece is a line or block comment. Remembers the
// token as the last whose line end was emitted, and the next token when it looked there.
std::optional<LayoutTokenWriter::EndOfLineCommentPiece> LayoutTokenWriter::findEndOfLineComment(
    syntax::Token* token, std::optional<syntax::Token*> next) {
  lastEmittedToken_ = token;
  lastEmittedEndsInSpaces_ = isSpacesAndTabsOnly(token->trailingTrivia());
  if (!lastEmittedEndsInSpaces_) return findEndOfLineCommentAfterTrailingTrivia(token, next);
  syntax::Token* after = tokenAfterLastEmitted_ = next ? *next : token->nextToken();
  // Of the pieces trivia may start with, only comments start with a slash.
  std::string_view leading = after ? after->leadingTrivia().text() : std::string_view();
  if (leading.empty() || leading.front() != '/') return std::nullopt;
  return endOfLineCommentIn(*after->leadingTrivia().begin(), after->position());
}

std::optional<LayoutTokenWriter::EndOfLineCommentPiece>
LayoutTokenWriter::findEndOfLineCommentAfterTrailingTrivia(syntax::Token* token,
                                                           std::optional<syntax::Token*> next) {
  tokenAfterLastEmitted_ = next.value_or(nullptr);
  std::size_t position = token->textEndPosition();
  std::vector<TriviaPiece>& trailing = trailingPieces_;
  collectPieces(token->trailingTrivia(), trailing);
  std::size_t split = trailingSplitIndex(trailing);
  for (std::size_t i = 0; i < split; ++i) position += trailing[i].length();
  if (split < trailing.size()) return endOfLineCommentIn(trailing[split], position);
  syntax::Token* after = tokenAfterLastEmitted_ = next ? *next : token->nextToken();
  if (!after || after->leadingTrivia().empty()) return std::nullopt;
  return endOfLineCommentIn(*after->leadingTrivia().begin(), after->position());
}

// ---- Nodes left as written --------------------------------------------------------------------------------

bool LayoutTokenWriter::isIgnored(syntax::Node* node) const {
  return mayHoldIgnoreDirectives_ && hasFormatterIgnoreDirective(*node, false);
}

bool LayoutTokenWriter::isIgnoredFile(syntax::Node* sourceFile) const {
  return mayHoldIgnoreDirectives_ && hasFormatterIgnoreDirective(*sourceFile, true);
}

void LayoutTokenWriter::emitIgnoredNode(syntax::Node* node) {
  std::string text = node->text();
  syntax::Token* first = node->firstToken();
  syntax::Token* last = node->lastToken();
  writePendingLineEnd();
  if (first) {
    QueuedLayoutTokens::Taken before = queued_.takeBefore(first);
    emitTakenBeforeWithLeadingTrivia(first, before);
    text.erase(0, first->leadingTrivia().length());
  }
  if (syntax::Token* next = last ? last->nextToken() : nullptr) {
    for (TriviaPiece piece : next->leadingTrivia()) {
      if (piece.kind == TriviaKind::lineComment || piece.kind == TriviaKind::blockComment) text += piece.text;
      break;
    }
  }
  emit(VerbatimToken{std::make_shared<const Verbatim>(text, Verbatim::IndentingBehavior::firstLine)});
  append(BreakToken{BreakKind::same(), 0, NewlineBehavior::elective()});
  // Keep the stream balanced when an enclosing construct queued tokens after the node's last token.
  if (last) emitQueuedAfter(last, EndOfLineComment::leftOut);
}

void LayoutTokenWriter::emitNodeVerbatim(syntax::Node* node, Verbatim::IndentingBehavior behavior) {
  // Unparsable text the parser kept may hold no token at all; then nothing is queued around it.
  syntax::Token* first = node->firstToken();
  if (first) {
    emitQueuedBefore(first);
  } else {
    writePendingLineEnd();
  }
  emit(VerbatimToken{std::make_shared<const Verbatim>(node->text(), behavior)});
  if (syntax::Token* last = node->lastToken()) emitQueuedAfter(last);
}

}  // namespace tresslo
