#include "prettyprint/PrettyPrintBuffer.h"

#include <algorithm>

#include "prettyprint/IndentationText.h"
#include "prettyprint/TextWidth.h"

namespace tresslo {

PrettyPrintBuffer::PrettyPrintBuffer(std::int64_t maximumBlankLines, std::int64_t tabWidth, TextWidth& width)
    : maximumBlankLines_(maximumBlankLines), tabWidth_(tabWidth), width_(width) {}

void PrettyPrintBuffer::appendRaw(std::string_view text) {
  if (isEnabled_) output_ += text;
}

void PrettyPrintBuffer::startText() {
  if (isAtStartOfLine_) {
    appendRaw(indentationText_);
    column_ = indentationWidth_;
    isAtStartOfLine_ = false;
  } else if (pendingSpaces_ > 0 && isEnabled_) {
    if (pendingSpaces_ == 1)
      output_.push_back(' ');
    else
      output_.append(static_cast<std::size_t>(pendingSpaces_), ' ');
  }
  consecutiveNewlineCount_ = 0;
  pendingSpaces_ = 0;
}

void PrettyPrintBuffer::appendPrintableAscii(std::string_view text) {
  startText();
  appendRaw(text);
  column_ += static_cast<std::int64_t>(text.size());
}

void PrettyPrintBuffer::appendText(std::string_view text) {
  startText();
  appendRaw(text);

  // Most text here is punctuation the printer adds: printable ASCII, one column per byte.
  if (text.size() <= 16 && std::all_of(text.begin(), text.end(), isPrintableAscii)) {
    column_ += static_cast<std::int64_t>(text.size());
    return;
  }
  std::size_t lastNewline = text.rfind('\n');
  if (lastNewline == std::string_view::npos) {
    column_ += width_.of(text);
    return;
  }
  lineNumber_ += std::count(text.begin(), text.end(), '\n');
  column_ = width_.of(text.substr(lastNewline + 1));
}

void PrettyPrintBuffer::appendNewlines(NewlineBehavior newlines, bool indentBlankLines) {
  std::int64_t count = 0;
  switch (newlines.kind) {
    case NewlineBehavior::Case::elective:
      count = consecutiveNewlineCount_ == 0 ? 1 : 0;
      break;
    case NewlineBehavior::Case::soft:
      count = std::min<std::int64_t>(newlines.count, maximumBlankLines_ + 1) - consecutiveNewlineCount_;
      break;
    case NewlineBehavior::Case::hard:
      count = newlines.count;
      break;
    case NewlineBehavior::Case::escaped:
      count = 1;
      break;
  }
  if (count <= 0) return;
  for (std::int64_t newline = 0; newline < count; ++newline) {
    // The lines between these newlines are blank; they may carry the indentation.
    if (indentBlankLines && newline > 0) appendRaw(indentationText_);
    appendRaw("\n");
  }
  lineNumber_ += count;
  consecutiveNewlineCount_ += count;
  isAtStartOfLine_ = true;
  pendingSpaces_ = 0;
  column_ = 0;
}

void PrettyPrintBuffer::queueSpaces(std::int64_t count) {
  pendingSpaces_ += count;
  column_ += count;
}

void PrettyPrintBuffer::appendVerbatim(std::string_view text, std::int64_t width) {
  appendRaw(text);
  consecutiveNewlineCount_ = 0;
  pendingSpaces_ = 0;
  column_ += width;
}

void PrettyPrintBuffer::resumeVerbatim(std::string_view text) {
  isEnabled_ = true;
  appendRaw(text);
  isAtStartOfLine_ = text.ends_with('\n');
  consecutiveNewlineCount_ = isAtStartOfLine_ ? 1 : 0;
}

void PrettyPrintBuffer::setIndentation(std::int64_t levels, Indent unit) {
  auto size = static_cast<std::size_t>(std::max<std::int64_t>(levels, 0));
  if (size == currentIndentation_.size() && (size == 0 || currentIndentation_.front() == unit)) return;
  currentIndentation_.assign(size, unit);
  if (size >= shallowIndentations_.size()) {
    deepIndentation_ = indentationText(currentIndentation_);
    indentationText_ = deepIndentation_;
    indentationWidth_ = indentationWidth(currentIndentation_, tabWidth_);
    return;
  }
  if (!(unit == shallowIndentationUnit_)) {
    for (MadeIndentation& made : shallowIndentations_) made.isMade = false;
    shallowIndentationUnit_ = unit;
  }
  MadeIndentation& made = shallowIndentations_[size];
  if (!made.isMade) made = {indentationText(currentIndentation_), indentationWidth(currentIndentation_, tabWidth_), true};
  indentationText_ = made.text;
  indentationWidth_ = made.width;
}

}  // namespace tresslo
