/*
 * These tests check that WhitespaceLinter compares a user's text with its formatted text and
 * reports each whitespace difference as a finding, with a category, a message, a 1-based line and
 * a column. Findings collect in the vector bound to the Context. One test runs PrettyPrinter in
 * whitespaceOnly mode first, so findings from the printer and from the linter land in the same
 * vector.
 */
#include "prettyprint/WhitespaceLinter.h"

#include <gtest/gtest.h>

#include "PrinterTestSupport.h"
#include "core/InternalError.h"
#include "TokenShorthand.h"
#include "prettyprint/PrettyPrinter.h"

namespace tresslo {
namespace {

// Everything but lineLength stays at the Configuration defaults. The returned findings come from
// the vector that the Context was built on.
std::vector<ReportedFinding> lint(std::string_view user, std::string_view formatted,
                                  std::int64_t lineLength = 100) {
  Configuration configuration;
  configuration.lineLength = lineLength;
  std::vector<ReportedFinding> findings;
  Context context = makeContext(configuration, user, findings);
  WhitespaceLinter(user, formatted, context).lint();
  return findings;
}

TEST(WhitespaceLinter, ReportsWhatTheUserWouldChange) {
  const std::string longLine = "let s = \"" + std::string(109, 'x') + "\"";  // 120 bytes
  struct Case {
    const char* name;
    std::string user;
    std::string formatted;
    std::int64_t lineLength;
    std::vector<ReportedFinding> expected;
  };
  // Columns point at the whitespace itself. In "let x  = 1", the run of spaces starts at column 6;
  // in "let x=1", spaces are missing at columns 6 and 7. At limit 15, the 19-column line reports
  // LineLength instead of AddLines, and a long line the formatter leaves unchanged reports
  // nothing.
  const Case cases[] = {
      {"identical texts", "struct A {\n  var b = 1\n}\n", "struct A {\n  var b = 1\n}\n", 100, {}},
      {"extra space", "let x  = 1", "let x = 1", 100, {{"Spacing", "remove 1 space", 1, 6}}},
      {"missing spaces",
       "let x=1",
       "let x = 1",
       100,
       {{"Spacing", "add 1 space", 1, 6}, {"Spacing", "add 1 space", 1, 7}}},
      {"tab for spacing", "a\t;", "a    ;", 100, {{"SpacingCharacter", "use spaces for spacing", 1, 2}}},
      {"spaces of equal count but other bytes", "a\f;", "a ;", 100, {}},
      {"trailing whitespace",
       "a  \nb",
       "a\nb",
       100,
       {{"TrailingWhitespace", "remove trailing whitespace", 1, 2}}},
      {"carriage returns",
       "a\r\nb\r\nc",
       "a\nb\nc",
       100,
       {{"TrailingWhitespace", "remove trailing whitespace", 1, 2},
        {"TrailingWhitespace", "remove trailing whitespace", 2, 2}}},
      {"too many blank lines",
       "a\n\n\n\nb",
       "a\n\nb",
       100,
       {{"RemoveLine", "remove line break", 1, 2}, {"RemoveLine", "remove line break", 2, 1}}},
      {"removed lines pair the rest in order",
       "{\n  a\n\n\n\n  b\n}",
       "{\n  a\n\n  b\n}",
       100,
       {{"RemoveLine", "remove line break", 2, 4}, {"RemoveLine", "remove line break", 3, 1}}},
      {"line to split",
       "let x = aaaa + bbbb",
       "let x = aaaa\n  + bbbb",
       100,
       {{"AddLines", "add 1 line break", 1, 13}}},
      {"two lines to add", "a b", "a\n\n\nb", 100, {{"AddLines", "add 3 line breaks", 1, 2}}},
      {"line too long is not also asked to break",
       "let x = aaaa + bbbb",
       "let x = aaaa\n  + bbbb",
       15,
       {{"LineLength", "line is too long", 1, 1}}},
      {"line that formatting cannot shorten", "a\n" + longLine, "a\n" + longLine, 100, {}},
      {"long line that formatting wraps",
       "a\n" + longLine,
       "a\nlet s =\n  " + longLine.substr(8),
       100,
       {{"LineLength", "line is too long", 2, 1}}},
      {"indentation too deep",
       "{\n        a\n}",
       "{\n    a\n}",
       100,
       {{"Indentation", "unindent by 4 spaces", 2, 1}}},
      {"indentation too shallow by one",
       "{\n   a\n}",
       "{\n    a\n}",
       100,
       {{"Indentation", "indent by 1 spaces", 2, 1}}},
      {"tabs for tabs", "{\n\t\t\ta\n}", "{\n\ta\n}", 100, {{"Indentation", "unindent by 2 tabs", 2, 1}}},
      {"tab for spaces",
       "{\n\ta\n}",
       "{\n    a\n}",
       100,
       {{"Indentation", "replace leading whitespace with 4 spaces", 2, 1}}},
      {"missing indentation",
       "{\na\n}",
       "{\n  a\n}",
       100,
       {{"Indentation", "replace leading whitespace with 2 spaces", 2, 1}}},
      {"mixed indentation wanted",
       "{\n  a\n}",
       "{\n\t a\n}",
       100,
       {{"Indentation", "replace leading whitespace with 1 tab, 1 space", 2, 1}}},
      {"indentation of the first line",
       "  a",
       "a",
       100,
       {{"Indentation", "remove all leading whitespace", 1, 1}}},
      {"indentation where none belongs",
       "{\n  }",
       "{\n}",
       100,
       {{"Indentation", "remove all leading whitespace", 2, 1}}},
  };
  // The whole vector is compared, so both the order and the count of findings matter.
  for (const auto& c : cases) EXPECT_EQ(lint(c.user, c.formatted, c.lineLength), c.expected) << c.name;
}

// Lint mode: the printer keeps every non-whitespace byte of the source, so the linter sees only whitespace,
// and the missing trailing comma is the printer's finding alone.
TEST(WhitespaceLinter, ComparesTheSourceWithItsWhitespaceOnlyPrint) {
  using namespace shorthand;
  using NL = NewlineBehavior;
  // The source has two spaces after x and a 4-space indent on "1,". Both are whitespace, so the
  // linter should flag them.
  const std::string_view source = "let x  = [\n    1,\n  2\n]";
  Configuration configuration;
  std::vector<ReportedFinding> findings;
  Context context = makeContext(configuration, source, findings);
  // The final element has no trailing comma, so the comma region gives the printer its own
  // finding.
  TokenStream tokens{text("let"),
                     space(),
                     text("x"),
                     space(),
                     text("="),
                     space(),
                     text("["),
                     lineBreak(BreakKind::open(), 0, NL::soft(1, true)),
                     commaRegionStart(),
                     text("1"),
                     text(","),
                     lineBreak(BreakKind::same(), 1, NL::soft(1, true)),
                     text("2"),
                     commaRegionEnd(true, false, false),
                     lineBreak(BreakKind::close(), 0, NL::soft(1, true)),
                     text("]")};
  // whitespaceOnly mode keeps every non-whitespace byte, so no comma is added to the output even
  // though the printer reports one.
  std::string formatted = PrettyPrinter(context, source, tokens, PrintMode::whitespaceOnly).prettyPrint();
  EXPECT_EQ(formatted, "let x = [\n  1,\n  2\n]");
  WhitespaceLinter(source, formatted, context).lint();
  EXPECT_EQ(
      findings,
      (std::vector<ReportedFinding>{
          {"TrailingComma", "add trailing comma to the last element in multiline collection literal", 3, 4},
          {"Spacing", "remove 1 space", 1, 6},
          {"Indentation", "unindent by 2 spaces", 2, 1}}));
}

// "a b" ends before "a b c" does, so the comparison runs out of formatted text and lint throws
// InternalError.
TEST(WhitespaceLinter, FormattedTextThatEndsEarlyIsAnInternalError) {
  EXPECT_THROW(lint("a b c", "a b"), InternalError);
}

}  // namespace
}  // namespace tresslo
