/*
 * Turns source text into the text and colour spans a code view draws. It optionally marks
 * invisibles with glyphs, trims the ends, adds one span over everything, then adds regex spans for
 * comments and for the glyphs.
 */
#include "ui/CodeTextPreparation.h"

#include <QRegularExpression>

using namespace Qt::StringLiterals;

namespace vexlo {

namespace {

void colorMatches(PreparedCode& prepared, const QRegularExpression& expression,
                  AppearancePalette::NamedColor color) {
  if (!expression.isValid()) return;
  for (const QRegularExpressionMatch& match : expression.globalMatch(prepared.text))
    prepared.spans.append({match.capturedStart(), match.capturedLength(), color});
}

}  // namespace

PreparedCode prepareCode(const QString& source, bool showInvisibles) {
  // Line comments run to the newline; block comments match lazily up to the first closing mark, so
  // an unclosed block comment gets no span.
  static const QRegularExpression comments(u"//[^\\n]*|/\\*[\\s\\S]*?\\*/"_s);
  static const QRegularExpression glyphs(u"·|»|¬"_s);

  PreparedCode prepared;
  prepared.text = source;
  if (showInvisibles) {
    // Each space becomes a middle dot, while tabs and newlines keep their own character after a
    // marker glyph, so line layout is unchanged.
    prepared.text.replace(u' ', u'·');
    prepared.text.replace(u"\t"_s, u"»\t"_s);
    prepared.text.replace(u"\n"_s, u"¬\n"_s);
  }
  // Trimming comes after marking, so a leading space is already a dot and stays. " a\n" becomes
  // "·a¬\n" and then "·a¬". Spans are found on this trimmed text, so their offsets match it.
  prepared.text = prepared.text.trimmed();
  prepared.spans.append({0, prepared.text.size(), AppearancePalette::NamedColor::codeText});
  colorMatches(prepared, comments, AppearancePalette::NamedColor::codeComments);
  colorMatches(prepared, glyphs, AppearancePalette::NamedColor::codeGlyphs);
  return prepared;
}

}  // namespace vexlo
