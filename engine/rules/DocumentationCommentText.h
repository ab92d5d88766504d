#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "syntax/Trivia.h"

namespace tresslo {

// The documentation comment at the end of a trivia, as plain text: comment markers and common indentation
// removed, every line ending with a line feed.
struct DocumentationCommentText {
  // How the comment was written: only `///` lines, only `/**` blocks, or both.
  enum class Introducer : std::uint8_t { line, block, mixed };

  // Nothing when the trivia does not end with a documentation comment (a blank line or an ordinary comment
  // after it, for example, ends it).
  static std::optional<DocumentationCommentText> extractedFrom(const syntax::Trivia& trivia);

  std::string text;
  // Index, within the trivia, of the first piece of the comment.
  std::uint32_t startIndex = 0;
  Introducer introducer = Introducer::line;
};

}  // namespace tresslo
