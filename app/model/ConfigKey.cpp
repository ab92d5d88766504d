/*
 * Maps each ConfigKey to its file key by stringizing the same ConfigKeys.def list that defines the
 * enum, so the indices and names line up. Titles and search build on that name.
 */
#include "model/ConfigKey.h"

#include "model/CatalogText.h"

namespace vexlo {

std::string_view rawValue(ConfigKey key) {
  static constexpr std::array<std::string_view, allConfigKeys.size()> rawValues{
#define CONFIG_KEY(Name) #Name,
#include "model/ConfigKeys.def"
  };
  // Indexing by the enum's value relies on its enumerators counting from zero in list order.
  return rawValues[static_cast<std::size_t>(key)];
}

QString title(ConfigKey key) { return titleFromRawValue(rawValue(key)); }

bool matches(ConfigKey key, QStringView searchText) { return rawValueContains(rawValue(key), searchText); }

}  // namespace vexlo
