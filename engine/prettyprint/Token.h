#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <initializer_list>
#include <memory>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "memory/BulkMemory.h"
#include "prettyprint/Comment.h"
#include "prettyprint/Verbatim.h"

namespace tresslo {

// The layout tokens between the token stream creator and the printer. A stream holds millions of them, so a
// token is a small trivially copyable value: syntax text is a view into text that outlives the printer (the
// source or the syntax tree's storage), and comments and verbatim text are records the stream owns, which
// tokens point to. The token structs are packed to byte alignment, which makes a token 14 bytes instead of 32.

enum class GroupBreakStyle : std::uint8_t { consistent, inconsistent };

enum class OpenBreakKind : std::uint8_t { block, continuation };

// What a break does to indentation and continuation when it fires.
struct BreakKind {
  enum class Case : std::uint8_t { open, close, continue_, same, reset, contextual };

  static constexpr BreakKind open(OpenBreakKind kind = OpenBreakKind::block) {
    return {Case::open, kind, false};
  }
  static constexpr BreakKind close(bool mustBreak = true) {
    return {Case::close, OpenBreakKind::block, mustBreak};
  }
  static constexpr BreakKind continue_() { return {Case::continue_}; }
  static constexpr BreakKind same() { return {Case::same}; }
  static constexpr BreakKind reset() { return {Case::reset}; }
  static constexpr BreakKind contextual() { return {Case::contextual}; }

  Case kind;
  OpenBreakKind openKind = OpenBreakKind::block;  // `open` only
  bool mustBreak = false;                         // `close` only
};

// Whether and how a break writes newlines when it fires.
struct [[gnu::packed]] NewlineBehavior {
  enum class Case : std::uint8_t { elective, soft, hard, escaped };

  static constexpr NewlineBehavior elective(bool ignoresDiscretionary = false) {
    return {Case::elective, 0, ignoresDiscretionary};
  }
  static constexpr NewlineBehavior soft(std::int32_t count = 1, bool discretionary = false) {
    return {Case::soft, count, discretionary};
  }
  static constexpr NewlineBehavior hard(std::int32_t count = 1) { return {Case::hard, count, false}; }
  static constexpr NewlineBehavior escaped() { return {Case::escaped}; }

  Case kind;
  std::int32_t count = 0;  // `soft` and `hard`
  // `ignoresDiscretionary` for `elective`, `discretionary` for `soft`.
  bool flag = false;
};

struct PrinterControlKind {
  enum class Case : std::uint8_t { disableBreaking, enableBreaking };

  static constexpr PrinterControlKind disableBreaking(bool allowDiscretionary) {
    return {Case::disableBreaking, allowDiscretionary};
  }
  static constexpr PrinterControlKind enableBreaking() { return {Case::enableBreaking}; }

  Case kind;
  bool allowDiscretionary = false;  // `disableBreaking` only
};

class [[gnu::packed]] SyntaxToken {
 public:
  constexpr SyntaxToken() = default;
  // Text longer than 4 GiB never reaches the printer: syntax positions are 32-bit.
  constexpr SyntaxToken(std::string_view text)
      : data_(text.data()), size_(static_cast<std::uint32_t>(text.size())) {}

  constexpr std::string_view text() const { return {data_, size_}; }
  // The printer's length pass marks text it found to be printable ASCII (one line, one column per byte), so
  // that printing it need not look at it again. Unmarked text is measured in full. The byte is free in a
  // token's padding.
  constexpr bool isKnownPrintableAscii() const { return isKnownPrintableAscii_; }
  constexpr void markPrintableAscii() { isKnownPrintableAscii_ = true; }

