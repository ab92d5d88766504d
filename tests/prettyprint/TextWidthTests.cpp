#include "prettyprint/TextWidth.h"

#include <gtest/gtest.h>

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

}  // namespace
}  // namespace tresslo
