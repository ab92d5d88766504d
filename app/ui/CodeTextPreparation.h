#pragma once

#include "ui/AppearancePalette.h"

#include <QList>
#include <QString>

namespace vexlo {

// The text of a code view and the ranges to colour, later ranges drawn over earlier ones.
struct PreparedCode {
  struct Span {
    qsizetype start = 0;
    qsizetype length = 0;
    AppearancePalette::NamedColor color = AppearancePalette::NamedColor::codeText;

    friend bool operator==(const Span&, const Span&) = default;
  };

  QString text;
  QList<Span> spans;
};

// Draws invisibles as glyphs when asked, trims the ends, and colours the whole text, then the comments, then
// the glyphs. The colouring knows no Swift: a "//" inside a string literal starts a comment.
PreparedCode prepareCode(const QString& source, bool showInvisibles);

}  // namespace vexlo
