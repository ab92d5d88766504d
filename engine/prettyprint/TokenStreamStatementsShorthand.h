#pragma once

#include "prettyprint/Token.h"

// The layout tokens the statement handlers queue most, named after the stream shorthand.
namespace tresslo::statement_layout {

inline constexpr Token kOpen = OpenToken{GroupBreakStyle::inconsistent};
inline constexpr Token kClose = CloseToken{};
inline constexpr Token kSpace = SpaceToken{1, false};
// break: a continuation line if it fires.
inline constexpr Token kBreak = BreakToken{BreakKind::continue_(), 1, NewlineBehavior::elective()};
inline constexpr Token kSameBreak = BreakToken{BreakKind::same(), 1, NewlineBehavior::elective()};
inline constexpr Token kSameSoftBreak = BreakToken{BreakKind::same(), 1, NewlineBehavior::soft()};
// break(close(mustBreak: false), size 0): ends a scope without forcing a line break.
inline constexpr Token kUnforcedCloseBreak = BreakToken{BreakKind::close(false), 0, NewlineBehavior::elective()};

}  // namespace tresslo::statement_layout
