/*
 * Loads an option by letting the subclass decode its member, and writes it only while `on`.
 * valueJson encodes the current value whether or not the option is on, and the previews read it.
 */
#include "model/ConfigValueSwitch.h"

#include <nlohmann/json.hpp>

#include <QString>

#include <set>

namespace vexlo {

template <typename Value>
std::optional<nlohmann::json> ConfigValueSwitch<Value>::jsonValue() const {
  if (!on) return std::nullopt;
  return encode(valueConstant);
}

template <typename Value>
std::optional<nlohmann::json> ConfigValueSwitch<Value>::valueJson() const {
  return encode(valueConstant);
}

template <typename Value>
void ConfigValueSwitch<Value>::load(const nlohmann::json& file) {
  const nlohmann::json* member = memberOf(file, key);
  std::optional<Value> read = member ? decode(*member) : std::nullopt;
  on = read.has_value();
  // A missing or unreadable member keeps valueLast. valueConstant is then reset to it, which drops
  // any edit not yet saved.
  if (read) valueLast = std::move(*read);
  valueConstant = valueLast;
}

// The value types of the option classes.
template class ConfigValueSwitch<bool>;
// Only these instantiations exist, since the templates' members are defined here and not in the
// header.
template class ConfigValueSwitch<std::int64_t>;
template class ConfigValueSwitch<QString>;
template class ConfigValueSwitch<std::set<QString>>;

}  // namespace vexlo
