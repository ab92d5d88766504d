/*
 * Builds indentation text by appending, in order, each unit's count of tabs or spaces; a negative
 * count adds nothing.
 */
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

}  // namespace tresslo
