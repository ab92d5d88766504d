#pragma once

#include <QString>

#include <array>
#include <string_view>

namespace vexlo {

// A top-level option of the `.tresslo` file as the app's catalog shows it.
enum class ConfigKey {
#define CONFIG_KEY(Name) Name,
#include "model/ConfigKeys.def"
};

// Every option in catalog order.
inline constexpr std::array allConfigKeys{
#define CONFIG_KEY(Name) ConfigKey::Name,
#include "model/ConfigKeys.def"
};

// The option's key in the file.
std::string_view rawValue(ConfigKey key);
QString title(ConfigKey key);
// Whether the search text occurs in the option's raw value, ignoring case.
bool matches(ConfigKey key, QStringView searchText);

}  // namespace vexlo
