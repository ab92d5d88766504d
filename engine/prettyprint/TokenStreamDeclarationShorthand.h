#pragma once

#include <cstdint>

#include "prettyprint/Token.h"

// The layout tokens the declaration handlers queue, named as the handlers think of them.
namespace tresslo::declarationLayout {

inline constexpr Token open = OpenToken{GroupBreakStyle::inconsistent};
inline constexpr Token openConsistent = OpenToken{GroupBreakStyle::consistent};
inline constexpr Token close = CloseToken{};
inline constexpr Token space = SpaceToken{1, false};

constexpr Token lineBreak(BreakKind kind = BreakKind::continue_(), std::int32_t size = 1,
                          NewlineBehavior newlines = NewlineBehavior::elective()) {
  return BreakToken{kind, size, newlines};
}
constexpr Token lineBreak(BreakKind kind, NewlineBehavior newlines) { return BreakToken{kind, 1, newlines}; }

inline constexpr Token continueBreak = lineBreak();
inline constexpr Token sameBreak = lineBreak(BreakKind::same());
// A continuation break that a user's newline in the source does not force.
inline constexpr Token continueIgnoringUserNewline =
    lineBreak(BreakKind::continue_(), NewlineBehavior::elective(true));
inline constexpr Token openBreakNoSpace = lineBreak(BreakKind::open(), 0);
inline constexpr Token closeBreakNoSpace = lineBreak(BreakKind::close(), 0);

}  // namespace tresslo::declarationLayout
