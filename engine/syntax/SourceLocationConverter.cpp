/*
 * Scans the source once at construction into a sorted table of line-start offsets; location then
 * finds an offset's line by binary search and derives the column from that line's start.
 */
#include "syntax/SourceLocationConverter.h"

#include <algorithm>

#include "syntax/Tree.h"

namespace tresslo::syntax {

SourceLocationConverter::SourceLocationConverter(std::string fileName, std::string_view source)
    : fileName_(std::move(fileName)), length_(static_cast<std::uint32_t>(source.size())) {
  lineStarts_.push_back(0);
  // In text without carriage returns, line feeds alone end lines and memchr finds them; other text is read
  // byte by byte.
  if (source.find('\r') != std::string_view::npos) {
    for (std::uint32_t i = 0; i < source.size(); ++i) {
      // `\r\n` breaks once, at the `\n`; a lone `\r` breaks too. For "a\r\nb" the starts are {0,
      // 3}.
      if (source[i] == '\n' || (source[i] == '\r' && !(i + 1 < source.size() && source[i + 1] == '\n'))) {
        lineStarts_.push_back(i + 1);
      }
    }
    return;
  }
  for (std::size_t i = source.find('\n'); i != std::string_view::npos; i = source.find('\n', i + 1))
    lineStarts_.push_back(static_cast<std::uint32_t>(i + 1));
}

SourceLocationConverter::SourceLocationConverter(std::string fileName, const Tree& tree)
    : SourceLocationConverter(std::move(fileName), tree.source()) {}

SourceLocation SourceLocationConverter::location(std::uint32_t offset) const {
  offset = std::min(offset, length_);
  auto next = std::upper_bound(lineStarts_.begin(), lineStarts_.end(), offset);
  auto line = static_cast<std::uint32_t>(next - lineStarts_.begin());
  return SourceLocation{line, offset - *(next - 1) + 1, offset, fileName_};
}

}  // namespace tresslo::syntax
