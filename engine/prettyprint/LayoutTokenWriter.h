#pragma once

#include <cstddef>
#include <initializer_list>
#include <optional>
#include <span>
#include <string_view>
#include <unordered_set>
#include <utility>
#include <vector>

#include "tresslo/Configuration.h"
#include "tresslo/Selection.h"
#include "prettyprint/Comment.h"
#include "prettyprint/QueuedLayoutTokens.h"
#include "prettyprint/TextWidth.h"
#include "prettyprint/Token.h"
#include "prettyprint/Verbatim.h"
#include "syntax/Node.h"
#include "syntax/Trivia.h"

namespace tresslo {

// Writes the layout token stream, knowing nothing of the constructs it writes. Layout policy queues layout
// tokens before and after syntax tokens; when the walk reaches a syntax token, the writer emits what was
// queued there together with the token's text and its trivia (comments, the user's line breaks), merges what
// the printer reads as one (newlines into the last break, a run of line comments into one comment, flexible
// spaces into one space), and marks where the selection starts and ends.
class LayoutTokenWriter {
 public:
  using LayoutTokens = std::initializer_list<Token>;

  // Whether a token's end-of-line comment is written with the tokens queued after it.
  enum class EndOfLineComment : bool { written, leftOut };

  // `source` is the file's whole text; `syntaxTokenCount` sizes the stream.
  LayoutTokenWriter(const Configuration& configuration, const Selection& selection, std::string_view source,
                    std::size_t syntaxTokenCount);

  // The stream, closed; the writer is spent.
  TokenStream finish();

  // Queueing. A null token (an absent part of a construct) queues nothing.
  void queueBefore(syntax::Token* token, LayoutTokens tokens);
  // Tokens queued after one syntax token come out latest queue first, so inner constructs close first.
  void queueAfter(syntax::Token* token, LayoutTokens tokens);
  // A region end stands for the comma right after the list's last element, so it comes out ahead of all else
  // queued after `token`, inside the element's group, where a written comma is: the comma's width counts
  // wherever the source has one or not.
  void queueCommaRegionEnd(syntax::Token* token, const CommaDelimitedRegionEndToken& end);
  void queueBetweenElements(syntax::Node* list, LayoutTokens tokens);
  // Leaves the token's text out of the stream, for a token that a layout token stands for; its queued tokens
  // and trivia are still written.
  void leaveOutText(const syntax::Token* token);

  // Writes one syntax token: the tokens queued before it, its leading trivia, its text, stray text after it,
  // the tokens queued after it and the comment that ends its line. Tokens are written in the walk's order;
  // the comment that ends a token's line may lie in the next token's trivia, so what follows a token is
  // written when the walk reaches the next one, or the writer is next used otherwise.
  void write(syntax::Token* token);
  // The walk passed over a node's tokens without writing them: the token after the one written last is not
  // the next written.
  void passOver() { writePendingLineEnd(); }

  // For handlers that print a token's text themselves: the pieces `write` is made of.
  void emit(Token token);
  // The stream keeps the verbatim record.
  void emit(VerbatimToken token);
  void emitQueuedBefore(syntax::Token* token);
  // Leave the end-of-line comment out when the token's text, trailing trivia included, was emitted verbatim.
  void emitQueuedAfter(syntax::Token* token, EndOfLineComment comment = EndOfLineComment::written);
  // Around text emitted without `write`: a selection that starts or ends inside it.
  void enterSelectionIfNeeded(std::size_t start, std::size_t end);
  void leaveSelectionIfNeeded(std::size_t position);

  // Nodes left as written: those after an ignore directive, and text the parser could not place.
  bool isIgnored(syntax::Node* node) const;
  bool isIgnoredFile(syntax::Node* sourceFile) const;
  void emitIgnoredNode(syntax::Node* node);
  void emitNodeVerbatim(syntax::Node* node, Verbatim::IndentingBehavior behavior);

