#pragma once

#include <string_view>

#include "prettyprint/ExpressionLayout.h"
#include "prettyprint/LayoutFamily.h"

namespace tresslo {

// String literals: their delimiters, segments and interpolations.
class StringLiteralLayout : LayoutFamily {
 public:
  StringLiteralLayout(LayoutContext& context, ExpressionLayout& expressions)
      : LayoutFamily(context), expressions_(expressions) {}

  Action visit(syntax::StringLiteralExpr node);
  Action visit(syntax::StringSegment node);
  Action visit(syntax::ExpressionSegment node);

 private:
  void emitStringWords(std::string_view text, BreakKind kind, bool breaksAfterLastWhitespace);
  // Prints a string segment: its lines, re-indented, or its words with escaped breaks when strings reflow.
  void emitSegmentText(syntax::StringSegment node);

  ExpressionLayout& expressions_;
};

}  // namespace tresslo
