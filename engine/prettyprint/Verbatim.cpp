/*
 * Prepares text for copying into the output. The constructor splits the text at line feeds and
 * drops one leading empty line. Unless indenting is none, it stores each line with its spaces
 * trimmed, plus how far its indentation exceeds that of the first non-empty line. render joins the
 * lines with line feeds, gives the printer's indentation to the lines the behavior selects, then
 * adds the stored spaces, and leaves empty lines blank.
 */
#include "prettyprint/Verbatim.h"

#include <algorithm>

#include "prettyprint/IndentationText.h"

namespace tresslo {
namespace {

// Always returns at least one piece: `a\n` gives `a` and an empty piece, and an empty text gives
// one empty piece.
std::vector<std::string_view> splitAtNewlines(std::string_view text) {
  std::vector<std::string_view> pieces;
  for (std::size_t start = 0;;) {
    std::size_t newline = text.find('\n', start);
    if (newline == std::string_view::npos) {
      pieces.push_back(text.substr(start));
      return pieces;
    }
    pieces.push_back(text.substr(start, newline - start));
    start = newline + 1;
  }
}

std::int64_t leadingSpaceCount(std::string_view line) {
  return static_cast<std::int64_t>(std::min(line.find_first_not_of(' '), line.size()));
}

// Only spaces are trimmed, from both ends, so a line of spaces alone becomes empty.
std::string_view trimmingSpaces(std::string_view line) {
  std::size_t start = line.find_first_not_of(' ');
  if (start == std::string_view::npos) return {};
  return line.substr(start, line.find_last_not_of(' ') - start + 1);
}

}  // namespace

Verbatim::Verbatim(std::string_view text, IndentingBehavior indentingBehavior)
    : indentingBehavior(indentingBehavior) {
  std::vector<std::string_view> pieces = splitAtNewlines(text);
  if (pieces.front().empty()) pieces.erase(pieces.begin());
  auto firstNonEmpty = std::find_if(pieces.begin(), pieces.end(), [](auto piece) { return !piece.empty(); });
  // Text made only of line feeds leaves no lines, so render returns an empty string.
  if (firstNonEmpty == pieces.end()) return;

  if (indentingBehavior == IndentingBehavior::none) {
    lines.assign(pieces.begin(), pieces.end());
    leadingWhitespaceCounts.assign(pieces.size(), 0);
    return;
  }
  // Counts are relative to the first non-empty line and clamped at zero: lines indented 4, 6 and 2
  // spaces get 0, 2 and 0.
  std::int64_t base = leadingSpaceCount(*firstNonEmpty);
  for (std::string_view piece : pieces) {
    leadingWhitespaceCounts.push_back(std::max<std::int64_t>(leadingSpaceCount(piece) - base, 0));
    lines.emplace_back(trimmingSpaces(piece));
  }
}

std::string Verbatim::render(std::span<const Indent> indentation) const {
  std::string rendered;
  std::string indentationOfLines = indentationText(indentation);
  for (std::size_t index = 0; index < lines.size(); ++index) {
    if (index > 0) rendered += '\n';
    if (lines[index].empty()) continue;
    bool indented = indentingBehavior == IndentingBehavior::allLines ||
                    (index == 0 && indentingBehavior == IndentingBehavior::firstLine);
    if (indented) rendered += indentationOfLines;
    rendered.append(static_cast<std::size_t>(leadingWhitespaceCounts[index]), ' ');
    rendered += lines[index];
  }
  return rendered;
}

}  // namespace tresslo
