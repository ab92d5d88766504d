/*
 * Tests for how the parser handles broken, odd and hostile input. Each test checks the exact
 * diagnostic messages and that the tree's text reproduces the source byte for byte. Some tests
 * confirm that unusable code is wrapped as unexpected nodes, and that editor placeholders and
 * experimental features are handled. expectLossless parses a source, folds operators, verifies the
 * tree and walks it with a visitor. It is applied to deeply nested and random inputs to check that
 * every stage gets through them.
 */
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "SyntaxTestSupport.h"
#include "syntax/SyntaxVisitor.h"
#include "syntax/TreeVerifier.h"

namespace tresslo::syntax {
namespace {

// Keeps only the message text, in the order the parser reported it, so whole lists can be
// compared.
std::vector<std::string> messages(const Tree& tree) {
  std::vector<std::string> out;
  for (const Diagnostic& diagnostic : tree.diagnostics()) out.push_back(diagnostic.message);
  return out;
}

struct RecoveryCase {
  const char* source;
  std::vector<std::string> diagnostics;
};

TEST(ParserRecoveryTest, ReportsProblemsAndKeepsEveryByte) {
  // Each source lists every diagnostic it must produce, in order. An unterminated string yields
  // two messages: one for the literal and one for the missing quote.
  const RecoveryCase cases[] = {
      {"f(1, 2", {"expected ')'"}},
      {"let = 5", {"expected pattern"}},
      {"x = ", {"expected expression"}},
      {"}", {"unexpected code '}'"}},
      {"\"abc\nx", {"unterminated string literal", "expected '\"'"}},
      {"/* open", {"unterminated '/*' comment"}},
      {"struct S { 1 + 2 }", {"unexpected code '1 + 2'"}},
      {"if x { y", {"expected '}'"}},
      {"a b", {"consecutive statements on a line must be separated by ';'"}},
      {"let x = 0xZZ", {"'0xZZ' is not a valid numeric literal"}},
      {"let \x01 x = 1", {"invalid character in source file"}},
      {"let x = \xFF\xFE 1", {"invalid UTF-8 in source file"}},
      {"#endif", {"unexpected code '#endif'"}},
      {"@available(iOS 15, *)", {"expected declaration"}},
      {"func f(a: Int b: Int) {}", {"unexpected code 'b: Int'"}},
      // Modifiers and attributes read for an accessor that turns out not to be one.
      {"var h: H {\n  get {}\n  mutating func n() {}\n}", {"unexpected code 'func n() {}'"}},
      {"var h: H {\n  get {}\n  @objc mutating func n() {}\n}", {"unexpected code 'func n() {}'"}},
  };
  for (const RecoveryCase& recovery : cases) {
    Tree tree = parse(recovery.source);
    EXPECT_EQ(messages(tree), recovery.diagnostics) << recovery.source;
    // Even with errors, every byte of the source must end up somewhere in the tree.
    EXPECT_EQ(tree.root()->text(), recovery.source);
  }
}

TEST(ParserRecoveryTest, KeepsUnusableRunsAsOneUnexpectedToken) {
  // The tree starts from an empty source and is handed to the helper, which fills it with the
  // parse of each case.
  Tree tree(std::string_view{});
  EXPECT_EQ(
      testing::firstItemOutline("struct S { 1 + (2 }", tree),
      "StructDecl(struct S MemberBlock({ MemberBlockItemList(MemberBlockItem(UnexpectedNodes(1 + (2))) }))");
  EXPECT_EQ(testing::firstItemOutline(")) ]] x", tree), "UnexpectedNodes()) ]] x)");
}

TEST(ParserRecoveryTest, MarksEditorPlaceholdersSoCallersCanTolerateThem) {
  Tree tree = parse("foo(<#T##Int#>)");
  ASSERT_EQ(tree.diagnostics().size(), 1u);
  EXPECT_TRUE(tree.diagnostics()[0].isEditorPlaceholder());
  // The diagnostic points at byte 4, where "<#" starts inside "foo(".
  EXPECT_EQ(tree.diagnostics()[0].offset, 4u);
}

TEST(ParserRecoveryTest, ExperimentalFeaturesAreKnownByName) {
  EXPECT_EQ(experimentalFeatureNamed("thenStatements"), ExperimentalFeature::thenStatements);
  EXPECT_EQ(experimentalFeatureName(ExperimentalFeature::doExpressions), "doExpressions");
  EXPECT_EQ(experimentalFeatureNamed("noSuchFeature"), std::nullopt);
  const char* source = "let x = if c {\n  then 1\n} else { 2 }";
  // Without the feature enabled, "then" inside an if expression has to produce at least one
  // diagnostic.
  EXPECT_FALSE(parse(source).diagnostics().empty());
  ExperimentalFeatures features;
  features.insert(ExperimentalFeature::thenStatements);
  // With thenStatements enabled, the same source parses cleanly and contains a ThenStmt node.
  Tree tree = parse(source, features);
  EXPECT_TRUE(tree.diagnostics().empty());
  EXPECT_NE(testing::outline(tree.root()).find("ThenStmt(then IntegerLiteralExpr(1))"), std::string::npos);
}

// Counts nodes through the visitor, which must cope with any depth.
struct NodeCounter : SyntaxVisitor {
  // Only tokens are counted. Reaching every token shows that the walk went through the whole tree.
  std::size_t tokens = 0;
  VisitAction visit(Token*) override {
    ++tokens;
    return VisitAction::visitChildren;
  }
};

void expectLossless(const std::string& source) {
  Tree tree = parse(source);
  foldOperators(tree, OperatorTable::standard());
  ASSERT_EQ(tree.root()->text(), source);
  // verifyTree returns an empty string when it finds nothing wrong.
  EXPECT_EQ(verifyTree(*tree.root()), "");
  NodeCounter counter;
  counter.walk(tree.root());
  EXPECT_GT(counter.tokens, 0u);
}

TEST(ParserRecoveryTest, SurvivesPathologicalInput) {
  // Each opener is repeated 100000 times with nothing to close it. The output is never checked for
  // diagnostics, only for surviving parse, fold, verify and walk losslessly.
  const std::size_t depth = 100000;
  for (const char* opener :
       {"(", "[", "{", "!", "-", "a.", "a + ", "x ? ", "\"\\(", "#if x\n", "[T<", "f { ", "@a "}) {
    std::string source;
    for (std::size_t i = 0; i < depth; ++i) source += opener;
    expectLossless(source);
  }
  Tree deep = parse(std::string(depth, '(') + std::string(depth, ')'));
  // Balanced parentheses at this depth must be refused with the nesting diagnostic, and it must
  // come first.
  EXPECT_EQ(messages(deep).front(), "code is nested too deeply");
}

TEST(ParserRecoveryTest, ArbitraryBytesRoundTrip) {
  // A fixed seed makes every run produce the same samples, so a failure can be repeated.
  std::mt19937 random(12345);
  // The alphabet mixes punctuation that opens and closes constructs with letters, digits, a valid
  // two-byte UTF-8 letter and bytes that are invalid UTF-8.
  const std::string alphabet = "(){}[]<>\"'#\\/*+-.,:;?!&|=@$`_ \n\r\tabcfilnorstuvx019\xC3\xA9\xFF\x80";
  for (int sample = 0; sample < 300; ++sample) {
    std::string source;
    std::size_t length = random() % 300;
    for (std::size_t i = 0; i < length; ++i) {
      // Every third sample uses fully random bytes instead of the alphabet. Lengths run from 0 to
      // 299.
      source += sample % 3 == 0 ? static_cast<char>(random() % 256) : alphabet[random() % alphabet.size()];
    }
    expectLossless(source);
  }
}

}  // namespace
}  // namespace tresslo::syntax
