/*
 * Reads an option as an integer through exactInteger, so 80.0 reads as 80, and writes it back as
 * an integer.
 */
#include "model/ConfigValueNum.h"

#include <nlohmann/json.hpp>

namespace vexlo {

std::optional<std::int64_t> ConfigValueNum::decode(const nlohmann::json& member) const {
  return exactInteger(member);
}

nlohmann::json ConfigValueNum::encode(const std::int64_t& value) const { return value; }

}  // namespace vexlo
