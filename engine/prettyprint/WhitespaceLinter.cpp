/*
 * Compares the user's text with the formatted text one whitespace run at a time, relying on both
 * holding the same non-whitespace bytes. lint pairs each user run with the run at the matching
 * place in the formatted text. compare checks line length first, then reports spacing, tab use,
 * removed or added line breaks, trailing whitespace and indentation. Findings go to the context's
 * emitter at offsets into the user text.
 */
#include "prettyprint/WhitespaceLinter.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "core/InternalError.h"

namespace tresslo {
namespace {

bool isWhitespace(char byte) { return byte == ' ' || (byte >= '\t' && byte <= '\r'); }

// With no line feed, rfind gives npos and npos + 1 wraps to 0, so the whole run is its last piece.
std::string_view lastPiece(std::string_view run) { return run.substr(run.rfind('\n') + 1); }

// Offset of the line that starts with the last piece of the run at `runStart`.
std::size_t lastPieceStart(std::size_t runStart, std::string_view run) {
  return runStart + run.size() - lastPiece(run).size();
}

std::size_t lineWidth(std::string_view text, std::size_t lineStart) {
  return std::min(text.find('\n', lineStart), text.size()) - lineStart;
}

std::string counted(std::size_t count, const char* singular, const char* plural) {
  return std::to_string(count) + " " + (count == 1 ? singular : plural);
}

std::string describe(const Indent& indent) {
  return indent.kind == Indent::Kind::tabs
             ? counted(static_cast<std::size_t>(indent.count), "tab", "tabs")
             : counted(static_cast<std::size_t>(indent.count), "space", "spaces");
}

// The shape of leading whitespace: stretches of equal bytes, tabs as tabs and any other byte as spaces. No
// stretch is no indentation; one is homogeneous.
struct WhitespaceIndentation {
  // Each stretch runs until the byte changes. `\t\t  ` gives two tabs then two spaces, while a
  // space next to a form feed gives two one-space stretches and is therefore not homogeneous.
  static WhitespaceIndentation of(std::string_view piece) {
    WhitespaceIndentation indentation;
    for (std::size_t start = 0; start < piece.size();) {
      std::size_t end = piece.find_first_not_of(piece[start], start);
      if (end == std::string_view::npos) end = piece.size();
      auto count = static_cast<std::int64_t>(end - start);
      indentation.stretches.push_back(piece[start] == '\t' ? Indent::tabs(count) : Indent::spaces(count));
      start = end;
    }
    return indentation;
  }

  bool isNone() const { return stretches.empty(); }
  bool isHomogeneous(Indent::Kind kind) const {
    return stretches.size() == 1 && stretches.front().kind == kind;
  }

  std::string description() const {
    if (isNone()) return "no indentation";
    std::string text;
    for (const Indent& stretch : stretches) {
      if (!text.empty()) text += ", ";
      text += describe(stretch);
    }
    return text;
  }

