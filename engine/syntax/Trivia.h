#pragma once

#include <cstdint>
#include <string_view>

namespace tresslo::syntax {

#define TRESSLO_TRIVIA_KINDS(X) \
  X(spaces)                     \
  X(tabs)                       \
  X(newlines)                   \
  X(carriageReturns)            \
  X(carriageReturnLineFeeds)    \
  X(formFeeds)                  \
  X(verticalTabs)               \
  X(lineComment)                \
  X(docLineComment)             \
  X(blockComment)               \
  X(docBlockComment)            \
  X(unexpectedText)             \
  X(backslashes)                \
  X(pounds)

enum class TriviaKind : std::uint8_t {
#define X(name) name,
  TRESSLO_TRIVIA_KINDS(X)
#undef X
};

std::string_view triviaKindName(TriviaKind kind);

// One piece of trivia. Counted kinds (spaces, tabs, newlines, ...) cover a run
// of the same character; count() gives the run length (CR-LF pairs count once).
struct TriviaPiece {
  TriviaKind kind;
  std::string_view text;

  std::uint32_t length() const { return static_cast<std::uint32_t>(text.size()); }
  std::uint32_t count() const {
    return kind == TriviaKind::carriageReturnLineFeeds ? length() / 2 : length();
  }
  bool isComment() const {
    return kind == TriviaKind::lineComment || kind == TriviaKind::docLineComment ||
           kind == TriviaKind::blockComment || kind == TriviaKind::docBlockComment;
  }
  bool isNewline() const {
    return kind == TriviaKind::newlines || kind == TriviaKind::carriageReturns ||
           kind == TriviaKind::carriageReturnLineFeeds;
  }
};

// The pieces of a trivia text, found on the fly. The lexer decides where trivia
// ends; inside it, the split into pieces depends only on the text, so storing
// the text is enough.
class Trivia {
 public:
  class Iterator {
   public:
    Iterator(std::string_view text, std::size_t position);
    TriviaPiece operator*() const { return piece_; }
    Iterator& operator++();
    bool operator==(const Iterator& other) const { return position_ == other.position_; }

   private:
    std::string_view text_;
    std::size_t position_;
    TriviaPiece piece_{};
  };

  Trivia() = default;
  explicit Trivia(std::string_view text) : text_(text) {}

  std::string_view text() const { return text_; }
  std::uint32_t length() const { return static_cast<std::uint32_t>(text_.size()); }
  bool empty() const { return text_.empty(); }
  Iterator begin() const { return Iterator(text_, 0); }
  Iterator end() const { return Iterator(text_, text_.size()); }
  bool containsNewline() const;
  bool containsComment() const;

 private:
  std::string_view text_;
};

// Length of the piece that starts at `position` in `text` (which must be trivia
// as the lexer produced it), and its kind.
TriviaPiece scanTriviaPiece(std::string_view text, std::size_t position);

// Length of a block comment starting with "/*" at `position`, nested comments
// included; runs to the end of `text` when the comment is not closed.
std::size_t blockCommentLength(std::string_view text, std::size_t position, bool* terminated);

// Length of the UTF-8 byte-order mark if `text` holds one at `position`, else 0.
inline std::size_t byteOrderMarkLength(std::string_view text, std::size_t position) {
  return text.substr(position, 3) == "\xEF\xBB\xBF" ? 3 : 0;
}

}  // namespace tresslo::syntax
