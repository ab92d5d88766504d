#pragma once

#include <memory>
#include <string_view>

#include "prettyprint/LayoutTokenShorthand.h"
#include "prettyprint/TextWidth.h"
#include "prettyprint/Token.h"

// Compact builders for hand-written token streams: the creator's own shorthand plus the tokens only the creator's
// core emits.
namespace tresslo::shorthand {

using layout::close;
using layout::lineBreak;
using layout::open;
using layout::space;

constexpr GroupBreakStyle consistent = GroupBreakStyle::consistent;
constexpr GroupBreakStyle inconsistent = GroupBreakStyle::inconsistent;

inline Token text(std::string_view text) { return SyntaxToken{text}; }
// The records of hand-written comments and verbatim text, kept for the whole test run.
inline TokenStream& handWrittenRecords() {
  static TokenStream records;
  return records;
}
// `text` must outlive the test run, as a literal does.
inline Token comment(Comment::Kind kind, std::string_view text, bool wasEndOfLine,
                     std::optional<Indent> leadingIndent = std::nullopt) {
  TextWidth width;
  return handWrittenRecords().addComment(Comment(kind, leadingIndent, text, width), wasEndOfLine);
}
inline Token verbatim(std::string_view text, Verbatim::IndentingBehavior behavior) {
  return handWrittenRecords().addVerbatim(std::make_shared<const Verbatim>(text, behavior));
}
inline Token disableBreaking(bool allowDiscretionary = false) {
  return PrinterControlToken{PrinterControlKind::disableBreaking(allowDiscretionary)};
}
inline Token enableBreaking() { return PrinterControlToken{PrinterControlKind::enableBreaking()}; }
inline Token commaRegionStart() { return CommaDelimitedRegionStartToken{}; }
inline Token commaRegionEnd(bool isCollection, bool hasTrailingComma, bool isSingleElement) {
  return CommaDelimitedRegionEndToken{isCollection, hasTrailingComma, isSingleElement};
}
inline Token contextualStart() { return ContextualBreakingStartToken{}; }
inline Token contextualEnd() { return ContextualBreakingEndToken{}; }
inline Token enableFormatting(std::size_t position = EnableFormattingToken::sourceEnd) {
  return EnableFormattingToken{position};
}
inline Token disableFormatting(std::size_t position) { return DisableFormattingToken{position}; }

}  // namespace tresslo::shorthand
