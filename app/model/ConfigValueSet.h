#pragma once

#include "model/ConfigValueSwitch.h"

#include <QString>

#include <set>

namespace vexlo {

// An option written as an object whose one member names the choice and holds an empty object:
// {"never": {}}.
class ConfigValueSet final : public ConfigValueSwitch<QString> {
 public:
  ConfigValueSet(ConfigKey key, QString defaultValue, std::set<QString> valueOptions)
      : ConfigValueSwitch(key, std::move(defaultValue)), valueOptions(std::move(valueOptions)) {}

  std::set<QString> valueOptions;

 private:
  std::optional<QString> decode(const nlohmann::json& member) const override;
  nlohmann::json encode(const QString& value) const override;
};

}  // namespace vexlo
