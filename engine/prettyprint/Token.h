#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <variant>
#include <vector>

#include "memory/BulkMemory.h"
#include "prettyprint/Comment.h"
#include "prettyprint/Verbatim.h"

namespace tresslo {

// The layout tokens between the token stream creator and the printer. Tokens are small values: syntax text is
// a view into text that outlives the printer (the source or the syntax tree's storage), and the rare comment
// and verbatim payloads are shared immutable records, so copying a token never allocates.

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
struct NewlineBehavior {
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

struct SyntaxToken {
  std::string_view text;
};
struct OpenToken {
  GroupBreakStyle style = GroupBreakStyle::inconsistent;
};
struct CloseToken {};
struct BreakToken {
  BreakKind kind = BreakKind::continue_();
  std::int32_t size = 1;
  NewlineBehavior newlines = NewlineBehavior::elective();
};
struct SpaceToken {
  std::int32_t size = 1;
  // Only the creator's merging of spaces reads it.
  bool flexible = false;
};
struct CommentToken {
  std::shared_ptr<const Comment> comment;
  bool wasEndOfLine = false;
};
struct VerbatimToken {
  std::shared_ptr<const Verbatim> verbatim;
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
struct EnableFormattingToken {
  std::optional<std::size_t> position;
};
struct DisableFormattingToken {
  std::size_t position = 0;
};

using Token = std::variant<SyntaxToken, OpenToken, CloseToken, BreakToken, SpaceToken, CommentToken,
                           VerbatimToken, PrinterControlToken, CommaDelimitedRegionStartToken,
                           CommaDelimitedRegionEndToken, ContextualBreakingStartToken,
                           ContextualBreakingEndToken, EnableFormattingToken, DisableFormattingToken>;

static_assert(sizeof(Token) <= 32, "a token stream holds millions of tokens");

using TokenStream = std::vector<Token, BulkAllocator<Token>>;

}  // namespace tresslo