 private:
  // The tokens queued after the token written last and the comment that ends its line, when they wait.
  void writePendingLineEnd() {
    if (pendingLineEnd_) writeLineEnd(std::exchange(pendingLineEnd_, nullptr), pendingAfter_, std::nullopt);
  }
  // Emits `after`, the tokens queued after `token`, with the comment that ends its line, and releases them.
  // `next` is the token after `token` when the caller knows it; it is looked up in the tree otherwise.
  void writeLineEnd(syntax::Token* token, QueuedLayoutTokens::Taken& after, std::optional<syntax::Token*> next,
                    EndOfLineComment comment = EndOfLineComment::written);
  // `emit` without waiting for a pending line end: what the writer's own steps use.
  void append(const Token& token);
  // `append` for tokens that may merge with those before them.
  void appendMerging(const Token& token);
  // The steps of `appendMerging`.
  bool touchesEscapedBreak(const Token& token) const;
  void noteAppendedApart();
  bool joinLineCommentRun(const Comment& added);
  bool mergeFlexibleSpace(const Token& token);
  void noteAppended(const Token& token);
  static bool isEscapedBreak(const Token& token);
  // Tokens that print nothing, so that newlines met after them still merge into the break before them.
  static bool isInvisibleToNewlineMerging(const Token& token);

  // Emits `before`, the tokens queued before `token`, around its leading trivia, and releases them.
  void emitTakenBeforeWithLeadingTrivia(syntax::Token* token, QueuedLayoutTokens::Taken& before);
  // The tokens queued before a token that are emitted after its trivia: those of `tokens` from `first` on.
  struct PendingBefore {
    QueuedLayoutTokens::Taken tokens;
    std::size_t first = 0;
  };
  void mergeNewlines(NewlineBehavior newlines);

  // Trivia.
  // Where the pieces that `token`'s leading trivia stands for begin, and whether they start the file.
  struct LeadingPiecesStart {
    std::size_t position;
    bool isStartOfFile;
  };
  LeadingPiecesStart collectLeadingPieces(syntax::Token* token);
  void convertLeadingTrivia(syntax::Token* token, PendingBefore pendingBefore);
  // `convertLeadingTrivia` piece by piece, for any trivia.
  void convertLeadingPieces(syntax::Token* token, PendingBefore pendingBefore);
  bool acceptsUserNewline(PendingBefore pendingBefore) const;
  // Converts leading trivia that is at most line feeds then spaces or tabs, when the token before ends in
  // nothing but spaces; false, having done nothing, for other trivia.
  bool convertPlainLineStart(syntax::Token* token, PendingBefore pendingBefore);
  // Unexpected text in the token's trailing trivia, when that trivia is more than spaces and tabs.
  void emitTrailingStrayText(syntax::Token* token);
  struct EndOfLineCommentPiece {
    syntax::TriviaPiece piece;
    std::size_t position;
  };
  std::optional<EndOfLineCommentPiece> findEndOfLineComment(syntax::Token* token,
                                                            std::optional<syntax::Token*> next);
  // The same for a token whose trailing trivia holds more than spaces and tabs.
  std::optional<EndOfLineCommentPiece> findEndOfLineCommentAfterTrailingTrivia(
      syntax::Token* token, std::optional<syntax::Token*> next);
  // `writeLineEnd` once there is something to write.
  void writeLineEndTokens(syntax::Token* token, QueuedLayoutTokens::Taken& after,
                          const std::optional<EndOfLineCommentPiece>& endOfLine);
  // `piece`, at `position`, when it is a comment that may end a line.
  static std::optional<EndOfLineCommentPiece> endOfLineCommentIn(syntax::TriviaPiece piece,
                                                                 std::size_t position);
  void emitComment(Comment::Kind kind, std::optional<Indent> leadingIndent, std::string_view text,
                   std::size_t position, bool wasEndOfLine);

  const Configuration& config_;
  const Selection& selection_;
  TextWidth textWidth_;

