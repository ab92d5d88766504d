#pragma once

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <span>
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
  // Indentation is made of copies of `indentUnit`. About `expectedSize` bytes of output are reserved.
  PrettyPrintBuffer(std::int64_t maximumBlankLines, std::int64_t tabWidth, Indent indentUnit,
                    std::size_t expectedSize, TextWidth& width);
  // The write cursor points into the buffer's own string.
  PrettyPrintBuffer(const PrettyPrintBuffer&) = delete;
  PrettyPrintBuffer& operator=(const PrettyPrintBuffer&) = delete;

  // Appends to the output unless disabled; touches no cursor state.
  void appendRaw(std::string_view text) {
    if (isEnabled_) write(text.data(), text.size());
  }
  void appendText(std::string_view text);
  // Text of printable ASCII only, known so by the caller: one column per byte. The printer's most frequent
  // call, so the common case of text after text on a line stays inline.
  void appendPrintableAscii(std::string_view text) {
    startText();
    appendRaw(text);
    column_ += static_cast<std::int64_t>(text.size());
  }
  // By reference: the packed value would be passed through the stack.
  void appendNewlines(const NewlineBehavior& newlines, bool indentBlankLines);
  void queueSpaces(std::int64_t count) {
    pendingSpaces_ += count;
    column_ += count;
  }
  // Text that carries its own line structure; only the column moves, by `width`.
  void appendVerbatim(std::string_view text, std::int64_t width);
  // Enables the output again and appends text copied from the source.
  void resumeVerbatim(std::string_view text);
  // While disabled the cursor moves as if the text were written.
  void disable() { isEnabled_ = false; }

  // Indentation written at the start of each line: `levels` copies of the unit. It changes at nearly every
  // scope, so its text is made only when a line starts.
  void setIndentation(std::int64_t levels) { indentationLevels_ = levels; }
  std::span<const Indent> currentIndentation();

  bool isAtStartOfLine() const { return isAtStartOfLine_; }
  std::int64_t lineNumber() const { return lineNumber_; }
  std::int64_t column() const { return column_; }
  std::string takeOutput();

 private:
  // Writes the line's indentation or the queued spaces before text.
  void startText() {
    if (isAtStartOfLine_)
      startLine();
    else if (pendingSpaces_ > 0)
      writeQueuedSpaces();
    consecutiveNewlineCount_ = 0;
    pendingSpaces_ = 0;
  }
  void startLine();
  void writeQueuedSpaces() {
    static constexpr std::string_view spaces = "                ";
    for (std::int64_t count = pendingSpaces_; count > 0; count -= static_cast<std::int64_t>(spaces.size()))
      appendRaw(spaces.substr(0, static_cast<std::size_t>(count)));
  }
  std::string_view indentationText() {
    std::size_t size =
        static_cast<std::size_t>(std::max<std::int64_t>(indentationLevels_, 0)) * indentationUnitSize_;
    if (size > indentationRun_.size()) extendIndentationRun(size);
    return std::string_view(indentationRun_).substr(0, size);
  }
  // The rare paths stay out of line, so that their callers save few registers.
  [[gnu::noinline]] void extendIndentationRun(std::size_t size);
  void write(const char* bytes, std::size_t size) {
    if (static_cast<std::size_t>(limit_ - cursor_) < size) grow(size);
    copyBytes(cursor_, bytes, size);
    cursor_ += size;
  }
  [[gnu::noinline]] void grow(std::size_t size);
  // Most writes are a short token: copied by two overlapping loads and stores, not by a library call.
  static void copyBytes(char* to, const char* from, std::size_t size) {
    if (size > 16) {
      std::memcpy(to, from, size);
    } else if (size >= 8) {
      copyEnds<std::uint64_t>(to, from, size);
    } else if (size >= 4) {
      copyEnds<std::uint32_t>(to, from, size);
    } else if (size > 0) {
      to[0] = from[0];
      to[size / 2] = from[size / 2];
      to[size - 1] = from[size - 1];
    }
  }
  template <class Word>
  static void copyEnds(char* to, const char* from, std::size_t size) {
    Word head, tail;
    std::memcpy(&head, from, sizeof(Word));
    std::memcpy(&tail, from + size - sizeof(Word), sizeof(Word));
    std::memcpy(to, &head, sizeof(Word));
    std::memcpy(to + size - sizeof(Word), &tail, sizeof(Word));
  }

  std::int64_t maximumBlankLines_;
  Indent indentUnit_;
  std::size_t indentationUnitSize_;
  // A tab counts the tab width.
  std::int64_t indentationColumnsPerByte_;
  TextWidth& width_;
  bool isEnabled_ = true;
  bool isAtStartOfLine_ = true;
  std::int64_t consecutiveNewlineCount_ = 0;
  std::int64_t lineNumber_ = 1;
  std::int64_t pendingSpaces_ = 0;
  std::int64_t column_ = 0;
  // Every level is the same unit, so the text of any indentation is a prefix of one run of the unit's
  // character, grown as deeper levels are reached.
  std::int64_t indentationLevels_ = 0;
  std::string indentationRun_;
  // Copies of the unit for whoever renders text under the current indentation.
  std::vector<Indent> indentationUnits_;
  // The output is written through a cursor into a string extended ahead of it, and cut to what was written at
  // the end.
  std::string output_;
  char* cursor_ = nullptr;
  char* limit_ = nullptr;
};

}  // namespace tresslo
