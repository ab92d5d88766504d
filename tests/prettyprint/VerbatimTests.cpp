/*
 * These tests check that Verbatim splits text into lines and records each line's leading
 * whitespace according to its IndentingBehavior, and that render re-indents those lines under a
 * list of Indent values.
 */
#include "prettyprint/Verbatim.h"

#include <gtest/gtest.h>

namespace tresslo {
namespace {

using Behavior = Verbatim::IndentingBehavior;

// With allLines, "\n  a\n    b" loses its leading blank line and the common 2-space indent,
// leaving count 2 for "b". Input of only newlines yields no lines.
TEST(Verbatim, SplitsIntoLinesWithRelativeIndentation) {
  struct Case {
    const char* text;
    Behavior behavior;
    std::vector<std::string> lines;
    std::vector<std::int64_t> counts;
  };
  const Case cases[] = {
      {"\n  a\n    b", Behavior::allLines, {"a", "b"}, {0, 2}},
      {"    a\n  b  \n\tc", Behavior::firstLine, {"a", "b", "\tc"}, {0, 0, 0}},
      {"\n\n  x\n", Behavior::allLines, {"", "x", ""}, {0, 0, 0}},
      {"  a \n b", Behavior::none, {"  a ", " b"}, {0, 0}},
      {"", Behavior::allLines, {}, {}},
      {"\n\n\n", Behavior::none, {}, {}},
  };
  for (const auto& c : cases) {
    Verbatim verbatim(c.text, c.behavior);
    EXPECT_EQ(verbatim.lines, c.lines) << c.text;
    EXPECT_EQ(verbatim.leadingWhitespaceCounts, c.counts) << c.text;
  }
}

// Under two spaces, allLines keeps b's extra 2 spaces while firstLine drops them. Blank lines stay
// empty, and empty text renders as "".
TEST(Verbatim, RendersUnderTheIndentationOfItsBehavior) {
  const std::vector<Indent> twoSpaces{Indent::spaces(2)};
  struct Case {
    const char* text;
    Behavior behavior;
    const char* rendered;
  };
  const Case cases[] = {
      {"\n  a\n    b", Behavior::allLines, "  a\n    b"},
      {"\n  a\n    b", Behavior::firstLine, "  a\n  b"},
      {"  a\n    b", Behavior::none, "  a\n    b"},
      {"a\n\nb\n", Behavior::allLines, "  a\n\n  b\n"},
      {"", Behavior::allLines, ""},
  };
  for (const auto& c : cases) EXPECT_EQ(Verbatim(c.text, c.behavior).render(twoSpaces), c.rendered) << c.text;
}

}  // namespace
}  // namespace tresslo
