/*
 * Resolves the configuration for each input. readConfiguration turns a decoder's warnings and
 * errors into diagnostic lines. The resolver decodes the --configuration value once, or otherwise
 * caches each governing .tresslo file by path, and hands out each entry's messages once.
 */
#include "cli/ConfigurationResolver.h"

#include <exception>

#include "cli/Messages.h"
#include "tresslo/ConfigurationReadError.h"

namespace tresslo::cli {

namespace fs = std::filesystem;

std::optional<Configuration> readConfiguration(
    const std::string& place, const std::function<Configuration(std::vector<ConfigurationWarning>*)>& decode,
    std::string& messages) {
  try {
    std::vector<ConfigurationWarning> warnings;
    // The decoder can fill warnings even when it succeeds, and each becomes a warning line naming
    // place.
    Configuration configuration = decode(&warnings);
    for (const auto& warning : warnings)
      messages += diagnosticLine(place, warning.line, warning.column, "warning", warning.message);
    return configuration;
  } catch (const ConfigurationReadError& error) {
    messages += diagnosticLine(place, error.line(), error.column(), "error", error.message());
  } catch (const std::exception& error) {
    messages += diagnosticLine(place, 0, 0, "error", error.what());
  }
  return std::nullopt;
}

ConfigurationResolver::ConfigurationResolver(const std::optional<std::string>& option) {
  if (!option) return;
  option_.emplace();
  // Leading whitespace is skipped, so text such as "  {...}" is decoded as JSON and anything else
  // is read as a path.
  auto start = option->find_first_not_of(" \t\r\n");
  if (start != std::string::npos && (*option)[start] == '{') {
    option_->configuration = readConfiguration(
        "--configuration", [&](auto* warnings) { return Configuration::fromJson(*option, warnings); },
        option_->messages);
  } else {
    option_->configuration = readConfiguration(
        *option, [&](auto* warnings) { return Configuration::fromFile(*option, warnings); },
        option_->messages);
  }
}

const Configuration* ConfigurationResolver::take(Entry& entry, std::string& messages) {
  messages += entry.messages;
  // The messages are cleared so later lookups of the same entry add nothing, and an entry that
  // failed then keeps returning null without repeating its error.
  entry.messages.clear();
  return entry.configuration ? &*entry.configuration : nullptr;
}

const Configuration* ConfigurationResolver::forLocation(const fs::path& location, std::string& messages) {
  if (option_) return take(*option_, messages);
  auto file = Configuration::urlForConfigurationFileApplyingTo(location, [&](const fs::path& skipped,
                                                                             const std::string& why) {
    // insert succeeds only the first time a path is seen, so each passed-over file is reported
    // once per run.
    if (passedOver_.insert(skipped).second)
      messages += diagnosticLine(skipped.string(), 0, 0, "warning", "passed over for the defaults: " + why);
  });
  if (!file) {
    static const Configuration defaults;
    return &defaults;
  }
  auto [it, added] = files_.try_emplace(*file);
  // Only a newly added path is decoded, so each file is read at most once.
  if (added) {
    it->second.configuration = readConfiguration(
        file->string(), [&](auto* warnings) { return Configuration::fromFile(*file, warnings); },
        it->second.messages);
  }
  return take(it->second, messages);
}

}  // namespace tresslo::cli
