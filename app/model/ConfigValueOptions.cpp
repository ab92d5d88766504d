/*
 * Reads and writes an option stored as an object whose valueKey member holds one of valueOptions.
 */
#include "model/ConfigValueOptions.h"

#include <nlohmann/json.hpp>

namespace vexlo {

std::optional<QString> ConfigValueOptions::decode(const nlohmann::json& member) const {
  if (!member.is_object()) return std::nullopt;
  const auto choice = member.find(valueKey.toStdString());
  if (choice == member.end() || !choice->is_string()) return std::nullopt;
  QString text = QString::fromStdString(choice->get<std::string>());
  // A string outside valueOptions is rejected in the same way as a wrong type.
  if (!valueOptions.contains(text)) return std::nullopt;
  return text;
}

nlohmann::json ConfigValueOptions::encode(const QString& value) const {
  // Only valueKey is written, so any other members the object had are dropped.
  return {{valueKey.toStdString(), value.toStdString()}};
}

}  // namespace vexlo
