/*
 * Tests how documentation comments are pulled out of parsed source and broken into parts. The
 * Declaration helper parses a whole source string and uses its last top-level statement, so each
 * case ends with the declaration under test. That declaration's leading trivia gives the raw
 * DocumentationCommentText, and its node gives the structured DocumentationComment: brief summary,
 * body nodes, parameters, returns and throws. The remaining tests cover the markdown nodes those
 * parts are built from, and the rewriters that strip inline code and take field names out of list
 * items.
 */
#include <gtest/gtest.h>

#include "api/FrontEnd.h"
#include "rules/DocumentationComment.h"
#include "rules/DocumentationCommentText.h"
#include "rules/FieldMarkupRewriters.h"
#include "rules/InlineCodeRemover.h"

namespace tresslo {
namespace {

using Introducer = DocumentationCommentText::Introducer;
using Layout = DocumentationComment::ParameterLayout;

// The comment of the declaration that ends the source.
struct Declaration {
  // The tree is parsed from the member 'source', because 'text' has been moved from. This works
  // because 'source' is declared before 'tree' and so is initialized first; swapping the two
  // fields would parse a string that has not been constructed yet.
  explicit Declaration(std::string text)
      : source(std::move(text)), tree(frontend::parse(source, {}, std::nullopt, {})) {}
  // Dereferences the last statement's node without checking it, so every source given to
  // Declaration must contain at least one statement.
  const syntax::Node& last() const { return *tree.sourceFile().statements().last().node(); }
  std::optional<DocumentationCommentText> text() const {
    return DocumentationCommentText::extractedFrom(last().firstToken()->leadingTrivia());
  }
  std::optional<DocumentationComment> comment() const { return DocumentationComment::extractedFrom(last()); }

