#pragma once

#include "model/ConfigValueSwitch.h"

#include <QString>

#include <set>

namespace vexlo {

// A choice written either as an object whose one member names it and holds an empty object, {"never": {}},
// or as the plain string, "never". Both read; a save keeps the form the file last had, and an entry the file
// never held is written as the object.
class ConfigValueSet final : public ConfigValueSwitch<QString> {
 public:
  ConfigValueSet(ConfigKey key, QString defaultValue, std::set<QString> valueOptions)
      : ConfigValueSwitch(key, std::move(defaultValue)), valueOptions(std::move(valueOptions)) {}

  std::set<QString> valueOptions;
  // The file last held the string form.
  bool writtenAsString = false;

  void load(const nlohmann::json& file) override;

 private:
  std::optional<QString> decode(const nlohmann::json& member) const override;
  nlohmann::json encode(const QString& value) const override;
};

}  // namespace vexlo
