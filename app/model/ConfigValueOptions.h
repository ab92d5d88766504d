#pragma once

#include "model/ConfigValueSwitch.h"

#include <QString>

#include <set>

namespace vexlo {

// An option written as an object with one fixed member holding a choice: {"accessLevel": "private"}.
class ConfigValueOptions final : public ConfigValueSwitch<QString> {
 public:
  ConfigValueOptions(ConfigKey key, QString valueKey, QString defaultValue, std::set<QString> valueOptions)
      : ConfigValueSwitch(key, std::move(defaultValue)),
        valueKey(std::move(valueKey)),
        valueOptions(std::move(valueOptions)) {}

  // The name of the object's one member.
  QString valueKey;
  std::set<QString> valueOptions;

 private:
  std::optional<QString> decode(const nlohmann::json& member) const override;
  nlohmann::json encode(const QString& value) const override;
};

}  // namespace vexlo
