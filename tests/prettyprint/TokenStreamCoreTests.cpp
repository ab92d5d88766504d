/*
 * Checks the token stream built from parsed source, and the merging LayoutTokenWriter does, by
 * comparing each stream with a one-line picture from describe. streamOf parses the source, folds
 * its operators, builds the stream through TokenStreamCreator and describes it. The writer test
 * instead feeds tokens made with the shorthand builders straight into a fresh writer and describes
 * what finish returns.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "tresslo/Selection.h"
#include "prettyprint/LayoutTokenWriter.h"
#include "prettyprint/TokenStreamCreator.h"
#include "syntax/OperatorFolder.h"
#include "syntax/Parse.h"
#include "tests/prettyprint/FormatTestSupport.h"
#include "tests/prettyprint/TokenShorthand.h"

namespace tresslo {
namespace {

// A compact picture of a stream: syntax text as is, other tokens by a short name.
std::string describe(const TokenStream& stream) {
  std::ostringstream out;
  // Prints a break's newline behaviour: soft and hard carry their count, and the flag adds d to
  // soft and ! to elective, so a soft break of one newline with the flag set prints as soft1d.
  auto newlines = [](const NewlineBehavior& behavior) -> std::string {
    switch (behavior.kind) {
      case NewlineBehavior::Case::elective: return behavior.flag ? "elective!" : "elective";
      case NewlineBehavior::Case::soft:
        return "soft" + std::to_string(behavior.count) + (behavior.flag ? "d" : "");
      case NewlineBehavior::Case::hard: return "hard" + std::to_string(behavior.count);
      case NewlineBehavior::Case::escaped: return "escaped";
    }
    return "";
  };
  // Indexed by the integer value of the break's kind, so the order of these names has to follow
  // that enumeration's order.
  const char* kinds[] = {"open", "close", "continue", "same", "reset", "contextual"};
  for (const Token& token : stream.tokens) {
    out << ' ';
    std::visit(
        [&](const auto& t) {
          using T = std::decay_t<decltype(t)>;
          // Token kinds with no branch here, such as printer control or comma-region tokens, print
          // as other.
          if constexpr (std::is_same_v<T, SyntaxToken>) out << '"' << t.text() << '"';
          else if constexpr (std::is_same_v<T, OpenToken>) out << (t.style == GroupBreakStyle::consistent ? "open(c)" : "open");
          else if constexpr (std::is_same_v<T, CloseToken>) out << "close";
          else if constexpr (std::is_same_v<T, BreakToken>)
            out << "break(" << kinds[static_cast<int>(t.kind.kind)] << ',' << t.size << ',' << newlines(t.newlines) << ')';
          else if constexpr (std::is_same_v<T, SpaceToken>) out << "space(" << t.size << (t.flexible ? ",f)" : ")");
          else if constexpr (std::is_same_v<T, CommentToken>) {
            out << "comment(";
            // A comment with several lines, such as a merged run of line comments, prints them
            // joined by |, as in comment( a| b).
            for (std::size_t i = 0; i < t.comment->text.size(); ++i) out << (i ? "|" : "") << t.comment->text[i];
            out << (t.wasEndOfLine ? ",eol)" : ")");
          } else if constexpr (std::is_same_v<T, VerbatimRecordToken>) {
            out << "verbatim(";
            for (std::size_t i = 0; i < t.verbatim->lines.size(); ++i) out << (i ? "|" : "") << t.verbatim->lines[i];
            out << ')';
          } else if constexpr (std::is_same_v<T, EnableFormattingToken>) {
            out << "enable(" << (t.position == EnableFormattingToken::sourceEnd ? "-" : std::to_string(t.position)) << ')';
          } else if constexpr (std::is_same_v<T, DisableFormattingToken>) {
            out << "disable(" << t.position << ')';
          } else {
            out << "other";
          }
        },
        token);
  }
  // Drops the leading space written before the first token; a stream with no tokens leaves an
  // empty string, on which substr(1) throws std::out_of_range.
  return out.str().substr(1);
}

// The same standard operator table is used for folding and for buildStream; by default the layout
// configuration and a selection of the whole source apply.
std::string streamOf(std::string_view source, const Configuration& configuration = layoutConfiguration(),
                     const Selection& selection = Selection::infinite()) {
  syntax::Tree tree = syntax::parse(source);
  syntax::foldOperators(tree, syntax::OperatorTable::standard());
  return describe(TokenStreamCreator::buildStream(tree, tree.root(), configuration, selection,
                                                  syntax::OperatorTable::standard()));
}

// In these cases every stream ends with an elective reset break, an empty syntax token and a
// one-newline soft break. All four newlines between x and y give soft4d, while the blank lines
// after y are dropped.
TEST(TokenStreamCore, CommentsAndNewlines) {
  struct Case {
    const char* name;
    const char* source;
    const char* stream;
  };
  const Case cases[] = {
      {"consecutive line comments join; a doc line stays apart", "// a\n// b\n/// c\nx\n",
       "open comment( a| b) break(same,0,soft1d) comment( c) break(same,0,soft1d) \"x\" close "
       "break(reset,0,elective) \"\" break(same,1,soft1)"},
      {"an end-of-line comment keeps its line", "x // note\ny\n",
       "open \"x\" close space(2,f) comment( note,eol) break(reset,0,soft1d) open \"y\" close "
       "break(reset,0,elective) \"\" break(same,1,soft1)"},
      {"blank lines are carried in full; trailing ones are not", "x\n\n\n\ny\n\n\n",
       "open \"x\" close break(reset,0,soft4d) open \"y\" close break(reset,0,elective) \"\" break(same,1,soft1)"},
      {"a byte-order mark is kept and forces no newline", "\xEF\xBB\xBFx\n",
       "open verbatim(\xEF\xBB\xBF) \"x\" close break(reset,0,elective) \"\" break(same,1,soft1)"},
  };
  for (const auto& c : cases) EXPECT_EQ(streamOf(c.source), c.stream) << c.name;
}

// The ignored line becomes one verbatim record between soft breaks, its spacing and end-of-line
// comment untouched.
TEST(TokenStreamCore, IgnoreDirectives) {
  // Only the exact directive makes the printer keep the text; a rule list does not.
  EXPECT_EQ(streamOf("// tresslo-ignore\nlet   a=1 // kept\nb\n"),
            "comment( tresslo-ignore) break(same,0,soft1d) verbatim(let   a=1 // kept) break(same,0,soft1d) "
            "open \"b\" close break(reset,0,elective) \"\" break(same,1,soft1)");
  // With a rule list after the directive, let still appears as its own syntax token, so the line
  // was laid out.
  EXPECT_NE(streamOf("// tresslo-ignore: OrderedImports\nlet   a=1\n").find("\"let\""), std::string::npos);
  // The file directive turns the whole file, comment included, into one verbatim record; its last,
  // empty piece follows the final newline.
  EXPECT_EQ(streamOf("/* tresslo-ignore-file */\nlet   a=1\n"), "verbatim(/* tresslo-ignore-file */|let   a=1|)");
}

