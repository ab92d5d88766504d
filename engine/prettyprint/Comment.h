#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "tresslo/Configuration.h"

namespace tresslo {

class TextWidth;

// A comment of the token stream, measured and re-indented by the printer. Its lines are views into the text it
// was made from, which must outlive it.
struct Comment {
  enum class Kind : std::uint8_t { line, docLine, block, docBlock };

  // `fullText` is the comment as written, opening marker (and "*/") included.
  Comment(Kind kind, std::optional<Indent> leadingIndent, std::string_view fullText, TextWidth& width);

  // "//", "///", "/*" or "/**".
  static std::string_view marker(Kind kind);

  // The comment as printed at `indentation`; lines after the first carry the indentation themselves.
  std::string render(std::span<const Indent> indentation) const;

  Kind kind;
  // The lines without the opening marker and, for block comments, without "*/".
  std::vector<std::string_view> text;
  // Width used for fitting decisions, in characters.
  std::int64_t length = 0;
  // Indentation of the comment's first line in the source, when known.
  std::optional<Indent> leadingIndent;
};

}  // namespace tresslo
