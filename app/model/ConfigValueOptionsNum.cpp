/*
 * Handles an option written as an object with one member, whose name is a choice from valueOptions
 * and whose value is a count. load keeps the last accepted choice and count in valueLast and
 * valueNumLast and copies them into valueKey and valueNum, which the writers use.
 */
#include "model/ConfigValueOptionsNum.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace vexlo {

std::optional<nlohmann::json> ConfigValueOptionsNum::jsonValue() const {
  // When off, nothing is written, but valueJson still gives the current choice and count.
  if (!on) return std::nullopt;
  return valueJson();
}

std::optional<nlohmann::json> ConfigValueOptionsNum::valueJson() const {
  return nlohmann::json{{valueKey.toStdString(), valueNum}};
}

void ConfigValueOptionsNum::load(const nlohmann::json& file) {
  const nlohmann::json* member = memberOf(file, key);
  // The object must be non-empty and every member must be an exact integer before any choice is
  // taken.
  const bool holdsCounts = member && member->is_object() && !member->empty() &&
                           std::ranges::all_of(*member, [](const nlohmann::json& value) {
                             return exactInteger(value).has_value();
                           });
  // With several members the first in key order counts.
  on = holdsCounts && valueOptions.contains(QString::fromStdString(member->begin().key()));
  if (on) {
    valueLast = QString::fromStdString(member->begin().key());
    valueNumLast = *exactInteger(member->begin().value());
  }
  // When the file's member is rejected, the entry falls back to the last accepted choice and count
  // rather than clearing them.
  valueKey = valueLast;
  valueNum = valueNumLast;
}

}  // namespace vexlo
