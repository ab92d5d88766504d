#pragma once

#include <cstddef>
#include <map>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace tresslo {

// Parses one JSON5 text (comments, trailing commas, single-quoted strings, unquoted keys, hexadecimal
// numbers, leading or trailing decimal points, "+" signs, Infinity and NaN, escaped line breaks in strings)
// into a JSON value. Duplicate keys keep the last value. Throws ConfigurationReadError with the line and
// column of the first problem; nesting deeper than `maximumDepth` is refused rather than risking the stack.
// `keyOffsets`, when given, receives the byte offset of every object member's key by its dotted path
// ("indentation.spaces"); members inside arrays are not listed.
nlohmann::json parseJson5(std::string_view text, std::map<std::string, std::size_t>* keyOffsets = nullptr);

// The 1-based line and byte column of `offset` in `text`.
std::pair<int, int> lineAndColumn(std::string_view text, std::size_t offset);

inline constexpr int maximumJson5Depth = 512;

}  // namespace tresslo