// Offsets 2 to 3 cover only b: the stream starts disabled at 0, enables at 2 just before b,
// disables at 3 right after it, and re-enables to the source end as its last token.
TEST(TokenStreamCore, SelectionMarkersFrameTheStream) {
  const std::string source = "a\nb\nc\n";
  EXPECT_EQ(streamOf(source, layoutConfiguration(), Selection::fromOffsetRanges({{2, 3}})),
            "disable(0) open \"a\" close break(reset,0,soft1d) open enable(2) \"b\" disable(3) close "
            "break(reset,0,soft1d) open \"c\" close break(reset,0,elective) \"\" break(same,1,soft1) enable(-)");
}

TEST(TokenStreamCore, IndentBlankLinesKeepsAWhitespaceOnlyLine) {
  Configuration configuration = layoutConfiguration();
  // With existing line breaks not respected, the break between x and y loses its d flag, soft1d
  // becoming soft1.
  configuration.respectsExistingLineBreaks = false;
  EXPECT_EQ(streamOf("x\ny\n", configuration),
            "open \"x\" close break(reset,0,soft1) open \"y\" close break(reset,0,elective) \"\" break(same,1,soft1)");
  configuration.indentBlankLines = true;
  EXPECT_NE(streamOf("{\n  x\n  \n}\n", configuration).find("soft"), std::string::npos);
}

TEST(LayoutTokenWriter, EmitMergesWhatThePrinterReadsAsOne) {
  using namespace shorthand;
  // A plain soft line break placed between comments, so the writer can drop it when it joins them.
  const Token lineEnd = lineBreak(BreakKind::same(), 0, NewlineBehavior::soft());
  struct Case {
    const char* name;
    std::vector<Token> emitted;
    const char* stream;
  };
  const Case cases[] = {
      {"a flexible space widens into its neighbour", {space(1), space(2, true)}, "space(2,f)"},
      {"fixed spaces stay apart", {space(1), space(1)}, "space(1) space(1)"},
      {"line comments one to a line join, the break between them dropped",
       {comment(Comment::Kind::line, "// a", false), lineEnd, comment(Comment::Kind::line, "// b", false), lineEnd,
        comment(Comment::Kind::line, "// c", false)},
       "comment( a| b| c)"},
      {"an end-of-line comment starts no run",
       {comment(Comment::Kind::line, "// a", true), lineEnd, comment(Comment::Kind::line, "// b", false)},
       "comment( a,eol) break(same,0,soft1) comment( b)"},
      {"a doc line does not join a plain line",
       {comment(Comment::Kind::line, "// a", false), lineEnd, comment(Comment::Kind::docLine, "/// b", false)},
       "comment( a) break(same,0,soft1) comment( b)"},
  };
  const Configuration configuration = layoutConfiguration();
  const Selection everything = Selection::infinite();
  for (const auto& c : cases) {
    // A new writer for each case, so nothing merged in one case carries over to the next.
    LayoutTokenWriter writer(configuration, everything, "", 0);
    for (const Token& token : c.emitted) writer.emit(token);
    EXPECT_EQ(describe(writer.finish()), c.stream) << c.name;
  }
}

}  // namespace
}  // namespace tresslo
