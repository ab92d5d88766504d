#include "model/ConfigValueSet.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace vexlo {

std::optional<QString> ConfigValueSet::decode(const nlohmann::json& member) const {
  if (!member.is_object() || member.empty() ||
      !std::ranges::all_of(member, [](const nlohmann::json& value) { return value.is_object(); })) {
    return std::nullopt;
  }
  // With several members the first in key order counts.
  QString choice = QString::fromStdString(member.begin().key());
  if (!valueOptions.contains(choice)) return std::nullopt;
  return choice;
}

nlohmann::json ConfigValueSet::encode(const QString& value) const {
  return {{value.toStdString(), nlohmann::json::object()}};
}

}  // namespace vexlo
