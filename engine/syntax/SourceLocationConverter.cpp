#include "syntax/SourceLocationConverter.h"

#include <algorithm>
#include <utility>

namespace tresslo::syntax {

SourceLocationConverter::SourceLocationConverter(std::string fileName, std::string_view source)
    : fileName_(std::move(fileName)), length_(source.size()) {
  lineStarts_.push_back(0);
  for (std::size_t i = 0; i < source.size(); ++i) {
    if (source[i] == '\n') {
      lineStarts_.push_back(i + 1);
    } else if (source[i] == '\r') {
      if (i + 1 < source.size() && source[i + 1] == '\n') ++i;
      lineStarts_.push_back(i + 1);
    }
  }
}

SourceLocation SourceLocationConverter::location(std::size_t offset) const {
  offset = std::min(offset, length_);
  auto next = std::upper_bound(lineStarts_.begin(), lineStarts_.end(), offset);
  auto line = static_cast<int>(next - lineStarts_.begin());
  return {fileName_, line, static_cast<int>(offset - *(next - 1)) + 1};
}

}  // namespace tresslo::syntax
