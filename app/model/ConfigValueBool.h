#pragma once

#include "model/ConfigValueSwitch.h"

namespace vexlo {

// An option written as a JSON boolean.
class ConfigValueBool final : public ConfigValueSwitch<bool> {
 public:
  using ConfigValueSwitch::ConfigValueSwitch;

 private:
  std::optional<bool> decode(const nlohmann::json& member) const override;
  nlohmann::json encode(const bool& value) const override;
};

}  // namespace vexlo
