/*
 * Tests the documentation rules that only report findings, along with the sentence splitters.
 * expectFindings takes a rule name and rows of source text paired with the findings expected, each
 * written as "line:column: message". The splitter tests run two splitting functions through one
 * table helper. Each row compares the complete sentences and the text left after the last of them.
 */
#include <gtest/gtest.h>

#include "RuleTestSupport.h"
#include "rules/SentenceSplitter.h"

namespace tresslo {
namespace {

using testing::expectFindings;

TEST(AllPublicDeclarationsHaveDocumentation, ReportsUndocumentedPublicDeclarationsByName) {
  expectFindings(
      "AllPublicDeclarationsHaveDocumentation",
      {{"public func f(x: Int, _ y: Int) {}\npublic override func g() {}\nfunc h() {}\n/// Doc.\npublic func "
        "i() {}\n",
        {"1:1: add a documentation comment for 'f(x:_:)'"}},
       {"public var a = 1, b = 2\npublic var (c, d) = (1, 2)\npublic let e = 1\n",
        {"3:1: add a documentation comment for 'e'"}},
       {"public struct S {\n  public init() {}\n  public subscript(i: Int) -> Int { i }\n  func g() {}\n}\n",
        {"1:1: add a documentation comment for 'S'", "2:3: add a documentation comment for 'init'",
         "3:3: add a documentation comment for 'subscript'"}},
       {"@available(*, deprecated)\npublic class C { public deinit {} }\npublic typealias T = Int\n"
        "public protocol P {}\npublic actor A {}\npublic enum E {}\n",
        {"1:1: add a documentation comment for 'C'", "2:18: add a documentation comment for 'deinit'",
         "3:1: add a documentation comment for 'T'", "4:1: add a documentation comment for 'P'",
         "5:1: add a documentation comment for 'A'", "6:1: add a documentation comment for 'E'"}},
       // A blank line or a plain comment between them detaches the documentation.
       {"/// Doc.\n\npublic func f() {}\n/// Doc.\n// Plain.\npublic func g() {}\n/** Block. */\npublic func "
        "h() {}\n",
        {"3:1: add a documentation comment for 'f()'", "6:1: add a documentation comment for 'g()'"}}});
}

// The summary paragraph must be one sentence ending in a period. Text after the last terminator is
// reported as unterminated and quoted with its leading space (" Maybe"). Two or more sentences
// give a single finding that quotes the first one. Findings are placed at the declaration, not at
// the comment. A lowercase word after a period continues the sentence, so 'One sentence. and more'
// counts as one unterminated sentence. A summary spread over two '///' lines is read as one
// sentence.
TEST(BeginDocumentationCommentWithOneLineSummary, ReportsSummariesThatAreNotOneSentence) {
  expectFindings(
      "BeginDocumentationCommentWithOneLineSummary",
      {{"/// Returns the value\nfunc f() {}\n",
        {"2:1: terminate this sentence with a period: \"Returns the value\""}},
       {"/// First. Second.\nfunc f() {}\n",
        {"2:1: add a blank comment line after this sentence: \"First.\""}},
       {"/// Is it? Yes. Maybe\nvar x = 1\n/// One sentence. and more\nvar y = 1\n",
        {"2:1: add a blank comment line after this sentence: \"Is it?\"",
         "2:1: terminate this sentence with a period: \" Maybe\"",
         "4:1: terminate this sentence with a period: \"One sentence. and more\""}},
       // Code spans, abbreviations, numbers, quotations and a lowercase continuation do not end the sentence.
       {"/// Uses `a.b` here.\nfunc f() {}\n/// Sorts, e.g. numbers, by Mr. Smith.\nfunc g() {}\n"
        "/// Prints \"Done. Bye.\" to the log.\nfunc h() {}\n/// The value 3.14 of `pi`.\nlet pi = 3.14\n",
        {}},
       {"/// First line\n/// continues here.\nstruct S {\n  /// Member one. Member two.\n  func f() {}\n}\n",
        {"5:3: add a blank comment line after this sentence: \"Member one.\""}},
       {"protocol P {\n  /// An element\n  associatedtype E\n  /// A subscript\n  subscript(i: Int) -> E { "
        "get }\n}\n",
        {"3:3: terminate this sentence with a period: \"An element\"",
         "5:3: terminate this sentence with a period: \"A subscript\""}},
       // Without a summary paragraph there is nothing to check.
       {"/// - Parameter x: The x\nfunc f(x: Int) {}\nfunc g() {}\n", {}}});
}

// A throwing function missing 'Throws:' is reported at the 'throws' keyword (4:16). 'rethrows'
// needs no section but accepts one. A non-throwing function with a 'Throws:' section is reported.
// A plain 'Never' result needs no 'Returns:', but 'Swift.Never' does. A comment holding only a
// summary gets no findings even on a throwing function. A single parameter must use the inline
// form and two or more the outline. Parameters are matched by their inner name, so documenting
// 'with' instead of 'a' is a mismatch.
TEST(ValidateDocumentationComments, ChecksThrowsReturnsAndParametersAgainstTheSignature) {
  expectFindings(
      "ValidateDocumentationComments",
      {{"/// Does it.\n/// - Parameter a: The a.\n/// - Returns: A value.\nfunc f(a: Int) throws -> Int {}\n",
        {"4:16: add a 'Throws:' section to document the errors thrown by 'f'"}},
       {"/// - Parameter a: The a.\n/// - Returns: A value.\nfunc f(a: Int) rethrows -> Int {}\n"
        "/// - Parameter a: The a.\n/// - Returns: A value.\n/// - Throws: Never.\nfunc g(a: Int) rethrows "
        "-> Int {}\n",
        {}},
       {"/// - Parameter a: The a.\n/// - Returns: A value.\n/// - Throws: An error.\nfunc f(a: Int) -> Int "
        "{}\n",
        {"4:1: remove the 'Throws:' sections of 'f'; it does not throw any errors"}},
       {"/// - Parameter a: The a.\nfunc f(a: Int) -> Never {}\n/// - Parameter a: The a.\nfunc g(a: Int) -> "
        "Swift.Never {}\n"
        "/// - Parameter a: The a.\n/// - Returns: Nothing.\nfunc h(a: Int) {}\n",
        {"4:16: add a 'Returns:' section to document the return value of 'g'",
         "7:1: remove the 'Returns:' section of 'h'; it does not return a value"}},
       {"/// Does it.\nfunc f() throws -> Int {}\n", {}},
       {"/// - Parameters:\n///   - a: The a.\nfunc f(a: Int) {}\n"
        "/// - Parameter a: The a.\n/// - Parameter b: The b.\nfunc g(a: Int, b: Int) {}\n"
        "/// - Parameter b: The b.\nfunc h(a: Int) {}\n",
        {"3:1: replace the plural 'Parameters:' section with a singular inline 'Parameter' section",
         "6:1: replace the singular inline 'Parameter' section with a plural 'Parameters:' section that has "
         "the "
         "parameters nested inside it",
         "8:1: change the parameters of the documentation of 'h' to match its parameters"}},
       // A parameter is documented by its inner name; an initializer has no return clause to check.
       {"/// - Parameter a: The a.\nfunc f(with a: Int) {}\n/// - Parameters:\n///   - a: The a.\n///   - b: "
        "The b.\n"
        "init(_ a: Int, b: Int) throws {}\n",
        {"6:24: add a 'Throws:' section to document the errors thrown by 'init'"}},
       {"/// - Parameter with: The a.\nfunc f(with a: Int) throws -> Int {}\n",
        {"2:21: add a 'Throws:' section to document the errors thrown by 'f'",
         "2:28: add a 'Returns:' section to document the return value of 'f'",
         "2:1: change the parameters of the documentation of 'f' to match its parameters"}}});
}

struct SplitCase {
  std::string_view text;
  std::vector<std::string> sentences;
  std::string trailing;
};

// The splitter is taken as a plain function pointer, so both splitting functions share one table
// layout.
void expectSplits(SentenceSplit (*split)(std::string_view), const std::vector<SplitCase>& cases) {
  for (const auto& c : cases) {
    auto result = split(c.text);
    EXPECT_EQ(result.sentences, c.sentences) << c.text;
    EXPECT_EQ(result.trailingText, c.trailing) << c.text;
  }
}

// The main splitter does not cut after 'e.g.', inside a number, inside a file name or inside
// straight or curly quotes. Trailing text keeps its leading space (' Two'). Two spaces after 'Is
// it?' still yield 'Yes.' with no space before it. Ideographic full stops end sentences without
// any space after them.
TEST(SentenceSplitter, CutsAtTerminatorsOutsideQuotes) {
  expectSplits(splitSentences,
               {{"First. Second.", {"First.", "Second."}, ""},
                {"Returns the value", {}, "Returns the value"},
                {"One. Two", {"One."}, " Two"},
                {"Sorts, e.g. numbers.", {"Sorts, e.g. numbers."}, ""},
                {"Version 1.2 of file.swift is out!", {"Version 1.2 of file.swift is out!"}, ""},
                {"Prints \"Done. Bye.\" now.", {"Prints \"Done. Bye.\" now."}, ""},
                {"\u201cQuoted.\u201d Then more.", {"\u201cQuoted.\u201d Then more."}, ""},
                {"Is it?  Yes.", {"Is it?", "Yes."}, ""},
                {"\u540d\u524d\u3002\u6b21\u3002", {"\u540d\u524d\u3002", "\u6b21\u3002"}, ""}});
}

// The fallback cuts at each period followed by a space, even after 'e.g.' or inside quotes. It
// drops the space before trailing text ('Two'), and it does not cut at '?', so 'Is it? Yes.' stays
// one sentence.
TEST(SentenceSplitter, FallbackCutsAtEveryPeriodFollowedByASpace) {
  expectSplits(splitSentencesAtPeriods,
               {{"First. Second.", {"First.", "Second."}, ""},
                {"Returns the value", {}, "Returns the value"},
                {"One. Two", {"One."}, "Two"},
                {"Sorts, e.g. numbers.", {"Sorts, e.g.", "numbers."}, ""},
                {"Prints \"Done. Bye.\" now.", {"Prints \"Done.", "Bye.\" now."}, ""},
                {"Is it? Yes.", {"Is it? Yes."}, ""}});
}

}  // namespace
}  // namespace tresslo
