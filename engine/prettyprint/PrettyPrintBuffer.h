#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "tresslo/Configuration.h"
#include "prettyprint/Token.h"

namespace tresslo {

class TextWidth;

// The printer's output with its cursor: line, column, queued spaces and the indentation of new lines.
// Indentation and queued spaces are written lazily, with the first text of a line, so that no line ends in
// whitespace the layout did not ask for.
class PrettyPrintBuffer {
 public:
  PrettyPrintBuffer(std::int64_t maximumBlankLines, std::int64_t tabWidth, TextWidth& width);

  // Appends to the output unless disabled; touches no cursor state.
  void appendRaw(std::string_view text);
  void appendText(std::string_view text);
  // Text of printable ASCII only, known so by the caller: one column per byte.
  void appendPrintableAscii(std::string_view text);
  void appendNewlines(NewlineBehavior newlines, bool indentBlankLines);
  void queueSpaces(std::int64_t count);
  // Text that carries its own line structure; only the column moves, by `width`.
  void appendVerbatim(std::string_view text, std::int64_t width);
  // Enables the output again and appends text copied from the source.
  void resumeVerbatim(std::string_view text);
  // While disabled the cursor moves as if the text were written.
  void disable() { isEnabled_ = false; }

  // Indentation written at the start of each line: `levels` copies of `unit`.
  void setIndentation(std::int64_t levels, Indent unit);
  const std::vector<Indent>& currentIndentation() const { return currentIndentation_; }

  bool isAtStartOfLine() const { return isAtStartOfLine_; }
  std::int64_t lineNumber() const { return lineNumber_; }
  std::int64_t column() const { return column_; }
  void reserve(std::size_t bytes) { output_.reserve(bytes); }
  std::string takeOutput() { return std::move(output_); }

 private:
  // Writes the line's indentation or the queued spaces before text.
  void startText();
  std::int64_t maximumBlankLines_;
  std::int64_t tabWidth_;
  TextWidth& width_;
  bool isEnabled_ = true;
  bool isAtStartOfLine_ = true;
  std::int64_t consecutiveNewlineCount_ = 0;
  std::int64_t lineNumber_ = 1;
  std::int64_t pendingSpaces_ = 0;
  std::int64_t column_ = 0;
  std::vector<Indent> currentIndentation_;
  // Views the text of `shallowIndentations_` or `deepIndentation_`.
  std::string_view indentationText_;
  std::int64_t indentationWidth_ = 0;
  // Indentation changes at nearly every scope: the texts of the shallow levels are made once per unit. Deeper
  // levels are made when reached, so that memory stays linear in the depth.
  struct MadeIndentation {
    std::string text;
    std::int64_t width = 0;
    bool isMade = false;
  };
  std::array<MadeIndentation, 32> shallowIndentations_;
  Indent shallowIndentationUnit_ = Indent::spaces(0);
  std::string deepIndentation_;
  std::string output_;
};

}  // namespace tresslo
