/*
 * Writes the printer's output bytes and tracks the cursor state: line, column, consecutive
 * newlines, queued spaces and start of line. Text calls write indentation and queued spaces lazily
 * through `startText`. Newline calls reset the column and drop queued spaces. Verbatim calls write
 * source text as given. Every write goes through `write`, which calls `grow` when the cursor
 * reaches `limit_`.
 */
#include "prettyprint/PrettyPrintBuffer.h"

#include <algorithm>

#include "prettyprint/TextWidth.h"

namespace tresslo {

// A negative unit count is clamped to zero bytes. With tabs, each byte counts `tabWidth` columns,
// so two one-tab levels with tab width 4 give column 8.
PrettyPrintBuffer::PrettyPrintBuffer(std::int64_t maximumBlankLines, std::int64_t tabWidth, Indent indentUnit,
                                     std::size_t expectedSize, TextWidth& width)
    : maximumBlankLines_(maximumBlankLines),
      indentUnit_(indentUnit),
      indentationUnitSize_(static_cast<std::size_t>(std::max<std::int64_t>(indentUnit.count, 0))),
      indentationColumnsPerByte_(indentUnit.kind == Indent::Kind::tabs ? tabWidth : 1),
      width_(width) {
  // Only reserves capacity; the size stays zero and cursor equals limit, so the first write calls
  // `grow`.
  output_.reserve(expectedSize);
  cursor_ = limit_ = output_.data();
}

// The string is extended a little at a time, within the capacity reserved, because extending zero-fills:
// filling all of the reserve up front would cost about as much as writing the output.
void PrettyPrintBuffer::grow(std::size_t size) {
  constexpr std::size_t step = 1024;
  // The offset is taken before `resize`, which may reallocate and invalidate `cursor_`.
  std::size_t written = static_cast<std::size_t>(cursor_ - output_.data());
  // Grows by at least 1024 bytes: with 3000 bytes written and a 20-byte write, the size becomes
  // 4024.
  output_.resize(written + std::max(size, step));
  cursor_ = output_.data() + written;
  limit_ = output_.data() + output_.size();
}

std::string PrettyPrintBuffer::takeOutput() {
  // Cuts the zero-filled bytes past the cursor, so the string holds exactly what was written.
  output_.resize(static_cast<std::size_t>(cursor_ - output_.data()));
  cursor_ = limit_ = nullptr;
  return std::move(output_);
}

void PrettyPrintBuffer::startLine() {
  std::string_view indentation = indentationText();
  appendRaw(indentation);
  // Columns come from indentation bytes, not characters typed: one tab byte counts the tab width.
  column_ = static_cast<std::int64_t>(indentation.size()) * indentationColumnsPerByte_;
  isAtStartOfLine_ = false;
}

void PrettyPrintBuffer::appendText(std::string_view text) {
  startText();
  appendRaw(text);

  // Most text here is punctuation the printer adds: printable ASCII, one column per byte.
  if (text.size() <= 16 && isPrintableAsciiText(text)) {
    column_ += static_cast<std::int64_t>(text.size());
    return;
  }
  // Only the text after the last newline sets the column: "ab\ncd" adds one line and sets the
  // column to the width of "cd".
  std::size_t lastNewline = text.rfind('\n');
  if (lastNewline == std::string_view::npos) {
    column_ += width_.of(text);
    return;
  }
  lineNumber_ += std::count(text.begin(), text.end(), '\n');
  column_ = width_.of(text.substr(lastNewline + 1));
}

void PrettyPrintBuffer::appendNewlines(const NewlineBehavior& newlines, bool indentBlankLines) {
  std::int64_t count = 0;
  switch (newlines.kind) {
    case NewlineBehavior::Case::elective:
      // Elective breaks add a newline only when none was just written, so they never create blank
      // lines.
      count = consecutiveNewlineCount_ == 0 ? 1 : 0;
      break;
    case NewlineBehavior::Case::soft:
      // Soft breaks top up to at most `maximumBlankLines_ + 1` newlines in a row: a request of 3
      // with a maximum of 1 blank line gives 2, or 1 if one newline was already written.
      count = std::min<std::int64_t>(newlines.count, maximumBlankLines_ + 1) - consecutiveNewlineCount_;
      break;
    case NewlineBehavior::Case::hard:
      count = newlines.count;
      break;
    case NewlineBehavior::Case::escaped:
      count = 1;
      break;
  }
  // With nothing to add, the start-of-line state and the column stay as they were.
  if (count <= 0) return;
  if (count == 1) {
    appendRaw("\n");
  } else {
    for (std::int64_t newline = 0; newline < count; ++newline) {
      // The lines between these newlines are blank; they may carry the indentation.
      if (indentBlankLines && newline > 0) appendRaw(indentationText());
      appendRaw("\n");
    }
  }
  lineNumber_ += count;
  consecutiveNewlineCount_ += count;
  isAtStartOfLine_ = true;
  // Queued spaces are dropped so that no line ends in whitespace; the column is 0 because
  // indentation is written with the next text.
  pendingSpaces_ = 0;
  column_ = 0;
}

void PrettyPrintBuffer::appendVerbatim(std::string_view text, std::int64_t width) {
  appendRaw(text);
  // Bypasses `startText`, so no indentation or queued spaces come before the text.
  consecutiveNewlineCount_ = 0;
  pendingSpaces_ = 0;
  column_ += width;
}

void PrettyPrintBuffer::resumeVerbatim(std::string_view text) {
  isEnabled_ = true;
  appendRaw(text);
  // A trailing newline means the next text starts a line and gets indentation.
  isAtStartOfLine_ = text.ends_with('\n');
  consecutiveNewlineCount_ = isAtStartOfLine_ ? 1 : 0;
}

void PrettyPrintBuffer::extendIndentationRun(std::size_t size) {
  // The run at least doubles: a run of 8 that needs 12 becomes 16, and the whole run is refilled
  // with the unit's character.
  indentationRun_.assign(std::max(size, 2 * indentationRun_.size()),
                         indentUnit_.kind == Indent::Kind::tabs ? '\t' : ' ');
}

std::span<const Indent> PrettyPrintBuffer::currentIndentation() {
  auto levels = static_cast<std::size_t>(std::max<std::int64_t>(indentationLevels_, 0));
  // The vector only grows; a later resize can invalidate a span returned earlier.
  if (indentationUnits_.size() < levels) indentationUnits_.resize(levels, indentUnit_);
  return std::span(indentationUnits_).first(levels);
}

}  // namespace tresslo
