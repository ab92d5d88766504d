#include "prettyprint/Comment.h"

#include <gtest/gtest.h>

#include "prettyprint/TextWidth.h"

namespace tresslo {
namespace {

using Kind = Comment::Kind;

class CommentTest : public ::testing::Test {
 protected:
  Comment make(Kind kind, std::string_view text, std::optional<Indent> leadingIndent = std::nullopt) {
    return Comment(kind, leadingIndent, text, width_);
  }

 private:
  TextWidth width_;
};

TEST_F(CommentTest, MeasuresAndSplitsAsWritten) {
  struct Case {
    Kind kind;
    const char* written;
    std::vector<std::string_view> text;
    std::int64_t length;
  };
  const Case cases[] = {
      {Kind::line, "//   x  ", {"   x  "}, 8},
      {Kind::docLine, "/// \u00e9t\u00e9", {" \u00e9t\u00e9"}, 7},
      {Kind::block, "/* a */", {" a "}, 8},
      {Kind::docBlock, "/** a */", {" a "}, 9},
      // Trailing whitespace goes from every piece but the last; empty pieces stay.
      {Kind::block, "/* a  \r\n\n   b */", {" a", "", "   b "}, 2 + 2 + 0 + 5 + 3},
      // An unterminated block comment loses no text.
      {Kind::block, "/* open", {" open"}, 10},
  };
  for (const auto& c : cases) {
    Comment comment = make(c.kind, c.written);
    EXPECT_EQ(comment.text, c.text) << c.written;
    EXPECT_EQ(comment.length, c.length) << c.written;
  }
}

TEST_F(CommentTest, Renders) {
  const std::vector<Indent> fourSpaces{Indent::spaces(2), Indent::spaces(2)};
  struct Case {
    Kind kind;
    const char* written;
    std::optional<Indent> leadingIndent;
    const char* rendered;
  };
  const Case cases[] = {
      {Kind::line, "//   x  ", std::nullopt, "//   x"},
      {Kind::block, "/* a */", std::nullopt, "/* a */"},
      // Written at four spaces, printed at four: lines move with the comment.
      {Kind::block, "/*\n      a\n\n    */", Indent::spaces(4), "/*\n      a\n\n    */"},
      {Kind::docBlock, "/**\n        a\n      */", Indent::spaces(6), "/**\n      a\n    */"},
      // A line indented less than the comment's first line keeps the comment as written.
      {Kind::block, "/*\n  a\n    */", Indent::spaces(4), "/*\n  a\n    */"},
      {Kind::block, "/*\n  a\n    */", std::nullopt, "/*\n  a\n    */"},
      {Kind::block, "/*\n\t\ta\n\t*/", Indent::tabs(1), "/*\n    \ta\n    */"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(make(c.kind, c.written, c.leadingIndent).render(fourSpaces), c.rendered);
}

TEST_F(CommentTest, MergedLineCommentsRenderOneLineEach) {
  Comment comment = make(Kind::docLine, "/// first ");
  comment.text.push_back(" second");
  EXPECT_EQ(comment.render(std::vector{Indent::tabs(1)}), "/// first\n\t/// second");
}

}  // namespace
}  // namespace tresslo
