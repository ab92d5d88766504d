#pragma once

#include <string_view>

#include <nlohmann/json.hpp>

namespace tresslo {

// Parses one JSON5 text (comments, trailing commas, single-quoted strings, unquoted keys, hexadecimal numbers,
// leading or trailing decimal points, "+" signs, Infinity and NaN, escaped line breaks in strings) into a JSON
// value. Duplicate keys keep the last value. Throws ConfigurationReadError with the line and column of the
// first problem; nesting deeper than `maximumDepth` is refused rather than risking the stack.
nlohmann::json parseJson5(std::string_view text);

inline constexpr int maximumJson5Depth = 512;

}  // namespace tresslo
