#include <gtest/gtest.h>

#include "cli/lsp/DocumentStore.h"
#include "cli/lsp/TextPositions.h"

namespace tresslo::cli::lsp {
namespace {

// Line 0 holds an emoji (4 UTF-8 bytes, a UTF-16 surrogate pair), line 1 CJK text (3 bytes, 1 unit each); the
// lines end with "\n", "\r\n" and a lone "\r".
const std::string kText = "let a = \"\xF0\x9F\x98\x80\" \nlet \xE6\xBC\xA2\xE5\xAD\x97 = 1\r\nx\ry";

TEST(TextPositions, MapsPositionsToOffsetsInBothEncodings) {
  const LineIndexedText text(kText);
  struct Case {
    Position position;
    PositionEncoding encoding;
    std::size_t offset;
  };
  const Case cases[] = {
      {{0, 9}, PositionEncoding::utf16, 9},    // before the emoji
      {{0, 10}, PositionEncoding::utf16, 9},   // inside its surrogate pair: its start
      {{0, 11}, PositionEncoding::utf16, 13},  // after it
      {{0, 12}, PositionEncoding::utf16, 14},
      {{0, 99}, PositionEncoding::utf16, 15},  // past the line's end: the end, before the break
      {{0, 11}, PositionEncoding::utf8, 9},    // inside the emoji's bytes: its start
      {{0, 13}, PositionEncoding::utf8, 13},
      {{1, 5}, PositionEncoding::utf16, 16 + 4 + 3},
      {{1, 6}, PositionEncoding::utf16, 16 + 4 + 6},
      {{1, 7}, PositionEncoding::utf8, 16 + 4 + 3},
      {{1, 99}, PositionEncoding::utf8, 16 + 14},  // before "\r\n"
      {{1, SIZE_MAX}, PositionEncoding::utf8, 16 + 14},
      {{2, 1}, PositionEncoding::utf16, 33},
      {{3, 0}, PositionEncoding::utf16, 34},  // after the lone "\r"
      {{9, 0}, PositionEncoding::utf16, kText.size()},
  };
  for (const auto& [position, encoding, offset] : cases) {
    SCOPED_TRACE(testing::Message() << position.line << ":" << position.character
                                    << (encoding == PositionEncoding::utf8 ? " utf-8" : " utf-16"));
    EXPECT_EQ(text.offset(position, encoding), offset);
  }
}

TEST(TextPositions, MapsOffsetsToPositionsAndLineColumnsToOffsets) {
  const LineIndexedText text(kText);
  EXPECT_EQ(text.position(13, PositionEncoding::utf16), (Position{0, 11}));
  EXPECT_EQ(text.position(13, PositionEncoding::utf8), (Position{0, 13}));
  EXPECT_EQ(text.position(23, PositionEncoding::utf16), (Position{1, 5}));
  EXPECT_EQ(text.position(31, PositionEncoding::utf16),
            (Position{1, 10}));  // between "\r" and "\n": the line end
  EXPECT_EQ(text.position(34, PositionEncoding::utf16), (Position{3, 0}));
  EXPECT_EQ(text.position(999, PositionEncoding::utf16), (Position{3, 1}));
  EXPECT_EQ(text.offsetOfLineColumn(2, 5), 16u + 4);  // 1-based line and byte column
  EXPECT_EQ(text.offsetOfLineColumn(4, 1), 34u);
  EXPECT_EQ(text.nextCharacterOnLine(9), 13u);
  EXPECT_EQ(text.nextCharacterOnLine(15), 15u);  // at the line's end
}

TEST(TextPositions, InvalidUtf8CountsOneUnitPerByte) {
  const LineIndexedText text(
      "a\xF0\x9F"
      "b\xFF"
      "c");
  EXPECT_EQ(text.offset({0, 3}, PositionEncoding::utf16), 3u);
  EXPECT_EQ(text.position(6, PositionEncoding::utf16), (Position{0, 6}));
}

Json change(std::size_t startLine, std::size_t startCharacter, std::size_t endLine, std::size_t endCharacter,
            const std::string& text) {
  return {{"range",
           {{"start", {{"line", startLine}, {"character", startCharacter}}},
            {"end", {{"line", endLine}, {"character", endCharacter}}}}},
          {"text", text}};
}

TEST(DocumentStore, AppliesIncrementalChangesInOrderAndKeepsTheTextOnAMalformedOne) {
  DocumentStore store;
  store.open("file:///tmp/a.swift", 1, kText);
  // After the emoji (UTF-16 character 11), then across the CJK line's break, then a whole-text change.
  store.change("file:///tmp/a.swift", 2, Json::array({change(0, 11, 0, 12, "!"), change(1, 6, 2, 0, "")}),
               PositionEncoding::utf16);
  EXPECT_EQ(store.find("file:///tmp/a.swift").text.text(),
            "let a = \"\xF0\x9F\x98\x80! \nlet \xE6\xBC\xA2\xE5\xAD\x97x\ry");
  EXPECT_EQ(store.find("file:///tmp/a.swift").version, 2);

  EXPECT_THROW(
      store.change("file:///tmp/a.swift", 3, Json::array({change(0, 0, 0, 1, "x"), change(0, 3, 0, 1, "")}),
                   PositionEncoding::utf8),
      RpcError);
  EXPECT_THROW(store.change("file:///tmp/a.swift", 3, Json::array({{{"range", 1}}}), PositionEncoding::utf8),
               RpcError);
  EXPECT_EQ(store.find("file:///tmp/a.swift").version, 2);
  EXPECT_EQ(store.find("file:///tmp/a.swift").text.text()[0], 'l');

  store.change("file:///tmp/a.swift", 4, Json::array({{{"text", "whole"}}}), PositionEncoding::utf8);
  EXPECT_EQ(store.find("file:///tmp/a.swift").text.text(), "whole");
  EXPECT_THROW(store.find("file:///tmp/other.swift"), RpcError);
}

}  // namespace
}  // namespace tresslo::cli::lsp
