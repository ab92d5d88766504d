/*
 * Tests five rules that rewrite trivia and tokens: semicolons, grouping of numeric literals, blank
 * lines inside braces, empty parentheses before trailing closures, and block documentation
 * comments. expectRewrites runs each rule alone through both pipelines, comparing the tree's text
 * after formatting and the findings of each run. Each row gives a source, the text after the rule
 * (empty or equal to the source when nothing changes), and findings as "line:column: message". An
 * optional fourth entry holds the lint order where it differs. A last test runs all five rules
 * together through the command-line runner, so the printer's layout is checked as well.
 */
#include <gtest/gtest.h>

#include "../cli/CliRunner.h"
#include "RuleTestSupport.h"

namespace tresslo {
namespace {

using testing::expectRewrites;
using Findings = std::vector<std::string>;

// The message depends on what follows the semicolon: "move" when another statement follows on the
// same line, plain "remove" when the line or the block ends there.
TEST(DoNotUseSemicolons, RemovesSemicolonsAndSplitsLines) {
  constexpr std::string_view move = "remove ';' and move the next statement to a new line";
  constexpr std::string_view remove = "remove ';'";
  // Builds the "line:column: message" form that expectRewrites prefixes with the rule's name.
  auto at = [](std::string_view position, std::string_view message) {
    return std::string(position) + ": " + std::string(message);
  };
  // Worked column: in "struct S { var a = 1; var b = 2; }" the first ';' is at column 21 and `var
  // b` follows, giving "move"; the second is at column 32 before `}`, giving "remove".
  expectRewrites(
      "DoNotUseSemicolons",
      {{"let a = 1; let b = 2\n", "let a = 1\nlet b = 2\n", {at("1:10", move)}},
       {"let a = 1;\nlet b = 2;\n", "let a = 1\nlet b = 2\n", {at("1:10", remove), at("2:10", remove)}},
       // A comment after the semicolon stays on its line, or moves along with the next statement.
       {"a(); // note\nb()\n", "a() // note\nb()\n", {at("1:4", remove)}},
       {"a() /* x */; /* c */ b()\n", "a() /* x */\n/* c */ b()\n", {at("1:12", move)}},
       {"func f() { a(); b() }\n", "func f() { a()\nb() }\n", {at("1:15", move)}},
       {"struct S { var a = 1; var b = 2; }\n",
        "struct S { var a = 1\nvar b = 2 }\n",
        {at("1:21", move), at("1:32", remove)}},
       // The token after a case's last statement decides the message.
       {"switch x {\ncase 1: a(); case 2: b();\n}\n",
        "switch x {\ncase 1: a() case 2: b()\n}\n",
        {at("2:12", move), at("2:25", remove)}},
       {"do { } ; while x { }\n", "do { } ; while x { }\n", {}},
       // Statements that would join the one before them keep the semicolon.
       {"x = a;.b\n", "x = a;.b\n", {}},
       {"f(a) ;{ b }()\n", "f(a) ;{ b }()\n", {}},
       {"x = a; /re/.b\n", "x = a; /re/.b\n", {}},
       {"x = a;\n#if X\n.b()\n#endif\n", "x = a;\n#if X\n.b()\n#endif\n", {}},
       {"var r: E {\n  return E<;ata>()\n}\n", "var r: E {\n  return E<;ata>()\n}\n", {}},
       {"do { }; f()\n", "do { }\nf()\n", {at("1:7", move)}}});
}

// The message names the group size and the radix, so each radix is checked with its own size: 3
// for decimal, 4 for hexadecimal, 8 for binary.
TEST(GroupNumericLiterals, GroupsLongIntegerLiteralsFromTheRight) {
  auto group = [](std::string_view position, int size, std::string_view radix) {
    return std::string(position) + ": group every " + std::to_string(size) + " digits in this " +
           std::string(radix) + " literal using a '_' separator";
  };
  // The rows show the lengths that trigger grouping: 1234567 is grouped but 123456 is not,
  // 0x12345678 but not 0x1234567, and 0b1010101010 becomes 0b10_10101010 while the nine-digit
  // 0b101010101 stays. For -123456789 the finding is at column 10, the first digit after the
  // minus. Octal, literals that already hold a '_', and floating-point literals are left as
  // written.
  expectRewrites(
      "GroupNumericLiterals",
      {{"let a = 1234567 // n\n", "let a = 1_234_567 // n\n", {group("1:9", 3, "decimal")}},
       {"let a = -123456789, b = 123456\n",
        "let a = -123_456_789, b = 123456\n",
        {group("1:10", 3, "decimal")}},
       {"f(0x12345678, 0x1234567)\n", "f(0x1234_5678, 0x1234567)\n", {group("1:3", 4, "hexadecimal")}},
       {"f(0b1010101010, 0b101010101)\n", "f(0b10_10101010, 0b101010101)\n", {group("1:3", 8, "binary")}},
       {"f(0o12345670123, 1_0000000, 1.2345678)\n", "f(0o12345670123, 1_0000000, 1.2345678)\n", {}}});
}

// A finding after '{' points just past the brace ("func f() {" gives 1:11), and one before '}'
// points at the brace's own line and column 1. The message says "lines" when more than one blank
// line goes.
TEST(NoEmptyLinesOpeningClosingBraces, RemovesBlankLinesInsideBracesKeepingComments) {
  expectRewrites("NoEmptyLinesOpeningClosingBraces",
                 {{"func f() {\n\n  a()\n\n}\n",
                   "func f() {\n  a()\n}\n",
                   {"1:11: remove empty line after '{'", "5:1: remove empty line before '}'"}},
                  // Whitespace-only lines count as blank; a blank line between a comment and code stays.
                  {"struct S {\n  \n\n  // c\n\n  var a = 1\n  // d\n  \n}\n",
                   "struct S {\n  // c\n\n  var a = 1\n  // d\n}\n",
                   {"1:11: remove empty lines after '{'", "9:1: remove empty line before '}'"}},
                  // An indented blank line (as the printer writes it with indentBlankLines) counts as an empty
                  // one, so a second run changes nothing.
                  {"struct S {\n  // c\n  \n  var a = 1\n}\n", "", {}},
                  {"struct S {\n  var a = 1\n  \n  // c\n}\n", "", {}},
                  {"var x: Int {\n\n  get { 1 }\n}\n",
                   "var x: Int {\n  get { 1 }\n}\n",
                   {"1:13: remove empty line after '{'"}},
                  {"switch x {\n\ncase 1: break\n\n\n}\n",
                   "switch x {\ncase 1: break\n}\n",
                   {"1:11: remove empty line after '{'", "6:1: remove empty lines before '}'"}},
                  {"precedencegroup P {\n\n  associativity: left\n}\n",
                   "precedencegroup P {\n  associativity: left\n}\n",
                   {"1:20: remove empty line after '{'"}},
                  // Nested blocks are rewritten first, so the two pipelines report in a different order.
                  {"let f = { x in\n\n  if x {\n\n    g()\n  }\n}\n",
                   "let f = { x in\n  if x {\n    g()\n  }\n}\n",
                   {"3:9: remove empty line after '{'", "1:15: remove empty line after '{'"},
                   Findings{"1:15: remove empty line after '{'", "3:9: remove empty line after '{'"}},
                  {"func f() {\n  a()\n}\n", "func f() {\n  a()\n}\n", {}}});
}

// Each finding points at the start of the called expression, and it is quoted whole: "c" at 1:8
// and "a.b" at 1:1. In the format pipeline the inner call is reported first; lint reports
// top-down, so the fourth entry lists the outer call first.
TEST(NoEmptyTrailingClosureParentheses, RemovesEmptyParenthesesBeforeTrailingClosures) {
  // The last row keeps calls with arguments, calls without a trailing closure, and calls with a
  // comment inside or after the parentheses.
  expectRewrites(
      "NoEmptyTrailingClosureParentheses",
      {{"f() { }\n", "f { }\n", {"1:1: remove the empty parentheses following 'f'"}},
       {"a.b(){ c() { } }\n",
        "a.b { c { } }\n",
        {"1:8: remove the empty parentheses following 'c'",
         "1:1: remove the empty parentheses following 'a.b'"},
        Findings{"1:1: remove the empty parentheses following 'a.b'",
                 "1:8: remove the empty parentheses following 'c'"}},
       // The message quotes the called expression as the pipeline sees it: rewritten, or as written.
       {"x.map() { $0 }.filter() { $0 }\n",
        "x.map { $0 }.filter { $0 }\n",
        {"1:1: remove the empty parentheses following 'x.map'",
         "1:1: remove the empty parentheses following 'x.map { $0 }.filter'"},
        Findings{"1:1: remove the empty parentheses following 'x.map() { $0 }.filter'",
                 "1:1: remove the empty parentheses following 'x.map'"}},
       {"f(1) { }\nf { }\nf()\ng(/* none */) { }\nh() /* c */ { }\n",
        "f(1) { }\nf { }\nf()\ng(/* none */) { }\nh() /* c */ { }\n",
        {}}});
}

// Findings point at the start of the block comment. The last row shows comments left alone: a
// block separated from its declaration by a blank line, a plain block comment, and a block before
// `actor`.
TEST(UseTripleSlashForDocumentationComments, RewritesBlockDocumentationAsLines) {
  constexpr std::string_view replace =
      ": replace documentation block comments with documentation line comments";
  // `replace` begins with ": ", so the position string is joined to it directly.
  auto at = [&](std::string_view position) { return std::string(position) + std::string(replace); };
  expectRewrites(
      "UseTripleSlashForDocumentationComments",
      {{"/** Does things. */\nfunc f() {}\n", "/// Does things.\nfunc f() {}\n", {at("1:1")}},
       // The asterisks and the line of the closing marker go; blank lines and nested comments stay.
       {"// Header\nstruct S {\n  /**\n   * A.\n   *\n   * B /* x */.\n   */\n  var a = 1\n}\n",
        "// Header\nstruct S {\n  /// A.\n///\n/// B /* x */.\nvar a = 1\n}\n",
        {at("3:3")}},
       {"/// A.\n/** B. */\n@objc public init() {}\n",
        "/// A.\n/// B.\n@objc public init() {}\n",
        {at("1:1")}},
       {"/// A.\nfunc f() {}\n/** B. */\n\nfunc g() {}\n/* C. */\nfunc h() {}\n/** D. */\nactor A {}\n",
        "/// A.\nfunc f() {}\n/** B. */\n\nfunc g() {}\n/* C. */\nfunc h() {}\n/** D. */\nactor A {}\n",
        {}}});
}

// Through the real binary: what the rules moved onto lines of their own prints there, indented.
TEST(TriviaRules, PrintTheirRewrittenLinesInPlace) {
  // Enables all five rules at once, so their rewrites meet in one source and pass through the
  // printer together.
  const std::string configuration =
      R"({"rules": {"DoNotUseSemicolons": true, "GroupNumericLiterals": true, "NoEmptyLinesOpeningClosingBraces": true,
          "NoEmptyTrailingClosureParentheses": true, "UseTripleSlashForDocumentationComments": true}})";
  // The source holds one case for each rule: blank lines after '{' and before '}', a block
  // documentation comment, a semicolon between statements, empty parentheses before a trailing
  // closure and a seven-digit literal.
  auto result = cli::runCli(
      {"format", "--configuration", configuration},
      "struct S {\n\n  /**\n   * A.\n   *\n   * B.\n   */\n  func f() { a(); g() { 1234567 } }\n\n}\n");
  // The error output is streamed on failure, so a non-zero exit shows why.
  EXPECT_EQ(result.exitCode, 0) << result.err;
  // The statement split off by the semicolon is printed on its own indented line, and f's one-line
  // body is broken across lines around it.
  EXPECT_EQ(result.out,
            "struct S {\n  /// A.\n  ///\n  /// B.\n  func f() {\n    a()\n    g { 1_234_567 }\n  }\n}\n");
}

}  // namespace
}  // namespace tresslo
