#include "model/ConfigValueOptionsNum.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace vexlo {

std::optional<nlohmann::json> ConfigValueOptionsNum::jsonValue() const {
  if (!on) return std::nullopt;
  return nlohmann::json{{valueKey.toStdString(), valueNum}};
}

void ConfigValueOptionsNum::load(const nlohmann::json& file) {
  const nlohmann::json* member = memberOf(file, key);
  on = member && member->is_object() && !member->empty() &&
       std::ranges::all_of(*member, [](const nlohmann::json& value) { return exactInteger(value).has_value(); });
  if (on) {
    // With several members the first in key order counts.
    const auto first = member->begin();
    QString choice = QString::fromStdString(first.key());
    on = valueOptions.contains(choice);
    if (on) {
      valueLast = std::move(choice);
      valueNumLast = *exactInteger(first.value());
    }
  }
  valueKey = valueLast;
  valueNum = valueNumLast;
}

}  // namespace vexlo
