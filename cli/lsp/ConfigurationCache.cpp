/*
 * Resolves each document to the configuration that governs it. Parsed files are cached by path and
 * parsed again when their current modification time and size differ from the stored ones, or when
 * the stamp could not be read. A failure is cached as a message and thrown as
 * UnusableConfiguration on every request until the file changes.
 */
#include "cli/lsp/ConfigurationCache.h"

namespace tresslo::cli::lsp {

namespace fs = std::filesystem;

const Configuration& ConfigurationCache::forDocument(const std::optional<fs::path>& path) {
  if (!path) return defaults_;
  auto file = Configuration::urlForConfigurationFileApplyingTo(*path);
  if (!file) return defaults_;

  std::error_code error;
  Stamp stamp{fs::last_write_time(*file, error), fs::file_size(*file, error)};
  auto it = entries_.find(*file);
  if (it == entries_.end() || it->second.stamp != stamp || error) {
    Entry entry{stamp, std::string()};
    try {
      entry.configuration = Configuration::fromFile(*file);
    } catch (const std::exception& failure) {
      entry.configuration = file->string() + ": " + failure.what();
    }
    it = entries_.insert_or_assign(*file, std::move(entry)).first;
  }
  if (const auto* message = std::get_if<std::string>(&it->second.configuration))
    throw UnusableConfiguration(*message);
  return std::get<Configuration>(it->second.configuration);
}

}  // namespace tresslo::cli::lsp
