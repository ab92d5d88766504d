/*
 * Reads a choice written either as a string or as an object of objects, and accepts it only when
 * the name is in valueOptions. It writes the choice back in the form the file held at its last
 * successful load.
 */
#include "model/ConfigValueSet.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace vexlo {

void ConfigValueSet::load(const nlohmann::json& file) {
  ConfigValueSwitch::load(file);
  // `on` means the base load decoded a present member, so memberOf is not null here. When the
  // option is off, the previous form is kept.
  if (on) writtenAsString = memberOf(file, key)->is_string();
}

std::optional<QString> ConfigValueSet::decode(const nlohmann::json& member) const {
  QString choice;
  if (member.is_string()) {
    choice = QString::fromStdString(member.get<std::string>());
  } else if (member.is_object() && !member.empty() &&
             std::ranges::all_of(member, [](const nlohmann::json& value) { return value.is_object(); })) {
    // With several members the first in key order counts.
    choice = QString::fromStdString(member.begin().key());
  } else {
    return std::nullopt;
  }
  if (!valueOptions.contains(choice)) return std::nullopt;
  return choice;
}

nlohmann::json ConfigValueSet::encode(const QString& value) const {
  // Example: the choice "never" is written as "never" in string form, and otherwise as {"never":
  // {}}.
  if (writtenAsString) return value.toStdString();
  return {{value.toStdString(), nlohmann::json::object()}};
}

}  // namespace vexlo
