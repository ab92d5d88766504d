/*
 * Splits trivia text into pieces lazily: Trivia::Iterator calls scanTriviaPiece at its position
 * and moves on by the length of the piece found, so iteration ends exactly at the text's size.
 * scanTriviaPiece groups runs of one whitespace character, recognizes line and block comments with
 * their doc forms, and gathers anything else into unexpected text up to the next byte where a
 * known piece could begin. blockCommentLength counts nesting, so a comment holding another comment
 * is one piece.
 */
#include "syntax/Trivia.h"

namespace tresslo::syntax {

// Names come from the same X-macro list as the enum, so each kind maps to its own name; "unknown"
// covers a value outside the enum.
std::string_view triviaKindName(TriviaKind kind) {
  switch (kind) {
#define X(name)          \
  case TriviaKind::name: \
    return #name;
    TRESSLO_TRIVIA_KINDS(X)
#undef X
  }
  return "unknown";
}

namespace {

// Counts the bytes equal to `c` from `position` on; gives 0 if the byte at `position` differs.
std::size_t runOf(std::string_view text, std::size_t position, char c) {
  std::size_t end = position;
  while (end < text.size() && text[end] == c) ++end;
  return end - position;
}

bool startsPiece(std::string_view text, std::size_t position) {
  char c = text[position];
  switch (c) {
    case ' ':
    case '\t':
    case '\n':
    case '\r':
    case '\f':
    case '\v':
    case '\\':
    case '#':
      return true;
    case '/':
      return position + 1 < text.size() && (text[position + 1] == '/' || text[position + 1] == '*');
    default:
      return byteOrderMarkLength(text, position) != 0;
  }
}

}  // namespace

std::size_t blockCommentLength(std::string_view text, std::size_t position, bool* terminated) {
  std::size_t depth = 0;
  std::size_t i = position;
  // A final single byte cannot start either two-byte marker, so the loop stops one byte short.
  while (i + 1 < text.size()) {
    if (text[i] == '/' && text[i + 1] == '*') {
      ++depth;
      i += 2;
    } else if (text[i] == '*' && text[i + 1] == '/') {
      i += 2;
      if (--depth == 0) {
        if (terminated) *terminated = true;
        return i - position;
      }
    } else {
      ++i;
    }
  }
  if (terminated) *terminated = false;
  return text.size() - position;
}

TriviaPiece scanTriviaPiece(std::string_view text, std::size_t position) {
  auto piece = [&](TriviaKind kind, std::size_t length) {
    return TriviaPiece{kind, text.substr(position, length)};
  };
  switch (text[position]) {
    case ' ':
      return piece(TriviaKind::spaces, runOf(text, position, ' '));
    case '\t':
      return piece(TriviaKind::tabs, runOf(text, position, '\t'));
    case '\n':
      return piece(TriviaKind::newlines, runOf(text, position, '\n'));
    case '\f':
      return piece(TriviaKind::formFeeds, runOf(text, position, '\f'));
    case '\v':
      return piece(TriviaKind::verticalTabs, runOf(text, position, '\v'));
    case '\\':
      return piece(TriviaKind::backslashes, runOf(text, position, '\\'));
    case '#':
      return piece(TriviaKind::pounds, runOf(text, position, '#'));
    // CR-LF pairs form one kind and bare CRs another. A run of bare CRs stops before a CR that is
    // followed by LF, so "\r\r\n" gives a one-byte carriageReturns piece, then a
    // carriageReturnLineFeeds piece with a count of 1.
    case '\r': {
      if (position + 1 < text.size() && text[position + 1] == '\n') {
        std::size_t end = position;
        while (end + 1 < text.size() && text[end] == '\r' && text[end + 1] == '\n') end += 2;
        return piece(TriviaKind::carriageReturnLineFeeds, end - position);
      }
      std::size_t end = position;
      while (end < text.size() && text[end] == '\r' && !(end + 1 < text.size() && text[end + 1] == '\n'))
        ++end;
      return piece(TriviaKind::carriageReturns, end - position);
    }
    case '/':
      // A line comment runs up to, not including, the line break. It is a doc comment when exactly
      // three slashes begin it: "/// x" is one, "//// x" is not.
      if (position + 1 < text.size() && text[position + 1] == '/') {
        std::size_t end = position;
        while (end < text.size() && text[end] != '\n' && text[end] != '\r') ++end;
        bool doc = end - position >= 3 && text[position + 2] == '/' &&
                   (end - position == 3 || text[position + 3] != '/');
        return piece(doc ? TriviaKind::docLineComment : TriviaKind::lineComment, end - position);
      }
      if (position + 1 < text.size() && text[position + 1] == '*') {
        std::size_t length = blockCommentLength(text, position, nullptr);
        bool doc = length >= 5 && text[position + 2] == '*' && text[position + 3] != '*' &&
                   text[position + 3] != '/';
        return piece(doc ? TriviaKind::docBlockComment : TriviaKind::blockComment, length);
      }
      // A '/' that starts no comment falls through to unexpected text.
      break;
    default:
      if (std::size_t bom = byteOrderMarkLength(text, position))
        return piece(TriviaKind::unexpectedText, bom);
      break;
  }
  // Unexpected text takes at least one byte and runs to the next byte where startsPiece sees a
  // piece begin; e.g. "abc def" yields "abc", then a spaces piece.
  std::size_t end = position + 1;
  while (end < text.size() && !startsPiece(text, end)) ++end;
  return piece(TriviaKind::unexpectedText, end - position);
}

// A position at or past the end leaves `piece_` empty; equality compares positions only, so this
// is the end state.
Trivia::Iterator::Iterator(std::string_view text, std::size_t position) : text_(text), position_(position) {
  if (position_ < text_.size()) piece_ = scanTriviaPiece(text_, position_);
}

Trivia::Iterator& Trivia::Iterator::operator++() {
  // For any position inside the text the scanned piece is at least one byte long, so each step
  // moves forward and the walk lands exactly on the text's size.
  position_ += piece_.text.size();
  if (position_ < text_.size()) piece_ = scanTriviaPiece(text_, position_);
  return *this;
}

bool Trivia::containsNewline() const {
  for (TriviaPiece piece : *this) {
    if (piece.isNewline()) return true;
  }
  return false;
}

bool Trivia::containsComment() const {
  for (TriviaPiece piece : *this) {
    if (piece.isComment()) return true;
  }
  return false;
}

}  // namespace tresslo::syntax
