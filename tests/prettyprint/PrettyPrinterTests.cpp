/*
 * Checks the pretty printer end to end. Each test builds a token stream with the shorthand
 * helpers, sets fields of the fixture's configuration, prints, and compares the result with exact
 * expectations: the text, the reported findings, the debug dump or the thrown error. The fixture's
 * print makes a fresh context and printer on every call, so a configuration change applies from
 * the next call on. Findings gather in one fixture vector until a test clears it. Most tests are
 * tables whose rows carry a name or label that is streamed into the failure message, so a failing
 * row identifies itself.
 */
#include "prettyprint/PrettyPrinter.h"

#include <gtest/gtest.h>

#include <limits>
#include <span>
#include <sstream>

#include "PrinterTestSupport.h"
#include "core/InternalError.h"
#include "TokenShorthand.h"

namespace tresslo {
namespace {

using namespace shorthand;
using NL = NewlineBehavior;
using Kind = BreakKind;

// One row of a layout table: lineLength is written into the configuration before the row prints,
// and expected must match the output exactly, newlines and indentation included.
struct LayoutCase {
  const char* name;
  std::int64_t lineLength;
  TokenStream tokens;
  const char* expected;
};

class PrettyPrinterTest : public ::testing::Test {
 protected:
  // The source goes both to the context, whose converter turns positions into line and column, and
  // to the printer; the default empty view suits streams that never refer to the source.
  // whitespaceOnly picks the mode in which findings are still reported but the source's characters
  // are kept.
  std::string print(TokenStream tokens, std::string_view source = {}, bool whitespaceOnly = false) {
    Context context = makeContext(configuration, source, findings);
    PrettyPrinter printer(context, source, std::move(tokens), whitespaceOnly ? PrintMode::whitespaceOnly : PrintMode::format);
    return printer.prettyPrint();
  }

  // Rows share the fixture, so only lineLength is reset per row; any other configuration field a
  // test sets beforehand holds for every row.
  void expectLayouts(std::span<const LayoutCase> cases) {
    for (const auto& c : cases) {
      configuration.lineLength = c.lineLength;
      EXPECT_EQ(print(c.tokens), c.expected) << c.name;
    }
  }

