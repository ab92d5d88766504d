#pragma once

#include "model/ConfigValue.h"

#include <utility>

namespace vexlo {

// An option that is either written to the file (`on`) or left out of it, in which case the engine applies
// its own default. `valueLast` is the value the file last held, so switching the option on again brings
// back what was in effect.
template <typename Value>
class ConfigValueSwitch : public ConfigValue {
 public:
  ConfigValueSwitch(ConfigKey key, Value defaultValue)
      : ConfigValue(key), valueConstant(defaultValue), valueLast(std::move(defaultValue)) {}

  bool on = false;
  Value valueConstant;
  Value valueLast;

  std::optional<nlohmann::json> jsonValue() const final;
  std::optional<nlohmann::json> valueJson() const final;
  // A member that cannot be read as this option's value counts as absent.
  void load(const nlohmann::json& file) override;

 protected:
  virtual std::optional<Value> decode(const nlohmann::json& member) const = 0;
  virtual nlohmann::json encode(const Value& value) const = 0;
};

}  // namespace vexlo
