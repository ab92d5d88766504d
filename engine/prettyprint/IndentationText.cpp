#include "prettyprint/IndentationText.h"

#include <algorithm>

namespace tresslo {

std::string indentationText(std::span<const Indent> indentation) {
  std::string text;
  for (const Indent& unit : indentation)
    text.append(static_cast<std::size_t>(std::max<std::int64_t>(unit.count, 0)),
                unit.kind == Indent::Kind::tabs ? '\t' : ' ');
  return text;
}

std::int64_t indentationWidth(std::span<const Indent> indentation, std::int64_t tabWidth) {
  std::int64_t width = 0;
  for (const Indent& unit : indentation) {
    std::int64_t count = std::max<std::int64_t>(unit.count, 0);
    width += unit.kind == Indent::Kind::tabs ? count * tabWidth : count;
  }
  return width;
}

}  // namespace tresslo
