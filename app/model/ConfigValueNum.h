#pragma once

#include "model/ConfigValueSwitch.h"

namespace vexlo {

// An option written as a JSON integer.
class ConfigValueNum final : public ConfigValueSwitch<std::int64_t> {
 public:
  using ConfigValueSwitch::ConfigValueSwitch;

 private:
  std::optional<std::int64_t> decode(const nlohmann::json& member) const override;
  nlohmann::json encode(const std::int64_t& value) const override;
};

}  // namespace vexlo
