#pragma once

#include <cstdint>

#include "prettyprint/Token.h"

// Short constructors for the layout tokens that construct handlers queue, so a handler reads like the list of
// tokens it places.
namespace tresslo::layout {

inline Token open(GroupBreakStyle style = GroupBreakStyle::inconsistent) { return OpenToken{style}; }
inline Token close() { return CloseToken{}; }
inline Token lineBreak(BreakKind kind = BreakKind::continue_(), std::int32_t size = 1,
                       NewlineBehavior newlines = NewlineBehavior::elective()) {
  return BreakToken{kind, size, newlines};
}
inline Token lineBreak(BreakKind kind, NewlineBehavior newlines) { return BreakToken{kind, 1, newlines}; }
inline Token space(std::int32_t size = 1, bool flexible = false) { return SpaceToken{size, flexible}; }

}  // namespace tresslo::layout
