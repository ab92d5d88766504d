#pragma once

#include "model/ConfigKey.h"

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <optional>

namespace vexlo {

// One option of a Config. The editor views and the Config share the object: a view changes its fields in
// place and then has the project save.
class ConfigValue {
 public:
  explicit ConfigValue(ConfigKey key) : key(key) {}
  virtual ~ConfigValue() = default;
  ConfigValue(const ConfigValue&) = delete;
  ConfigValue& operator=(const ConfigValue&) = delete;

  const ConfigKey key;

  // The member value the file gets for this option, or nothing when the option is left out of the file.
  virtual std::optional<nlohmann::json> jsonValue() const = 0;
  // The member the entry's current value is written as, whether or not the entry is on.
  virtual std::optional<nlohmann::json> valueJson() const;
  // Takes the option's state from the file's top level; anything but an object stands for no file.
  virtual void load(const nlohmann::json& file) = 0;

 protected:
  // The file's member under `key`, or null.
  static const nlohmann::json* memberOf(const nlohmann::json& file, ConfigKey key);
  // The value of a JSON number that is exactly an integer.
  static std::optional<std::int64_t> exactInteger(const nlohmann::json& value);
};

}  // namespace vexlo
