#include "prettyprint/TextWidth.h"

#include <gtest/gtest.h>

#include <string>

namespace tresslo {
namespace {

TEST(TextWidth, CountsUserPerceivedCharacters) {
  struct Case {
    const char* text;
    std::int64_t width;
  };
  const Case cases[] = {
      {"", 0},
      {"let x = 1", 9},
      {"a\r\nb", 3},                                      // CR LF is one character
      {"1234567\r\n89", 10},                              // ... also across the eight-byte steps
      {"12345678\r\r\n\r", 11},                           // lone CRs count
      {"12345678901234567890\xc3\xa9", 21},               // non-ASCII after the first words
      {"caf\u00e9", 4},                                   // precomposed
      {"cafe\u0301", 4},                                  // combining accent
      {"\U0001F468\u200D\U0001F469\u200D\U0001F467", 1},  // family emoji joined by ZWJ
      {"\U0001F1E9\U0001F1EA!", 2},                       // a flag and "!"
      {"\xff\xfe", 2},                                    // invalid UTF-8: one per bad byte
  };
  TextWidth width;
  for (const auto& c : cases) EXPECT_EQ(width.of(c.text), c.width) << c.text;
}

// The word-wise check must find one byte just outside the printable range at any position of text of any
// length, where short text is read by overlapping loads and longer text by words and an overlapping tail.
TEST(TextWidth, FindsEveryByteOutsidePrintableAscii) {
  const char boundaries[] = {
      '\0', '\t', '\n', 0x1F, 0x20, 0x7E, 0x7F, static_cast<char>(0x80), static_cast<char>(0xFF)};
  for (std::size_t size = 1; size <= 20; ++size)
    for (std::size_t position = 0; position < size; ++position)
      for (char boundary : boundaries) {
        std::string text(size, 'a');
        text[position] = boundary;
        EXPECT_EQ(isPrintableAsciiText(text), isPrintableAscii(boundary))
            << "size " << size << " position " << position << " byte " << int(boundary);
      }
  EXPECT_TRUE(isPrintableAsciiText(""));
}

}  // namespace
}  // namespace tresslo
