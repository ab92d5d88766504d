#pragma once

#include <string>
#include <string_view>

namespace tresslo::cli {

// The differences between two texts in the unified format of `diff -u` (three lines of context), headed by
// "--- name" and "+++ name"; empty when the texts are equal.
std::string unifiedDiff(std::string_view before, std::string_view after, std::string_view name);

}  // namespace tresslo::cli
