#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "core/Context.h"
#include "prettyprint/WhitespaceLinterFindingCategory.h"

namespace tresslo {

// Reports where the user's whitespace differs from the formatter's. The formatted text comes from the printer
// in whitespace-only mode, so both texts hold the same non-whitespace bytes in the same order and only the
// whitespace runs between them are compared, as bytes. Used once; both texts must outlive it.
class WhitespaceLinter {
 public:
  WhitespaceLinter(std::string_view userText, std::string_view formattedText, const Context& context);

  void lint();

 private:
  // A maximal stretch of whitespace bytes. Its pieces are what lies between its line feeds: every piece but
  // the last ends a line, the last is the indentation of the next line.
  struct Run {
    std::size_t start;
    std::string_view text;
    std::size_t pieceCount;
  };

  static Run whitespaceRun(std::string_view text, std::size_t start);
  void compare(const Run& user, const Run& formatted);
  void checkLineLength(const Run& user, const Run& formatted);
  void checkIndentation(std::string_view userIndentation, std::string_view formattedIndentation,
                        std::size_t offset);
  void report(WhitespaceFindingCategory category, std::string message, std::size_t offset);

  std::string_view userText_;
  std::string_view formattedText_;
  const Context& context_;
  // Set by the line length check of a run, read by its line break check: a line reported as too long is not
  // also asked to break.
  bool isLineTooLong_ = false;
};

}  // namespace tresslo