  std::vector<Indent> stretches;
};

}  // namespace

WhitespaceLinter::WhitespaceLinter(std::string_view userText, std::string_view formattedText,
                                   const Context& context)
    : userText_(userText), formattedText_(formattedText), context_(context) {}

// Trace for user `a  b` and formatted `a b`. Both runs at 0 are empty. The user run at 1 is two
// spaces and the formatted run at 1 is one space, reported as remove 1 space. Then the user run at
// 4 and the formatted run at 3 are empty, and the user run ends the text.
void WhitespaceLinter::lint() {
  std::size_t user = 0;
  std::size_t formatted = 0;
  for (;;) {
    // A formatted offset past the end means the formatted text ran out while user text remained,
    // against the shared-bytes invariant.
    if (formatted > formattedText_.size()) internalError("Formatted text ended before the source text.");
    Run userRun = whitespaceRun(userText_, user);
    Run formattedRun = whitespaceRun(formattedText_, formatted);
    compare(userRun, formattedRun);
    std::size_t userEnd = userRun.start + userRun.text.size();
    if (userEnd == userText_.size()) return;
    // Step over the non-whitespace byte after each run; the two are the same byte.
    user = userEnd + 1;
    formatted = formattedRun.start + formattedRun.text.size() + 1;
  }
}

WhitespaceLinter::Run WhitespaceLinter::whitespaceRun(std::string_view text, std::size_t start) {
  std::size_t end = start;
  std::size_t newlines = 0;
  for (; end < text.size() && isWhitespace(text[end]); ++end) newlines += text[end] == '\n';
  // A run with no line feed has one piece, so even an empty run counts as one.
  return {start, text.substr(start, end - start), newlines + 1};
}

void WhitespaceLinter::compare(const Run& user, const Run& formatted) {
  // This runs first for every pair because its result decides, further down, whether added line
  // breaks are reported.
  checkLineLength(user, formatted);
  if (user.text == formatted.text) return;

  if (user.pieceCount == 1 && formatted.pieceCount == 1) {
    // A run at offset 0 is the first line's indentation, not spacing between tokens.
    if (user.start == 0) {
      checkIndentation(user.text, formatted.text, 0);
    } else if (user.text.find('\t') != std::string_view::npos) {
      report(WhitespaceFindingCategory::spacingCharacter, "use spaces for spacing", user.start);
    } else if (user.text.size() != formatted.text.size()) {
      bool adds = formatted.text.size() > user.text.size();
      std::size_t difference =
          adds ? formatted.text.size() - user.text.size() : user.text.size() - formatted.text.size();
      report(WhitespaceFindingCategory::spacing,
             (adds ? "add " : "remove ") + counted(difference, "space", "spaces"), user.start);
    }
    return;
  }

  // Lines the user has in excess go first; the others pair with the formatter's lines in order.
  std::size_t excess = user.pieceCount > formatted.pieceCount ? user.pieceCount - formatted.pieceCount : 0;
  std::size_t offset = user.start;
  std::size_t userPieceStart = 0;
  std::size_t formattedPieceStart = 0;
  // Walks every user piece but the last, each of which ends a line. For a user run of two spaces,
  // three line feeds and four spaces (4 pieces) against a formatted line feed and two spaces (2
  // pieces), the first two pieces report remove line break and the third matches the formatted
  // empty piece. The last pieces then give unindent by 2 spaces.
  for (std::size_t piece = 0; piece + 1 < user.pieceCount; ++piece) {
    std::size_t userPieceEnd = user.text.find('\n', userPieceStart);
    std::string_view userPiece = user.text.substr(userPieceStart, userPieceEnd - userPieceStart);
    if (piece < excess) {
      report(WhitespaceFindingCategory::removeLine, "remove line break", offset);
    } else {
      std::size_t formattedPieceEnd = formatted.text.find('\n', formattedPieceStart);
      std::string_view formattedPiece =
          formatted.text.substr(formattedPieceStart, formattedPieceEnd - formattedPieceStart);
      formattedPieceStart = formattedPieceEnd + 1;
      if (userPiece != formattedPiece)
        report(WhitespaceFindingCategory::trailingWhitespace, "remove trailing whitespace", offset);
    }
    offset += userPiece.size() + 1;
    userPieceStart = userPieceEnd + 1;
  }

  // When only the formatter breaks the line, indentation is not compared; the added breaks are
  // reported instead.
  if (user.pieceCount > 1 && formatted.pieceCount > 1)
    checkIndentation(lastPiece(user.text), lastPiece(formatted.text), offset);

  if (formatted.pieceCount > user.pieceCount && !isLineTooLong_)
    report(WhitespaceFindingCategory::addLines,
           "add " + counted(formatted.pieceCount - user.pieceCount, "line break", "line breaks"), user.start);
}

void WhitespaceLinter::checkLineLength(const Run& user, const Run& formatted) {
  // Only runs that begin a line are checked: those that break in both texts, or the run at the
  // start of the text.
  bool startsLine = (user.pieceCount > 1 && formatted.pieceCount > 1) ||
                    (user.start == 0 && user.pieceCount == 1 && formatted.pieceCount == 1);
  // Runs that start no line leave isLineTooLong_ as the last line-starting run set it.
  if (!startsLine) return;

  auto lineLength = context_.configuration.lineLength;
  std::size_t userLineStart = lastPieceStart(user.start, user.text);
  // A line that formatting cannot shorten is not reported either.
  isLineTooLong_ = static_cast<std::int64_t>(lineWidth(userText_, userLineStart)) > lineLength &&
                   static_cast<std::int64_t>(lineWidth(
                       formattedText_, lastPieceStart(formatted.start, formatted.text))) <= lineLength;
  // With a limit of 100, a 120-wide user line is reported only if the matching formatted line is
  // at most 100 wide.
  if (isLineTooLong_) report(WhitespaceFindingCategory::lineLength, "line is too long", userLineStart);
}

void WhitespaceLinter::checkIndentation(std::string_view userIndentation,
                                        std::string_view formattedIndentation, std::size_t offset) {
  if (userIndentation == formattedIndentation) return;
  auto user = WhitespaceIndentation::of(userIndentation);
  auto formatted = WhitespaceIndentation::of(formattedIndentation);

  if (formatted.isNone()) {
    report(WhitespaceFindingCategory::indentation, "remove all leading whitespace", offset);
    return;
  }
  for (auto kind : {Indent::Kind::spaces, Indent::Kind::tabs}) {
    // Four spaces against two gives a difference of -2 and the message unindent by 2 spaces. A tab
    // against four spaces falls through to the replace message below.
    if (!user.isHomogeneous(kind) || !formatted.isHomogeneous(kind)) continue;
    std::int64_t difference = formatted.stretches.front().count - user.stretches.front().count;
    report(WhitespaceFindingCategory::indentation,
           std::string(difference > 0 ? "indent" : "unindent") + " by " +
               std::to_string(std::abs(difference)) + (kind == Indent::Kind::spaces ? " spaces" : " tabs"),
           offset);
    return;
  }
  report(WhitespaceFindingCategory::indentation, "replace leading whitespace with " + formatted.description(),
         offset);
}

void WhitespaceLinter::report(WhitespaceFindingCategory category, std::string message, std::size_t offset) {
  // Without a consumer nothing is built, not even the location.
  if (!context_.findingEmitter.hasConsumer()) return;
  context_.findingEmitter.report({std::move(message)}, findingCategory(category), context_.location(offset));
}

}  // namespace tresslo