  Configuration configuration;
  // Every context that print makes appends here, and print never clears it; tests that print more
  // than once clear it between checks.
  std::vector<ReportedFinding> findings;
};

// Rows include the two ends of the int64 range as line lengths, checking that forced soft and hard
// newlines come out the same there as under an ordinary length.
TEST_F(PrettyPrinterTest, DecidesBreaks) {
  // At length 12, 'x aaaa bbbb cccc' would take 16 columns. The consistent group therefore fires
  // all its breaks, while the inconsistent one keeps 'x aaaa bbbb' (11 columns) and breaks only
  // before cccc; continuation lines get two spaces. Three precomposed é take 6 bytes but are 3
  // characters, so 'ééé ab' is 6 columns and fits length 6. In the nested-scope row, 'f(g(' opens
  // two scopes on one line, yet xxxxxxxx is indented once, by 2.
  const LayoutCase cases[] = {
      {"consistent group that does not fit breaks everywhere",
       12,
       {text("x"), space(), open(consistent), text("aaaa"), lineBreak(), text("bbbb"), lineBreak(),
        text("cccc"), close()},
       "x aaaa\n  bbbb\n  cccc"},
      {"inconsistent group breaks where the next piece does not fit",
       12,
       {text("x"), space(), open(inconsistent), text("aaaa"), lineBreak(), text("bbbb"), lineBreak(),
        text("cccc"), close()},
       "x aaaa bbbb\n  cccc"},
      {"consistent group right after a fired break is forced",
       100,
       {text("a"), lineBreak(Kind::same(), NL::soft()), open(consistent), text("b"), lineBreak(Kind::same()),
        text("c"), close()},
       "a\nb\nc"},
      {"inconsistent group right after a fired break stays together",
       100,
       {text("a"), lineBreak(Kind::same(), NL::soft()), open(inconsistent), text("b"),
        lineBreak(Kind::same()), text("c"), close()},
       "a\nb c"},
      {"widths count characters, not bytes",
       6,
       {text("\u00e9\u00e9\u00e9"), lineBreak(), text("ab")},
       "\u00e9\u00e9\u00e9 ab"},
      {"a token holding a line break leaves the column of its last line",
       6,
       {text("aaaa\nb"), lineBreak(), text("cccc")},
       "aaaa\nb cccc"},
      {"a token wider than the line is still written",
       3,
       {text("a"), lineBreak(), text("abcdefgh"), lineBreak(), text("b")},
       "a\n  abcdefgh\n  b"},
      {"a multi-line verbatim makes its group break",
       100,
       {text("x"), open(consistent), lineBreak(Kind::same(), 1),
        verbatim("a\nb", Verbatim::IndentingBehavior::none), close()},
       "x\na\nb"},
      {"block scope indents its body once",
       100,
       {text("{"), lineBreak(Kind::open(), NL::soft()), text("a"), lineBreak(Kind::same(), NL::soft()),
        text("b"), lineBreak(Kind::close(), NL::soft()), text("}")},
       "{\n  a\n  b\n}"},
      {"of two scopes opened on one line only the last indents",
       6,
       {text("f("), lineBreak(Kind::open(), 0), text("g("), lineBreak(Kind::open(), 0), text("xxxxxxxx"),
        lineBreak(Kind::close(), 0), text(")"), lineBreak(Kind::close(), 0), text(")")},
       "f(g(\n  xxxxxxxx\n)\n)"},
      {"close that need not break stays on the line",
       100,
       {text("f("), lineBreak(Kind::open(), 0), text("x"), lineBreak(Kind::close(false), 0), text(")")},
       "f(x)"},
      {"continuation scope indents only when its opening break fires",
       8,
       {text("let x ="), lineBreak(Kind::open(OpenBreakKind::continuation)), text("value"), lineBreak(),
        text("+ 1"), lineBreak(Kind::close(false), 0)},
       "let x =\n  value\n    + 1"},
      {"reset breaks off a continuation line",
       6,
       {text("aaaa"), lineBreak(), text("bbbb"), lineBreak(Kind::reset(), 0), text("{")},
       "aaaa\n  bbbb\n{"},
      {"reset stays on a line that is no continuation",
       100,
       {text("aaaa"), lineBreak(Kind::reset(), 1), text("{")},
       "aaaa {"},
      {"forced breaks under the largest line length",
       std::numeric_limits<std::int64_t>::max(),
       {open(consistent), text("a"), lineBreak(Kind::same(), NL::soft()), text("b"),
        lineBreak(Kind::same(), NL::hard()), text("c"), close()},
       "a\nb\nc"},
      {"forced breaks under the smallest line length",
       std::numeric_limits<std::int64_t>::min(),
       {open(consistent), text("a"), lineBreak(Kind::same(), NL::soft()), text("b"),
        lineBreak(Kind::same(), NL::hard()), text("c"), close()},
       "a\nb\nc"},
      {"escaped break writes its spaces, a backslash and a newline",
       8,
       {text("aaaaaa"), lineBreak(Kind::same(), 1, NL::escaped()), text("bb")},
       "aaaaaa \\\nbb"},
      {"escaped break leaves room for the next one's backslash",
       6,
       {text("aaa"), lineBreak(Kind::same(), 1, NL::escaped()), text("bb"),
        lineBreak(Kind::same(), 1, NL::escaped()), text("cc")},
       "aaa \\\nbb cc"},
  };
  // In the first escaped row, 'aaaaaa bb' would take 9 columns against 8, so the break writes its
  // space, a backslash and a newline. In the second, 'aaa bb' is exactly 6 columns, yet the
  // expected text breaks there because the following escaped break would need room for its
  // backslash; 'bb cc' then ends the stream in 5 columns.
  expectLayouts(cases);
}

// With maximumBlankLines at 1, soft breaks give at most two newlines, so soft(4) leaves one blank
// line. A hard(2) that follows a soft newline adds its two in full, giving three newlines in a
// row.
TEST_F(PrettyPrinterTest, WritesNewlines) {
  struct Case {
    const char* name;
    std::int64_t maximumBlankLines;
    bool indentBlankLines;
    TokenStream tokens;
    const char* expected;
  };
  // When indentBlankLines is off, a blank line inside the block holds no spaces. When it is on,
  // the blank line gets the block's two-space indentation, as does a line whose only content is a
  // space token.
  const Case cases[] = {
      {"soft newlines are capped by the blank line maximum",
       1,
       false,
       {text("a"), lineBreak(Kind::same(), NL::soft(4, true)), text("b")},
       "a\n\nb"},
      {"hard newlines are written in full after other newlines",
       1,
       false,
       {text("a"), lineBreak(Kind::same(), NL::soft()), lineBreak(Kind::same(), NL::hard(2)), text("b")},
       "a\n\n\nb"},
      {"an elective break right after a newline adds none",
       1,
       false,
       {text("a"), lineBreak(Kind::same(), NL::soft()), open(consistent), lineBreak(Kind::same()), text("b"),
        close()},
       "a\nb"},
      {"blank lines stay empty",
       1,
       false,
       {text("{"), lineBreak(Kind::open(), NL::soft()), text("a"), lineBreak(Kind::same(), NL::soft(2)),
        text("b"), lineBreak(Kind::close(), NL::soft()), text("}")},
       "{\n  a\n\n  b\n}"},
      {"blank lines carry the indentation when asked",
       1,
       true,
       {text("{"), lineBreak(Kind::open(), NL::soft()), text("a"), lineBreak(Kind::same(), NL::soft(2)),
        text("b"), lineBreak(Kind::close(), NL::soft()), text("}")},
       "{\n  a\n  \n  b\n}"},
      {"a space on an empty line writes the indentation when blank lines are indented",
       1,
       true,
       {text("{"), lineBreak(Kind::open(), NL::soft()), space(), lineBreak(Kind::same(), NL::soft()),
        text("b"), lineBreak(Kind::close(), NL::soft()), text("}")},
       "{\n  \n  b\n}"},
  };
  // Both blank-line settings are written on every row, so no row inherits them from the row
  // before.
  for (const auto& c : cases) {
    configuration.maximumBlankLines = c.maximumBlankLines;
    configuration.indentBlankLines = c.indentBlankLines;
    EXPECT_EQ(print(c.tokens), c.expected) << c.name;
  }
}

// Indentation is written with the configured unit and measured by its columns, a tab by the tab width, at any
// depth.
TEST_F(PrettyPrinterTest, IndentsWithTheConfiguredUnit) {
  TokenStream block{text("{"),    lineBreak(Kind::open(), NL::soft()),  text("aaaa"), lineBreak(Kind::same()),
                    text("bbbb"), lineBreak(Kind::close(), NL::soft()), text("}")};
  // With a tab counted as 4 columns, 4 plus 'aaaa bbbb' (9) makes 13, which exceeds 12, so the
  // block breaks. With two spaces it makes 11 and stays on one line.
  configuration.lineLength = 12;
  configuration.tabWidth = 4;
  configuration.indentation = Indent::tabs(1);
  EXPECT_EQ(print(block), "{\n\taaaa\n\tbbbb\n}");
  configuration.indentation = Indent::spaces(2);
  EXPECT_EQ(print(block), "{\n  aaaa bbbb\n}");

  // The indentation is still two spaces from the print above, so level n opens at 2n spaces and x
  // sits after 140 columns of indentation.
  constexpr int depth = 70;
  TokenStream nested;
  std::string expected;
  for (int level = 0; level < depth; ++level) {
    nested.tokens.insert(nested.tokens.end(), {text("{"), lineBreak(Kind::open(), NL::soft())});
    expected.append(2 * level, ' ').append("{\n");
  }
  nested.tokens.push_back(text("x"));
  expected.append(2 * depth, ' ').append("x");
  // Closes run from the deepest level outward, each on its own line at the indentation of its
  // opening brace.
  for (int level = depth - 1; level >= 0; --level) {
    nested.tokens.insert(nested.tokens.end(), {lineBreak(Kind::close(), NL::soft()), text("}")});
    expected.append("\n").append(2 * level, ' ').append("}");
  }
  // A length of 1000 keeps the 141 columns of the deepest line well within the limit, so only the
  // soft newlines shape the output.
  configuration.lineLength = 1000;
  EXPECT_EQ(print(nested), expected);
}

// Between disableBreaking and enableBreaking at length 5, 'aaaa bbbb c' runs to 11 columns without
// breaking, even at a soft newline. The elective break before d fires once breaking is enabled
// again, because the line is already over. Passing true lets soft newlines marked discretionary
// fire while plain ones stay suppressed, and a nested region passing false removes that allowance
// for the rest of the outer region.
TEST_F(PrettyPrinterTest, BreakSuppression) {
  const LayoutCase cases[] = {
      {"elective and plain soft breaks do not fire",
       5,
       {text("aaaa"), disableBreaking(), lineBreak(Kind::same()), text("bbbb"),
        lineBreak(Kind::same(), NL::soft(1, true)), text("c"), enableBreaking(), lineBreak(Kind::same()),
        text("d")},
       "aaaa bbbb c\nd"},
      {"discretionary soft breaks fire when allowed",
       100,
       {text("a"), disableBreaking(true), lineBreak(Kind::same(), NL::soft(1, true)), text("b"),
        lineBreak(Kind::same(), NL::soft()), text("c"), enableBreaking()},
       "a\nb c"},
      {"a nested region withdraws the allowance for good",
       100,
       {text("a"), disableBreaking(true), disableBreaking(false), enableBreaking(),
        lineBreak(Kind::same(), NL::soft(1, true)), text("b"), enableBreaking()},
       "a b"},
      {"hard breaks always fire",
       100,
       {text("a"), disableBreaking(), lineBreak(Kind::same(), NL::hard()), text("b"), enableBreaking()},
       "a\nb"},
      {"the break after a line comment fires",
       100,
       {text("a"), disableBreaking(), space(), comment(Comment::Kind::line, "// c", true),
        lineBreak(Kind::same(), NL::soft()), text("b"), enableBreaking()},
       "a // c\nb"},
  };
  expectLayouts(cases);
}

TEST_F(PrettyPrinterTest, ContextualBreaksFollowTheirScope) {
  struct Case {
    const char* name;
    std::int64_t lineLength;
    bool breakAroundMultilineChains;
    bool innerSpansLines;
    const char* expected;
  };
  // At length 8, 'foo().bar()' would take 11 columns, so the contextual break fires with the usual
  // two-space continuation. With breaking around multi-line chain components on, a call that
  // itself spans lines makes the break fire with no continuation indent, while a one-line call
  // keeps the chain together.
  const Case cases[] = {
      {"chain on one line", 100, false, false, "foo().bar()"},
      {"chain too long continues", 8, false, false, "foo()\n  .bar()"},
      {"chain after a one-line call stays together", 100, true, false, "foo().bar()"},
      {"chain after a multi-line call breaks without continuing", 100, true, true, "foo(\n)\n.bar()"},
  };
  for (const auto& c : cases) {
    configuration.lineLength = c.lineLength;
    configuration.lineBreakAroundMultilineExpressionChainComponents = c.breakAroundMultilineChains;
    // The outer contextual region wraps the whole chain and the inner one the call's parentheses;
    // innerSpansLines adds a soft newline inside the parentheses so that the call spans two lines.
    TokenStream stream{contextualStart(), text("foo"), contextualStart(), text("(")};
    if (c.innerSpansLines) stream.tokens.push_back(lineBreak(Kind::same(), NL::soft()));
    for (Token token :
         {text(")"), contextualEnd(), lineBreak(Kind::contextual(), 0), text(".bar()"), contextualEnd()})
      stream.tokens.push_back(token);
    EXPECT_EQ(print(stream), c.expected) << c.name;
  }
}

TEST_F(PrettyPrinterTest, EndOfLineCommentThatOverflowsIsReportedWhereItStarts) {
  configuration.lineLength = 12;
  TokenStream tokens{
      text("{"),      lineBreak(Kind::open(), NL::soft()),           text("let x"),
      space(2, true), comment(Comment::Kind::line, "// note", true), lineBreak(Kind::close(), NL::soft()),
      text("}")};
  EXPECT_EQ(print(tokens), "{\n  let x  // note\n}");
  EXPECT_EQ(findings,
            (std::vector<ReportedFinding>{
                {"EndOfLineComment", "move end-of-line comment that exceeds the line length", 2, 10}}));

  findings.clear();
  // At 16 the same line fits exactly, so nothing is reported.
  configuration.lineLength = 16;
  print(tokens);
  EXPECT_TRUE(findings.empty());
}

TEST_F(PrettyPrinterTest, TrailingCommas) {
  using Behavior = MultilineTrailingCommaBehavior;
  constexpr const char* add = "add trailing comma to the last element in multiline collection literal";
  constexpr const char* remove =
      "remove trailing comma from the last element in single line collection literal";
  // isCollection, hasTrailingComma and elements == 1 go to the region end token; multiline picks
  // the newline behavior of every break, and whitespaceOnly the print mode. message is the one
  // finding expected, or null for none.
  struct Case {
    Behavior behavior;
    bool multiElementCollectionTrailingCommas;
    bool isCollection;
    bool multiline;
    int elements;
    bool hasTrailingComma;
    bool whitespaceOnly;
    const char* expected;
    const char* message;
  };
  // alwaysUsed adds a comma even outside a collection. keptAsWritten adds one to a multi-line
  // collection only when multiElementCollectionTrailingCommas is on, and removes one from a
  // one-line collection. Under alwaysUsed, a one-element collection gets no comma and loses one it
  // had.
  const Case cases[] = {
      {Behavior::alwaysUsed, false, false, true, 2, false, false, "[\n  1,\n  2,\n]", add},
      {Behavior::keptAsWritten, true, true, true, 2, false, false, "[\n  1,\n  2,\n]", add},
      {Behavior::keptAsWritten, true, true, true, 2, true, false, "[\n  1,\n  2,\n]", nullptr},
      {Behavior::keptAsWritten, false, true, true, 2, false, false, "[\n  1,\n  2\n]", nullptr},
      {Behavior::keptAsWritten, true, true, false, 2, true, false, "[1, 2]", remove},
      {Behavior::alwaysUsed, true, true, true, 1, false, false, "[\n  1\n]", nullptr},
      {Behavior::alwaysUsed, true, true, true, 1, true, false, "[\n  1\n]", remove},
      // Argument lists keep what was written.
      {Behavior::keptAsWritten, true, false, true, 2, true, false, "[\n  1,\n  2,\n]", nullptr},
      {Behavior::keptAsWritten, true, false, true, 2, false, false, "[\n  1,\n  2\n]", nullptr},
      {Behavior::keptAsWritten, true, false, false, 2, true, false, "[1, 2,]", nullptr},
      {Behavior::neverUsed, true, true, true, 2, true, false, "[\n  1,\n  2\n]", remove},
      // Lint mode reports but keeps the source's characters.
      {Behavior::alwaysUsed, true, true, true, 2, false, true, "[\n  1,\n  2\n]", add},
      {Behavior::alwaysUsed, true, true, false, 2, true, true, "[1, 2,]", remove},
  };
  for (const auto& c : cases) {
    configuration.multilineTrailingCommaBehavior = c.behavior;
    configuration.multiElementCollectionTrailingCommas = c.multiElementCollectionTrailingCommas;
    // Soft newlines make every break in the list fire, so the list is multi-line; elective ones
    // let this short list stay on one line.
    NewlineBehavior newlines = c.multiline ? NL::soft() : NL::elective();
    // The stream is '[', an open break, the region start and '1', then for two elements ',', a
    // one-space break and '2'. The region end follows, after the last element where a comma would
    // be added, then the close break and ']'.
    TokenStream stream{text("["), lineBreak(Kind::open(), 0, newlines), commaRegionStart(), text("1")};
    if (c.elements == 2)
      for (Token token : {text(","), lineBreak(Kind::same(), 1, newlines), text("2")})
        stream.tokens.push_back(token);
    stream.tokens.push_back(commaRegionEnd(c.isCollection, c.hasTrailingComma, c.elements == 1));
    stream.tokens.push_back(lineBreak(Kind::close(), 0, newlines));
    stream.tokens.push_back(text("]"));

    // Findings accumulate in the fixture across rows, so they are cleared before each print for
    // the exact count check below.
    findings.clear();
    // The label spells out the row's behavior, shape, element count, comma and mode, since rows
    // have no name.
    std::string label = std::string(toString(c.behavior)) + (c.multiline ? " multi-line " : " one line ") +
                        std::to_string(c.elements) + (c.hasTrailingComma ? " with comma" : " without comma") +
                        (c.whitespaceOnly ? " lint" : "");
    EXPECT_EQ(print(stream, {}, c.whitespaceOnly), c.expected) << label;
    ASSERT_EQ(findings.size(), c.message ? 1u : 0u) << label;
    if (c.message) {
      EXPECT_EQ(findings[0].message, c.message) << label;
      EXPECT_EQ(findings[0].category, "TrailingComma") << label;
    }
  }
}

TEST_F(PrettyPrinterTest, TrailingCommaFindingIsAtTheEndOfTheLastElement) {
  configuration.multilineTrailingCommaBehavior = MultilineTrailingCommaBehavior::alwaysUsed;
  print({text("f("), lineBreak(Kind::open(), 0, NL::soft()), commaRegionStart(), text("a"), text(","),
         lineBreak(Kind::same(), 1, NL::soft()), text("bb"), commaRegionEnd(false, false, false),
         lineBreak(Kind::close(), 0, NL::soft()), text(")")});
  ASSERT_EQ(findings.size(), 1u);
  EXPECT_EQ(findings[0].line, 3);
  EXPECT_EQ(findings[0].column, 5);
}

TEST_F(PrettyPrinterTest, CopiesTheSourceWhereFormattingIsDisabled) {
  struct Case {
    const char* name;
    std::string_view source;
    TokenStream tokens;
    const char* expected;
  };
  // Offsets are byte offsets into the source. In the first row 'let  x =   1' takes bytes 0 to 11
  // and its newline byte 12, so bytes 0 to 13 are copied as written and formatting resumes at foo.
  // In the second row the ideographic space takes three bytes, putting b at offset 6; the
  // whitespace before it is dropped and the layout's break writes one space.
  const Case cases[] = {
      {"disabled text is copied as written",
       "let  x =   1\nfoo( a )",
       {disableFormatting(0), text("let"), space(), text("x"), space(), text("="), space(), text("1"),
        lineBreak(Kind::same(), NL::soft()), enableFormatting(13), text("foo"), text("("), text("a"),
        text(")")},
       "let  x =   1\nfoo(a)"},
      {"spaces, tabs and space separators before the enabled text are the layout's",
       "a \t\u3000b",
       {disableFormatting(0), text("a"), lineBreak(), enableFormatting(6), text("b")},
       "a b"},
      {"enabling without a position copies to the end",
       "a   b  ",
       {text("a"), lineBreak(), disableFormatting(2), text("b"), enableFormatting()},
       "a  b"},
      {"whitespace-only text is copied whole",
       "a  ",
       {text("a"), disableFormatting(1), enableFormatting()},
       "a  "},
      {"enabling without disabling does nothing",
       "a b",
       {text("a"), enableFormatting(0), lineBreak(), text("b")},
       "a b"},
  };
  // Each row passes its own source, which both the context and the printer see.
  for (const auto& c : cases) EXPECT_EQ(print(c.tokens, c.source), c.expected) << c.name;
}

TEST_F(PrettyPrinterTest, DumpsEveryTokenBeforePrintingIt) {
  // Passing an output stream makes prettyPrint write one bracketed line per token before printing
  // it, with the token's index, indented two spaces inside an open group. Comments and verbatims
  // are followed by their text, and formatting toggles show their byte offset or none.
  TokenStream tokens{open(consistent),
                     text("x"),
                     lineBreak(Kind::open(OpenBreakKind::continuation), 1, NL::soft(2, true)),
                     space(2, true),
                     comment(Comment::Kind::docLine, "/// d", true),
                     verbatim("v", Verbatim::IndentingBehavior::none),
                     disableBreaking(true),
                     enableBreaking(),
                     commaRegionStart(),
                     commaRegionEnd(true, false, false),
                     contextualStart(),
                     contextualEnd(),
                     lineBreak(Kind::close(false), 0, NL::hard(1)),
                     close(),
                     disableFormatting(3),
                     enableFormatting()};
  // The source must hold the offsets that the stream names: 'x y' is 3 bytes, so
  // disableFormatting(3) points at its end.
  Context context = makeContext(configuration, "x y", findings);
  std::ostringstream dump;
  PrettyPrinter(context, "x y", tokens, PrintMode::format, &dump).prettyPrint();
  EXPECT_EQ(dump.str(),
            "[OPEN Consistent Length: 205 Idx: 0]\n"
            "  [SYNTAX \"x\" Length: 1 Idx: 1]\n"
            "  [BREAK Kind: open(continuation) Size: 1 Length: 104 NL: soft(count: 2, discretionary: true) "
            "Idx: 2]\n"
            "  [SPACE Size: 2 Flexible: true Length: 2 Idx: 3]\n"
            "  [COMMENT DocLine Length: 5 EOL: true Idx: 4]\n"
            "  /// d\n"
            "  [VERBATIM Length: 1 Idx: 5]\n"
            "  v\n"
            "  [PRINTER CONTROL Kind: disableBreaking(allowDiscretionary: true) Idx: 6]\n"
            "  [PRINTER CONTROL Kind: enableBreaking Idx: 7]\n"
            "  [COMMA DELIMITED START Idx: 8]\n"
            "  [COMMA DELIMITED END Idx: 9]\n"
            "  [START BREAKING CONTEXT Idx: 10]\n"
            "  [END BREAKING CONTEXT Idx: 11]\n"
            "  [BREAK Kind: close(mustBreak: false) Size: 0 Length: 100 NL: hard(count: 1) Idx: 12]\n"
            "[CLOSE Idx: 13]\n"
            "[DISABLE FORMATTING utf8 offset: 3]\n"
            "[ENABLE FORMATTING utf8 offset: none]\n");
}

// A stream that breaks the producer's invariants throws to the caller, whoever hosts the engine; nothing is
// printed to the console.
TEST_F(PrettyPrinterTest, InconsistentStreamsThrowAnInternalError) {
  struct Case {
    TokenStream tokens;
    const char* description;
  };
  // Each stream breaks a pairing rule: a close with no open group, a close break with no open
  // break, an end with no start, or an open break left unclosed. The error message must match
  // exactly.
  const Case cases[] = {
      {{text("a"), close()}, "Bad index 1"},
      {{text("a"), lineBreak(), close()}, "Bad index 2"},
      {{lineBreak(Kind::close())}, "Unmatched closing break"},
      {{contextualEnd()}, "Encountered unmatched contextualBreakingEnd token."},
      {{commaRegionEnd(true, false, false)}, "Found trailing comma end with no corresponding start."},
      {{text("a"), lineBreak(Kind::open())}, "At least one .break(.open) was not matched by a .break(.close)"},
  };
  for (const auto& c : cases) {
    Context context = makeContext(configuration, "", findings);
    // Standard output and error are captured around the print, so the checks below can show that
    // the failure was only thrown and never written.
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    try {
      PrettyPrinter(context, "", c.tokens, PrintMode::format).prettyPrint();
      // This is reached only if prettyPrint returned. An exception of a type other than
      // InternalError is not caught here and fails the test as an error.
      ADD_FAILURE() << "no error for " << c.description;
    } catch (const InternalError& error) {
      EXPECT_EQ(std::string(error.what()), c.description);
    }
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
  }
}

}  // namespace
}  // namespace tresslo
