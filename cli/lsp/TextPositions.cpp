/*
 * Keeps a document's text together with the byte offset of each line start, and converts between
 * byte offsets and protocol positions. lineStarts_ is rebuilt from scratch by indexLines at
 * construction and after every replace, so lookups always match the current text. Conversions walk
 * UTF-8 sequences from a line's start, counting bytes or UTF-16 units, and stop at the line's end
 * so no position falls inside a line break.
 */
#include "cli/lsp/TextPositions.h"

#include <algorithm>

namespace tresslo::cli::lsp {

namespace {

bool isContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

// The length of the UTF-8 sequence at `offset`, never crossing `end`. A byte that does not start a complete
// sequence counts alone, as editors show it as one replacement character.
std::size_t sequenceLength(std::string_view text, std::size_t offset, std::size_t end) {
  auto lead = static_cast<unsigned char>(text[offset]);
  // Continuation bytes and the overlong leads 0xC0 and 0xC1 fall to length 1; for example "é" (C3
  // A9) gives 2.
  std::size_t length = lead < 0x80                    ? 1
                       : lead >= 0xF0 && lead <= 0xF4 ? 4
                       : lead >= 0xE0                 ? 3
                       : lead >= 0xC2                 ? 2
                                                      : 1;
  if (offset + length > end) return 1;
  for (std::size_t i = 1; i < length; ++i)
    if (!isContinuation(static_cast<unsigned char>(text[offset + i]))) return 1;
  return length;
}

// Code units of one sequence in the encoding: four-byte sequences are surrogate pairs in UTF-16.
std::size_t unitsOf(std::size_t sequenceLength, PositionEncoding encoding) {
  if (encoding == PositionEncoding::utf8) return sequenceLength;
  // A four-byte sequence such as F0 9F 98 80 counts 4 in UTF-8 but 2 here; every shorter sequence
  // counts 1.
  return sequenceLength == 4 ? 2 : 1;
}

}  // namespace

LineIndexedText::LineIndexedText(std::string text) : text_(std::move(text)) { indexLines(); }

void LineIndexedText::indexLines() {
  // The first line always starts at 0, so an empty text still has one line, and a text ending in a
  // break gets an empty last line.
  lineStarts_.assign(1, 0);
  for (std::size_t i = 0; i < text_.size(); ++i) {
    // Stepping onto the "\n" of a "\r\n" records one line start instead of two.
    if (text_[i] == '\r' && i + 1 < text_.size() && text_[i + 1] == '\n') ++i;
    if (text_[i] == '\n' || text_[i] == '\r') lineStarts_.push_back(i + 1);
  }
}

std::size_t LineIndexedText::lineOf(std::size_t offset) const {
  return static_cast<std::size_t>(std::upper_bound(lineStarts_.begin(), lineStarts_.end(), offset) -
                                  lineStarts_.begin()) -
         1;
}

std::size_t LineIndexedText::lineEnd(std::size_t line) const {
  if (line + 1 >= lineStarts_.size()) return text_.size();
  // The byte before the next line's start is the last byte of the break; a "\r\n" steps back once
  // more to its "\r".
  std::size_t end = lineStarts_[line + 1] - 1;
  if (text_[end] == '\n' && end > lineStarts_[line] && text_[end - 1] == '\r') --end;
  return end;
}

std::size_t LineIndexedText::offset(Position position, PositionEncoding encoding) const {
  if (position.line >= lineStarts_.size()) return text_.size();
  std::size_t offset = lineStarts_[position.line];
  const std::size_t end = lineEnd(position.line);
  if (encoding == PositionEncoding::utf8) {
    offset += std::min(position.character, end - offset);
    // A byte count landing on a continuation byte is moved back to its sequence's lead byte.
    while (offset > lineStarts_[position.line] && offset < end &&
           isContinuation(static_cast<unsigned char>(text_[offset])))
      --offset;
    return offset;
  }
  for (std::size_t units = 0; offset < end;) {
    std::size_t length = sequenceLength(text_, offset, end);
    units += unitsOf(length, encoding);
    // A character pointing between the two halves of a surrogate pair stops before the pair, at
    // its start.
    if (units > position.character) break;
    offset += length;
  }
  return offset;
}

Position LineIndexedText::position(std::size_t offset, PositionEncoding encoding) const {
  offset = std::min(offset, text_.size());
  const std::size_t line = lineOf(offset);
  const std::size_t target = std::min(offset, lineEnd(line));
  std::size_t character = 0;
  for (std::size_t at = lineStarts_[line]; at < target;) {
    std::size_t length = sequenceLength(text_, at, target);
    character += unitsOf(length, encoding);
    at += length;
  }
  return {line, character};
}

std::size_t LineIndexedText::offsetOfLineColumn(std::size_t line, std::size_t column) const {
  // Lines are 1-based, so line == lineStarts_.size() is still the last line; column 0 is read as
  // column 1.
  if (line == 0 || line > lineStarts_.size()) return text_.size();
  const std::size_t start = lineStarts_[line - 1];
  return start + std::min(column == 0 ? 0 : column - 1, lineEnd(line - 1) - start);
}

std::size_t LineIndexedText::nextCharacterOnLine(std::size_t offset) const {
  const std::size_t end = lineEnd(lineOf(std::min(offset, text_.size())));
  // At or past the line's end the offset is returned unchanged, so it never moves onto the next
  // line.
  return offset >= end ? offset : offset + sequenceLength(text_, offset, end);
}

void LineIndexedText::replace(std::size_t lower, std::size_t upper, std::string_view replacement) {
  text_.replace(lower, upper - lower, replacement);
  indexLines();
}

}  // namespace tresslo::cli::lsp