 private:
  const char* data_ = nullptr;
  std::uint32_t size_ = 0;
  bool isKnownPrintableAscii_ = false;
};
struct OpenToken {
  GroupBreakStyle style = GroupBreakStyle::inconsistent;
};
struct CloseToken {};
struct BreakToken {
  BreakKind kind = BreakKind::continue_();
  [[gnu::packed]] std::int32_t size = 1;
  NewlineBehavior newlines = NewlineBehavior::elective();
};
struct [[gnu::packed]] SpaceToken {
  std::int32_t size = 1;
  // Only the creator's merging of spaces reads it.
  bool flexible = false;
};
// Points to a record of the stream's `comments`.
struct [[gnu::packed]] CommentToken {
  const Comment* comment = nullptr;
  bool wasEndOfLine = false;
};
// Points to a record of the stream's `verbatims`.
struct [[gnu::packed]] VerbatimRecordToken {
  const Verbatim* verbatim = nullptr;
};
struct PrinterControlToken {
  PrinterControlKind kind;
};
struct CommaDelimitedRegionStartToken {};
struct CommaDelimitedRegionEndToken {
  bool isCollection = false;
  bool hasTrailingComma = false;
  bool isSingleElement = false;
};
struct ContextualBreakingStartToken {};
struct ContextualBreakingEndToken {};
// Positions are UTF-8 byte offsets into the source text.
struct [[gnu::packed]] EnableFormattingToken {
  // Formatting resumes at the end of the source.
  static constexpr std::size_t sourceEnd = SIZE_MAX;
  std::size_t position = sourceEnd;
};
struct [[gnu::packed]] DisableFormattingToken {
  std::size_t position = 0;
};

using Token = std::variant<SyntaxToken, OpenToken, CloseToken, BreakToken, SpaceToken, CommentToken,
                           VerbatimRecordToken, PrinterControlToken, CommaDelimitedRegionStartToken,
                           CommaDelimitedRegionEndToken, ContextualBreakingStartToken,
                           ContextualBreakingEndToken, EnableFormattingToken, DisableFormattingToken>;

static_assert(std::is_trivially_copyable_v<Token>, "tokens are copied through queues and streams");
static_assert(sizeof(Token) <= 16, "a token stream holds millions of tokens");

// Calls `visitor` with the token's case, as std::visit does, but as a chain of comparisons that the compiler
// turns into a switch with the calls inlined, rather than a call through a table per token.
template <class StreamToken, class Visitor>
  requires std::is_same_v<std::remove_cvref_t<StreamToken>, Token>
void visitToken(StreamToken&& token, Visitor&& visitor) {
  [&]<std::size_t... cases>(std::index_sequence<cases...>) {
    ((token.index() == cases && (visitor(*std::get_if<cases>(&token)), true)) || ...);
  }(std::make_index_sequence<std::variant_size_v<Token>>());
}

// Verbatim text as construct handlers give it to the writer; the stream keeps the record and holds a
// `VerbatimRecordToken`.
struct VerbatimToken {
  std::shared_ptr<const Verbatim> verbatim;
};

// The records that comment and verbatim tokens point to. Deques: adding a record never moves the others.
struct LayoutRecords {
  std::deque<Comment> comments;
  std::deque<std::shared_ptr<const Verbatim>> verbatims;
};

// The tokens with the records they point to.
struct TokenStream {
  TokenStream() = default;
  // Tokens whose records, if any, are kept elsewhere.
  TokenStream(std::initializer_list<Token> tokens) : tokens(tokens) {}

  CommentToken addComment(Comment comment, bool wasEndOfLine) {
    return {&records->comments.emplace_back(std::move(comment)), wasEndOfLine};
  }
  VerbatimRecordToken addVerbatim(std::shared_ptr<const Verbatim> verbatim) {
    return {records->verbatims.emplace_back(std::move(verbatim)).get()};
  }

  std::vector<Token, BulkAllocator<Token>> tokens;
  // Copies of a stream share its records, so their tokens stay valid.
  std::shared_ptr<LayoutRecords> records = std::make_shared<LayoutRecords>();
};

}  // namespace tresslo
