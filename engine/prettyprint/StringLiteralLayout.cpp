// Layout of string literals. A multi-line literal's line breaks become hard breaks, so its lines take the
// printer's indentation: the indentation the source shares with the closing delimiter is left out of each
// line, and the newline after the opening delimiter and the one before the closing delimiter are the breaks
// queued at the delimiters. Reflowable text is split into words joined by escaped breaks.

#include "prettyprint/StringLiteralLayout.h"
#include "prettyprint/LayoutTokenShorthand.h"
#include "syntax/Unicode.h"

namespace tresslo {

using syntax::ExpressionSegment;
using syntax::Node;
using syntax::StringLiteralExpr;
using syntax::StringSegment;
using syntax::TokenKind;
using syntax::viewOf;

namespace {

bool endsWithNewline(std::string_view text) { return !text.empty() && text.back() == '\n'; }

std::string_view withoutNewline(std::string_view text) {
  if (endsWithNewline(text)) text.remove_suffix(1);
  if (!text.empty() && text.back() == '\r') text.remove_suffix(1);
  return text;
}

bool isHorizontalSpace(std::string_view text) {
  return text.find_first_not_of(" \t") == std::string_view::npos;
}

std::string_view segmentText(Node* segment) {
  auto string = viewOf<StringSegment>(segment);
  return string ? string.content()->tokenText() : std::string_view();
}

// The shape of a multi-line literal as the lexer splits it: the first segment is the newline after the
// opening delimiter; a last segment of spaces or tabs on its own line is the closing delimiter's indentation.
struct MultilineStringShape {
  bool wellFormed = false;
  std::string_view closingIndentation;
  bool hasClosingIndentationSegment = false;
  bool hasContent = false;
};

MultilineStringShape shapeOf(StringLiteralExpr literal) {
  MultilineStringShape shape;
  auto segments = literal.segments();
  if (segments.empty() || literal.closingQuote()->isMissing() ||
      withoutNewline(segmentText(segments[0])) != "" || !endsWithNewline(segmentText(segments[0])))
    return shape;
  shape.wellFormed = true;
  std::uint32_t contentEnd = segments.size();
  std::string_view last = segmentText(segments.last());
  if (segments.size() >= 2 && StringSegment::matches(segments.last()) && isHorizontalSpace(last) &&
      endsWithNewline(segmentText(segments[segments.size() - 2]))) {
    shape.closingIndentation = last;
    shape.hasClosingIndentationSegment = true;
    --contentEnd;
  }
  shape.hasContent = contentEnd > 1;
  return shape;
}

bool isMultiline(StringLiteralExpr literal) {
  return literal.openingQuote()->tokenKind() == TokenKind::multilineStringQuote;
}

bool isWhitespace(char32_t c) {
  return (c >= 0x09 && c <= 0x0D) || c == 0x20 || c == 0x85 || c == 0xA0 || c == 0x1680 ||
         (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F ||
         c == 0x3000;
}

// An odd run of backslashes at the end escapes the newline; an even run is escaped backslashes.
bool endsWithLineContinuation(std::string_view line) {
  std::size_t backslashes = 0;
  while (backslashes < line.size() && line[line.size() - 1 - backslashes] == '\\') ++backslashes;
  return backslashes % 2 == 1;
}

}  // namespace

syntax::VisitAction StringLiteralLayout::visit(StringLiteralExpr node) {
  if (!isMultiline(node)) return visitChildren;
  if (writer_.isIgnored(node)) {
    writer_.emitIgnoredNode(node);
    return skipChildren;
  }
  MultilineStringShape shape = shapeOf(node);
  if (!shape.wellFormed) return visitChildren;
  BreakKind kind = expressions_.multilineStringBreakKind(node);
  writer_.queueAfter(node.openingQuote(), {layout::lineBreak(kind, 0, NewlineBehavior::hard())});
  if (shape.hasContent)
    writer_.queueBefore(node.closingQuote(), {layout::lineBreak(kind, NewlineBehavior::hard())});
  return visitChildren;
}

syntax::VisitAction StringLiteralLayout::visit(StringSegment node) {
  syntax::Token* content = node.content();
  writer_.emitQueuedBefore(content);
  emitSegmentText(node);
  // Groups that enclosing constructs anchored on the segment (in incomplete literals) must still close.
  writer_.emitQueuedAfter(content, LayoutTokenWriter::EndOfLineComment::leftOut);
  return skipChildren;
}

void StringLiteralLayout::emitSegmentText(StringSegment node) {
  syntax::Token* content = node.content();
  std::string_view text = content->tokenText();
  writer_.enterSelectionIfNeeded(content->textPosition(), content->textEndPosition());
  auto literal = viewOf<StringLiteralExpr>(node->parent()->parent());
  MultilineStringShape shape = literal && isMultiline(literal) ? shapeOf(literal) : MultilineStringShape{};
  if (!shape.wellFormed) {
    if (!text.empty()) writer_.emit(SyntaxToken{text});
    writer_.leaveSelectionIfNeeded(content->textEndPosition());
    return;
  }

  auto segments = literal.segments();
  std::uint32_t index = node->indexInParent();
  bool isOpeningNewline = index == 0;
  bool isClosingIndentation = shape.hasClosingIndentationSegment && index + 1 == segments.size();
  if (!isOpeningNewline && !isClosingIndentation) {
    BreakKind kind = expressions_.multilineStringBreakKind(literal);
    if (endsWithNewline(segmentText(segments[index - 1]))) {
      // The line's indentation comes from the printer; only what goes beyond the delimiter's is kept.
      if (text.starts_with(shape.closingIndentation)) {
        text.remove_prefix(shape.closingIndentation.size());
      } else if (isHorizontalSpace(withoutNewline(text))) {
        text.remove_prefix(withoutNewline(text).size());
      }
    }
    bool endsLine = endsWithNewline(text);
    // The newline before the closing delimiter is the break queued there.
    bool endsLastLine = endsLine && (index + 1 == segments.size() ||
                                     (shape.hasClosingIndentationSegment && index + 2 == segments.size()));
    std::string_view line = withoutNewline(text);
    bool reflowable = !literal.openingPounds() &&
                      config_.reflowMultilineStringLiterals != MultilineStringReflowBehavior::never;
    if (reflowable && endsLine && endsWithLineContinuation(line)) {
      std::string_view backslash = line.substr(line.size() - 1);
      // Reflowing everything joins continued lines; the printer breaks them again where they overflow.
      bool joinsNextLine = config_.reflowMultilineStringLiterals == MultilineStringReflowBehavior::always;
      emitStringWords(line.substr(0, line.size() - 1), kind, joinsNextLine);
      if (joinsNextLine) {
        writer_.leaveSelectionIfNeeded(content->textEndPosition());
        return;
      }
      writer_.emit(SyntaxToken{backslash});
    } else if (reflowable) {
      emitStringWords(line, kind, !endsLine);
    } else if (!line.empty()) {
      writer_.emit(SyntaxToken{line});
    }
    if (endsLine && !endsLastLine) writer_.emit(layout::lineBreak(kind, NewlineBehavior::hard()));
  }
  writer_.leaveSelectionIfNeeded(content->textEndPosition());
}

// Whitespace at the end of a line that goes on with a line break of its own gets no escaped break: breaking
// there would only add a line holding nothing but the continuation.
void StringLiteralLayout::emitStringWords(std::string_view text, BreakKind kind,
                                          bool breaksAfterLastWhitespace) {
  std::size_t runStart = 0;
  bool inWhitespace = false;
  auto finishRun = [&](std::size_t end) {
    if (end == runStart) return;
    writer_.emit(SyntaxToken{text.substr(runStart, end - runStart)});
    if (inWhitespace && (end < text.size() || breaksAfterLastWhitespace))
      writer_.emit(layout::lineBreak(kind, 0, NewlineBehavior::escaped()));
    runStart = end;
  };
  for (std::size_t position = 0; position < text.size();) {
    syntax::CodePoint codePoint = syntax::decodeUtf8(text, position);
    std::size_t length = codePoint.length == 0 ? 1 : codePoint.length;
    bool whitespace = codePoint.length != 0 && isWhitespace(codePoint.value);
    if (whitespace != inWhitespace) {
      finishRun(position);
      inWhitespace = whitespace;
    }
    position += length;
  }
  finishRun(text.size());
}

// An interpolation is printed as written: its text never breaks.
syntax::VisitAction StringLiteralLayout::visit(ExpressionSegment node) {
  syntax::Token* first = node->firstPresentToken();
  syntax::Token* last = node->lastPresentToken();
  if (!first) return skipChildren;
  writer_.emitQueuedBefore(first);
  writer_.enterSelectionIfNeeded(first->textPosition(), last->textEndPosition());
  for (syntax::Token* token = first;; token = token->nextToken(true)) {
    writer_.emit(SyntaxToken{token == first ? token->tokenText() : token->fullText()});
    if (token == last) break;
  }
  writer_.leaveSelectionIfNeeded(last->textEndPosition());
  writer_.emitQueuedAfter(last);
  return skipChildren;
}

}  // namespace tresslo
