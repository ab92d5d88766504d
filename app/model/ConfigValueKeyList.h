#pragma once

#include "model/ConfigValueSwitch.h"

#include <QString>

#include <set>

namespace vexlo {

// An option written as an object with one fixed member holding a list of names:
// {"allowedFunctions": ["XCTAssertNoThrow"]}. The names are a set; the file lists them sorted.
class ConfigValueKeyList final : public ConfigValueSwitch<std::set<QString>> {
 public:
  ConfigValueKeyList(ConfigKey key, QString valueKey, std::set<QString> defaultValue)
      : ConfigValueSwitch(key, std::move(defaultValue)), valueKey(std::move(valueKey)) {}

  // The name of the object's one member.
  QString valueKey;

 private:
  std::optional<std::set<QString>> decode(const nlohmann::json& member) const override;
  nlohmann::json encode(const std::set<QString>& value) const override;
};

}  // namespace vexlo
