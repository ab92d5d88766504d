#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace tresslo {

// Where one member of a JSON5 object stands in its text, as byte offsets, so that an editor can change that
// member and keep every other byte (comments, order, layout) as its author wrote it.
struct ConfigurationMemberSpan {
  std::string name;
  std::size_t begin = 0;  // the key's first byte
  std::size_t valueBegin = 0;
  std::size_t valueEnd = 0;  // one past the value's last byte
  std::optional<std::size_t> comma;  // the ',' that follows the member
  // When the value is an object: its members in text order and the offset of its closing '}'.
  std::vector<ConfigurationMemberSpan> members;
  std::size_t objectEnd = 0;
};

// A `.tresslo` text as the engine reads it (JSON5), with the place of every object member.
struct ConfigurationDocument {
  nlohmann::json value;
  ConfigurationMemberSpan root;  // no name; its value is the whole top-level value

  // Throws ConfigurationReadError (a std::runtime_error) naming the line and column of the first problem.
  static ConfigurationDocument parse(std::string_view text);
};

}  // namespace tresslo
