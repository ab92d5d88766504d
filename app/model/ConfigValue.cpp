/*
 * Shared helpers for the option classes: finding one member of the file's top level, and taking an
 * exact integer from a JSON number of any kind.
 */
#include "model/ConfigValue.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <limits>

namespace vexlo {

// Defaults to jsonValue(); a subclass whose jsonValue is empty while off overrides it to give the
// value anyway.
std::optional<nlohmann::json> ConfigValue::valueJson() const { return jsonValue(); }

const nlohmann::json* ConfigValue::memberOf(const nlohmann::json& file, ConfigKey key) {
  if (!file.is_object()) return nullptr;
  const auto member = file.find(rawValue(key));
  return member == file.end() ? nullptr : &*member;
}

std::optional<std::int64_t> ConfigValue::exactInteger(const nlohmann::json& value) {
  if (value.is_number_integer()) {
    // An unsigned value above INT64_MAX, such as 2^63, does not fit and gives nothing.
    if (value.is_number_unsigned() &&
        value.get<std::uint64_t>() > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) {
      return std::nullopt;
    }
    return value.get<std::int64_t>();
  }
  if (value.is_number_float()) {
    const double number = value.get<double>();
    // 2^63 is the first double past the int64 range.
    if (std::trunc(number) == number && number >= -0x1p63 && number < 0x1p63) {
      return static_cast<std::int64_t>(number);
    }
  }
  return std::nullopt;
}

}  // namespace vexlo
