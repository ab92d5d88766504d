#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace tresslo::cli::lsp {

// What a protocol position's `character` counts: UTF-16 code units unless the client agreed to UTF-8 bytes.
enum class PositionEncoding { utf8, utf16 };

// A protocol position: 0-based line and 0-based character in the negotiated encoding.
struct Position {
  std::size_t line = 0;
  std::size_t character = 0;
  friend bool operator==(const Position&, const Position&) = default;
};

// A document's text with the start of each line, mapping byte offsets to protocol positions and back. Lines
// end at
// "\n", "\r\n" or a lone "\r", as the protocol and the engine's locations both count them.
class LineIndexedText {
 public:
  explicit LineIndexedText(std::string text = {});

  const std::string& text() const { return text_; }

  // The byte offset of a position. A line past the end gives the end of the text; a character past the end of
  // its line gives the end of the line; a character inside a code point gives that code point's start.
  std::size_t offset(Position position, PositionEncoding encoding) const;
  // The position of a byte offset; offsets past the end, or inside a line break, clamp to the end of the
  // line.
  Position position(std::size_t offset, PositionEncoding encoding) const;
  // The byte offset of a 1-based line and 1-based UTF-8 column, as the engine reports locations.
  std::size_t offsetOfLineColumn(std::size_t line, std::size_t column) const;
  // The offset just past the code point at `offset`, staying on its line.
  std::size_t nextCharacterOnLine(std::size_t offset) const;

  // Replaces the bytes [lower, upper) with `replacement`.
  void replace(std::size_t lower, std::size_t upper, std::string_view replacement);

 private:
  void indexLines();
  std::size_t lineOf(std::size_t offset) const;
  // The offset where line `line`'s content ends, before its line break.
  std::size_t lineEnd(std::size_t line) const;

  std::string text_;
  std::vector<std::size_t> lineStarts_;
};

}  // namespace tresslo::cli::lsp
