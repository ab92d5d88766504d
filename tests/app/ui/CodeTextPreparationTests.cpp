/*
 * Checks prepareCode, which turns source text into display text and colour spans. With invisibles
 * on, spaces, tabs and line ends become visible glyphs. Leading and trailing blank text is
 * trimmed. Ranges of the result are tagged with palette colours. colorAt reads those spans the way
 * the view applies them, so a later span overrides an earlier one.
 */
#include "ui/CodeTextPreparation.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace vexlo {
namespace {

using NamedColor = AppearancePalette::NamedColor;

// The colour the last span covering `position` gives it, as the view applies spans in order.
NamedColor colorAt(const PreparedCode& prepared, qsizetype position) {
  // accent is the result for a position no span covers, so a test expecting a code colour fails if
  // the spans leave a gap.
  NamedColor color = NamedColor::accent;
  // A span covers the half-open range from start to start + length; start 4 and length 3 cover
  // positions 4, 5 and 6.
  for (const PreparedCode::Span& span : prepared.spans)
    if (position >= span.start && position < span.start + span.length) color = span.color;
  return color;
}

TEST(CodeTextPreparation, InvisiblesAreDrawnAndTheEndsTrimmed) {
  struct Case {
    QString source;
    bool showInvisibles;
    QString text;
  };
  // With invisibles on, spaces become ·, the final newline becomes ¬ and a tab gains » before it
  // while \r stays. With invisibles off, the final newline is trimmed, and whitespace-only source
  // prepares to empty text.
  const Case cases[] = {
      {u"let a = 1\n"_s, true, u"let·a·=·1¬"_s},
      {u"let a = 1\n"_s, false, u"let a = 1"_s},
      {u"\tx\r\n"_s, true, u"»\tx\r¬"_s},
      {u"  \n\n"_s, false, QString()},
  };
  for (const Case& check : cases) {
    // Streams the source so a failing case names itself.
    EXPECT_EQ(prepareCode(check.source, check.showInvisibles).text, check.text) << check.source.toStdString();
  }
}

TEST(CodeTextPreparation, CommentsAndGlyphsTakeTheirColours) {
  const PreparedCode prepared = prepareCode(u"let a = 1 // one\n/* two\nthree */ b"_s, true);
  const QString& text = prepared.text;
  EXPECT_EQ(colorAt(prepared, text.indexOf(u"let"_s)), NamedColor::codeText);
  EXPECT_EQ(colorAt(prepared, text.indexOf(u"one"_s)), NamedColor::codeComments);
  // The comment spans a line break, so text on its second line must still carry the comment
  // colour.
  EXPECT_EQ(colorAt(prepared, text.indexOf(u"three"_s)), NamedColor::codeComments)
      << "a block comment is one piece";
  EXPECT_EQ(colorAt(prepared, text.indexOf(u'b', text.indexOf(u"*/"_s))), NamedColor::codeText);
  // The first · after // is the drawn space between // and one, which lies inside the line
  // comment.
  EXPECT_EQ(colorAt(prepared, text.indexOf(u'·', text.indexOf(u"//"_s))), NamedColor::codeGlyphs)
      << "glyphs inside comments take the glyph colour";
}

TEST(CodeTextPreparation, CommentColouringKnowsNoStringLiterals) {
  const PreparedCode prepared = prepareCode(u"let url = \"http://x\"\nlet y = 2"_s, false);
  // The // inside the quoted URL starts a line comment, so the rest of that line, including x",
  // takes the comment colour.
  EXPECT_EQ(colorAt(prepared, prepared.text.indexOf(u"x\""_s)), NamedColor::codeComments);
  // The line comment ends at the line break, so y on the next line is plain text again.
  EXPECT_EQ(colorAt(prepared, prepared.text.indexOf(u"y"_s)), NamedColor::codeText);
}

}  // namespace
}  // namespace vexlo
