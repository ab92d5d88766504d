/*
 * Reads and writes an option as a JSON boolean; any other JSON type decodes to nothing.
 */
#include "model/ConfigValueBool.h"

#include <nlohmann/json.hpp>

namespace vexlo {

std::optional<bool> ConfigValueBool::decode(const nlohmann::json& member) const {
  if (!member.is_boolean()) return std::nullopt;
  return member.get<bool>();
}

nlohmann::json ConfigValueBool::encode(const bool& value) const { return value; }

}  // namespace vexlo
