#pragma once

#include "model/ConfigValue.h"

#include <QString>
#include <QStringList>

#include <utility>

namespace vexlo {

// An option written as an object whose one member names the choice and holds a count: {"spaces": 2}.
class ConfigValueOptionsNum final : public ConfigValue {
 public:
  ConfigValueOptionsNum(ConfigKey key, QString defaultKey, QStringList valueOptions, std::int64_t defaultNum)
      : ConfigValue(key),
        valueKey(defaultKey),
        valueLast(std::move(defaultKey)),
        valueOptions(std::move(valueOptions)),
        valueNum(defaultNum),
        valueNumLast(defaultNum) {}

  bool on = false;
  // The chosen member name and the one to return to when the file leaves the option out.
  QString valueKey;
  QString valueLast;
  // The member names in the order the editor offers them.
  QStringList valueOptions;
  std::int64_t valueNum;
  std::int64_t valueNumLast;

  std::optional<nlohmann::json> jsonValue() const override;
  std::optional<nlohmann::json> valueJson() const override;
  void load(const nlohmann::json& file) override;
};

}  // namespace vexlo