  std::string source;
  syntax::Tree tree;
};

TEST(DocumentationCommentText, FindsTheCommentThatEndsTheTrivia) {
  struct Case {
    const char* source;
    std::optional<std::string> text;
    // Defaults let most cases list only the source and the text: a '///' run that begins the
    // trivia.
    Introducer introducer = Introducer::line;
    std::uint32_t startIndex = 0;
  };
  const Case cases[] = {
      {"/// A.\nfunc f() {}", "A.\n"},
      {"let x = 1\n\n  /// A.\n  ///   B.\n  func f() {}", "A.\n  B.\n", Introducer::line, 2},
      {"/// A.\n\nfunc f() {}", std::nullopt},          // a blank line ends the run
      {"/// A.\n// plain\nfunc f() {}", std::nullopt},  // so does an ordinary comment
      {"// plain\n/// A.\nfunc f() {}", "A.\n", Introducer::line, 2},
      {"///\n/// A.\nfunc f() {}", "A.\n"},  // leading empty lines are dropped
      {"///\nfunc f() {}", std::nullopt},
      {"/// A.\n/** B. */\nfunc f() {}", "A.\nB. \n", Introducer::mixed},
      {"/**\n * A.\n *\n * B.\n */\nfunc f() {}", "A.\n\nB.\n \n", Introducer::block},
      {"  /**\n     A.\n   * B.\n   */\n  func f() {}", "A.\n* B.\n\n", Introducer::block, 1},
      {"/** A. */\nfunc f() {}", "A. \n", Introducer::block},
  };
  for (const auto& c : cases) {
    Declaration declaration(c.source);
    auto text = declaration.text();
    ASSERT_EQ(text.has_value(), c.text.has_value()) << c.source;
    if (!text) continue;
    EXPECT_EQ(text->text, *c.text) << c.source;
    EXPECT_EQ(text->introducer, c.introducer) << c.source;
    EXPECT_EQ(text->startIndex, c.startIndex) << c.source;
  }
}

std::string plain(const std::optional<markdown::Node>& node) { return node ? node->plainText() : "<none>"; }

// The first paragraph becomes briefSummary. The '- Parameters:' outline and the separate '-
// Parameter c:' item together give the mixed layout and three parameters. Of the two 'Returns'
// fields, the later one is the one kept. Field text keeps the space after the colon, and a
// continuation line such as 'More on b.' is joined to its parameter's summary with a space.
TEST(DocumentationComment, SortsSummaryBodyAndFields) {
  Declaration declaration(R"(/// Adds two numbers.
///
/// Some `detail` here.
///
/// - Parameters:
///   - a: The first.
///   - b: The second.
///     More on b.
/// - Parameter c: The third.
/// - Returns: The sum.
/// - returns: The real sum.
/// - Throws: Never.
func add(a: Int, b: Int, c: Int) -> Int {})");
  auto comment = declaration.comment();
  ASSERT_TRUE(comment);
  EXPECT_EQ(plain(comment->briefSummary), "Adds two numbers.");
  ASSERT_EQ(comment->bodyNodes.size(), 1u);  // the list held only fields and is gone
  EXPECT_EQ(comment->bodyNodes[0].plainText(), "Some `detail` here.");
  // InlineCodeRemover drops the code span entirely and leaves the spaces on both sides, hence the
  // double space.
  EXPECT_EQ(InlineCodeRemover().visit(comment->bodyNodes[0])->plainText(), "Some  here.");
  EXPECT_EQ(comment->parameterLayout, Layout::mixed);
  ASSERT_EQ(comment->parameters.size(), 3u);
  EXPECT_EQ(comment->parameters[0].name, "a");
  EXPECT_EQ(plain(comment->parameters[0].comment.briefSummary), " The first.");
  EXPECT_EQ(comment->parameters[1].name, "b");
  EXPECT_EQ(plain(comment->parameters[1].comment.briefSummary), " The second. More on b.");
  EXPECT_EQ(comment->parameters[2].name, "c");
  EXPECT_EQ(plain(comment->returns), " The real sum.");
  EXPECT_EQ(plain(comment->throws), " Never.");
}

// Field names are matched regardless of letter case. In the mixed case, the outline parameter 'b'
// is listed before the separately written 'a' even though 'a' comes first in the source. A field
// with nothing after its colon yields no parameter and leaves its list in the body. A list that
// also holds another item, such as a Note, also stays in the body while its parameter is still
// taken.
TEST(DocumentationComment, ParameterLayouts) {
  struct Case {
    const char* comment;
    std::vector<std::string> names;
    std::optional<Layout> layout;
    std::size_t bodyNodes;
  };
  const Case cases[] = {
      {"/// - Parameters:\n///   - a: First.\n///   - b: Second.\n", {"a", "b"}, Layout::outline, 0},
      {"/// - PARAMETERS:\n///   - a: First.\n", {"a"}, Layout::outline, 0},
      {"/// - parameters:\n///   - a: First.\n", {"a"}, Layout::outline, 0},
      {"/// - Parameter a: First.\n", {"a"}, Layout::separated, 0},
      {"/// - parameter a: First.\n/// - Parameters:\n///   - b: Second.\n", {"b", "a"}, Layout::mixed, 0},
      // Nothing after the colon: no parameter, and the list stays as written.
      {"/// - Parameter x:\n", {}, std::nullopt, 1},
      {"/// - Parameter :x\n", {}, std::nullopt, 1},
      // A list with another item keeps its fields too.
      {"/// - Parameter a: First.\n/// - Note: Other.\n", {"a"}, Layout::separated, 1},
  };
  for (const auto& c : cases) {
    // A summary and a blank line are placed first, so the list under test is parsed as body rather
    // than as the summary.
    Declaration declaration(std::string("/// Summary.\n///\n") + c.comment + "func f() {}");
    auto comment = declaration.comment();
    ASSERT_TRUE(comment) << c.comment;
    std::vector<std::string> names;
    for (const auto& parameter : comment->parameters) names.push_back(parameter.name);
    EXPECT_EQ(names, c.names) << c.comment;
    EXPECT_EQ(comment->parameterLayout, c.layout) << c.comment;
    EXPECT_EQ(comment->bodyNodes.size(), c.bodyNodes) << c.comment;
  }
}

// When the first block is a heading there is no brief summary, so both the heading and the
// paragraph count as body. A plain '//' comment gives no DocumentationComment at all.
TEST(DocumentationComment, WithoutSummaryEveryBlockIsBody) {
  Declaration declaration("/// # Title\n///\n/// Text.\nfunc f() {}");
  auto comment = declaration.comment();
  ASSERT_TRUE(comment);
  EXPECT_FALSE(comment->briefSummary);
  ASSERT_EQ(comment->bodyNodes.size(), 2u);
  EXPECT_EQ(comment->bodyNodes[0].kind(), markdown::Kind::heading);
  EXPECT_FALSE(Declaration("// Plain.\nfunc f() {}").comment());
}

TEST(Markdown, KeepsTheTextAsWrittenWithPositions) {
  auto document = markdown::parse("A \"quoted\" -- text.\n\n- item\n");
  ASSERT_EQ(document.childCount(), 2u);
  EXPECT_EQ(document.child(0).plainText(), "A \"quoted\" -- text.");
  auto item = document.child(1).child(0);
  EXPECT_EQ(item.kind(), markdown::Kind::listItem);
  EXPECT_EQ(item.range().startLine, 3);
  EXPECT_TRUE(item.isIdentical(document.child(1).child(0)));
  EXPECT_FALSE(item.isIdentical(item.detached()));
  EXPECT_EQ(item.indexInParent(), 0u);
}

// The rewriter is given its origin item but visits the whole list. It takes 'Returns' as the field
// name and puts the rest of the first paragraph into 'paragraph' with the emphasis flattened. The
// second colon stays in the text.
TEST(FieldMarkupRewriters, ChangeOnlyTheFirstRunOfTheOrigin) {
  auto list = markdown::parse("- Returns: A *value*: yes.\n- Returns: Other.\n").child(0);
  SimpleFieldMarkupRewriter rewriter(list.child(0));
  auto rewritten = rewriter.visit(list);
  ASSERT_TRUE(rewritten);
  EXPECT_EQ(rewriter.fieldName, "Returns");
  EXPECT_EQ(plain(rewriter.paragraph), " A value: yes.");
  EXPECT_EQ(rewritten->child(1).plainText(), "Returns: Other.");  // not the origin: unchanged

  // In 'Returns: ...' no parameter name comes before the colon, so parameterName stays empty.
  ParameterOutlineMarkupRewriter noLabel(list.child(0), true);
  noLabel.visit(list.child(0));
  EXPECT_FALSE(noLabel.parameterName);
}

}  // namespace
}  // namespace tresslo
