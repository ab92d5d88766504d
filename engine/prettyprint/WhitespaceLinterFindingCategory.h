/*
 * Lists the kinds of whitespace findings and maps each one to a named finding category through a
 * static table indexed by the enumerator's value.
 */
#pragma once

#include <cstddef>

#include "prettyprint/NamedFindingCategory.h"

namespace tresslo {

// Findings of the whitespace linter.
enum class WhitespaceFindingCategory {
  trailingWhitespace,
  indentation,
  spacing,
  spacingCharacter,
  removeLine,
  addLines,
  lineLength
};

// The function-local table is built on first call and returned by reference.
inline const FindingCategorizing& findingCategory(WhitespaceFindingCategory category) {
  static const NamedFindingCategory categories[] = {NamedFindingCategory("TrailingWhitespace"),
                                                    NamedFindingCategory("Indentation"),
                                                    NamedFindingCategory("Spacing"),
                                                    NamedFindingCategory("SpacingCharacter"),
                                                    NamedFindingCategory("RemoveLine"),
                                                    NamedFindingCategory("AddLines"),
                                                    NamedFindingCategory("LineLength")};
  // Each enumerator's position selects its entry, so the table must follow the enumerators' order.
  return categories[static_cast<std::size_t>(category)];
}

}  // namespace tresslo
