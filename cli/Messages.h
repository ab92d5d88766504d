#pragma once

#include <string>
#include <string_view>

namespace tresslo::cli {

// The text with control characters (a newline in a file name, say) written as escapes, so that every message
// stays on one line and a terminal never interprets bytes from a path.
std::string escaped(std::string_view text);

// "place:line:column: severity: message\n", or "place: severity: message\n" when `line` is 0; `place` is
// escaped.
std::string diagnosticLine(std::string_view place, int line, int column, std::string_view severity,
                           std::string_view message);

}  // namespace tresslo::cli