  TokenStream stream_;
  QueuedLayoutTokens queued_;
  // The token written last, while the tokens queued after it (`pendingAfter_`) and the comment that ends its
  // line wait for the next token.
  syntax::Token* pendingLineEnd_ = nullptr;
  QueuedLayoutTokens::Taken pendingAfter_;
  std::unordered_set<const syntax::Token*> leftOutTexts_;
  std::optional<std::size_t> lastBreakIndex_;
  bool canMergeNewlinesIntoLastBreak_ = false;
  // The comment that the last join of line comments made, a record of the stream; the next line of the run is
  // appended to it in place, so a run of n lines costs O(n), not O(n^2).
  Comment* joinedComment_ = nullptr;
  bool isInsideSelection_ = true;
  bool mayHoldIgnoreDirectives_;
  // The token whose line end was emitted last and the token after it, when that was looked up; whether the
  // former's trailing trivia is nothing but spaces and tabs.
  syntax::Token* lastEmittedToken_ = nullptr;
  syntax::Token* tokenAfterLastEmitted_ = nullptr;
  bool lastEmittedEndsInSpaces_ = false;
  // Scratch buffers for splitting trivia into pieces, kept to avoid an allocation per token.
  std::vector<syntax::TriviaPiece> leadingPieces_;
  std::vector<syntax::TriviaPiece> trailingPieces_;
};

// Inline: called for every layout token. Most of the stream merges with nothing: only comments and spaces may
// join those before them, and an escaped break sets apart what touches it.
inline void LayoutTokenWriter::append(const Token& token) {
  if (std::holds_alternative<CommentToken>(token) || std::holds_alternative<SpaceToken>(token) ||
      touchesEscapedBreak(token)) {
    appendMerging(token);
    return;
  }
  noteAppended(token);
  stream_.tokens.push_back(token);
}

inline bool LayoutTokenWriter::isEscapedBreak(const Token& token) {
  const auto* lineBreak = std::get_if<BreakToken>(&token);
  return lineBreak && lineBreak->newlines.kind == NewlineBehavior::Case::escaped;
}

inline bool LayoutTokenWriter::isInvisibleToNewlineMerging(const Token& token) {
  return std::holds_alternative<OpenToken>(token) || std::holds_alternative<PrinterControlToken>(token) ||
         std::holds_alternative<EnableFormattingToken>(token) ||
         std::holds_alternative<DisableFormattingToken>(token) ||
         std::holds_alternative<ContextualBreakingStartToken>(token);
}

// An escaped break (a place where a reflowed string may break) merges with nothing on either side.
inline bool LayoutTokenWriter::touchesEscapedBreak(const Token& token) const {
  return !stream_.tokens.empty() && (isEscapedBreak(stream_.tokens.back()) || isEscapedBreak(token));
}

// Notes where the newlines met later merge, before `token` is appended.
inline void LayoutTokenWriter::noteAppended(const Token& token) {
  if (std::holds_alternative<BreakToken>(token)) {
    lastBreakIndex_ = stream_.tokens.size();
    canMergeNewlinesIntoLastBreak_ = true;
  } else if (!isInvisibleToNewlineMerging(token)) {
    canMergeNewlinesIntoLastBreak_ = false;
  }
}

// Inline: called after every syntax token, and most tokens end no line and have nothing queued after them.
inline void LayoutTokenWriter::writeLineEnd(syntax::Token* token, QueuedLayoutTokens::Taken& after,
                                            std::optional<syntax::Token*> next, EndOfLineComment comment) {
  std::optional<EndOfLineCommentPiece> endOfLine = findEndOfLineComment(token, next);
  if (comment == EndOfLineComment::leftOut) endOfLine.reset();
  if (endOfLine || !after.empty()) writeLineEndTokens(token, after, endOfLine);
}

// Inline: called before every syntax token, and most continue their line, with no trivia before them, or
// start one plainly.
inline void LayoutTokenWriter::convertLeadingTrivia(syntax::Token* token, PendingBefore pendingBefore) {
  if (token == tokenAfterLastEmitted_ && lastEmittedEndsInSpaces_ &&
      (token->leadingTrivia().empty() || convertPlainLineStart(token, pendingBefore)))
    return;
  convertLeadingPieces(token, pendingBefore);
}

// Inline: called around every syntax token, and almost always a formatting of the whole file.
inline void LayoutTokenWriter::enterSelectionIfNeeded(std::size_t start, std::size_t end) {
  if (selection_.isInfinite()) return;
  writePendingLineEnd();
  if (isInsideSelection_) return;
  if (selection_.overlapsOrTouches({start, end})) {
    append(EnableFormattingToken{start});
    isInsideSelection_ = true;
  }
}

inline void LayoutTokenWriter::leaveSelectionIfNeeded(std::size_t position) {
  if (selection_.isInfinite()) return;
  writePendingLineEnd();
  if (!isInsideSelection_) return;
  if (!selection_.contains(position)) {
    append(DisableFormattingToken{position});
    isInsideSelection_ = false;
  }
}

}  // namespace tresslo
