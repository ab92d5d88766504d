/*
 * Maps each printer finding category to a named category object by enumerator index, so table
 * order must match enum order.
 */
#pragma once

#include <cstddef>

#include "prettyprint/NamedFindingCategory.h"

namespace tresslo {

// Findings of the printer.
enum class PrettyPrintFindingCategory { endOfLineComment, trailingComma };

inline const FindingCategorizing& findingCategory(PrettyPrintFindingCategory category) {
  // A function-local static, built on first call; the returned references stay valid afterwards.
  static const NamedFindingCategory categories[] = {NamedFindingCategory("EndOfLineComment"),
                                                    NamedFindingCategory("TrailingComma")};
  return categories[static_cast<std::size_t>(category)];
}

}  // namespace tresslo
