#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "tresslo/Configuration.h"

namespace tresslo::cli {

// Runs `decode` (Configuration::fromFile or fromJson) and appends its warnings, or its error, to `messages`
// as diagnostic lines naming `place`. Empty when it failed.
std::optional<Configuration> readConfiguration(
    const std::string& place, const std::function<Configuration(std::vector<ConfigurationWarning>*)>& decode,
    std::string& messages);

// Finds and reads the configuration governing each input: the `--configuration` value when given, else the
// nearest
// `.tresslo`. Each file is read once per run; its errors and warnings (unknown keys, files passed over) are
// handed to the caller the first time, and a file that failed yields nothing afterwards.
class ConfigurationResolver {
 public:
  // `option` is the `--configuration` value: JSON text when it starts with `{`, else a path.
  explicit ConfigurationResolver(const std::optional<std::string>& option);

  // The configuration for a source file or, for standard input without a name, the current directory. Appends
  // to `messages` what this lookup reads for the first time. Null when the governing configuration is
  // unusable.
  const Configuration* forLocation(const std::filesystem::path& location, std::string& messages);

 private:
  struct Entry {
    std::optional<Configuration> configuration;
    std::string messages;  // not yet handed out
  };

  const Configuration* take(Entry& entry, std::string& messages);

  std::optional<Entry> option_;
  std::map<std::filesystem::path, Entry> files_;
  std::set<std::filesystem::path> passedOver_;  // reported already
};

}  // namespace tresslo::cli
