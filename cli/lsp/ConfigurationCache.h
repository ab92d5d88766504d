#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <variant>

#include "tresslo/Configuration.h"

namespace tresslo::cli::lsp {

// A `.tresslo` that governs a document but cannot be used; the message is "path: reason".
class UnusableConfiguration : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The configuration of each document: the nearest `.tresslo` above it, as on the command line, read once and
// read again whenever its size or modification time changes, so edits to it apply from the next request on.
class ConfigurationCache {
 public:
  // Documents without a path get the defaults. Throws UnusableConfiguration.
  const Configuration& forDocument(const std::optional<std::filesystem::path>& path);

 private:
  struct Stamp {
    std::filesystem::file_time_type modified;
    std::uintmax_t size = 0;
    friend bool operator==(const Stamp&, const Stamp&) = default;
  };
  struct Entry {
    Stamp stamp;
    std::variant<Configuration, std::string> configuration;  // or why it could not be read
  };

  const Configuration defaults_;
  std::map<std::filesystem::path, Entry> entries_;
};

}  // namespace tresslo::cli::lsp
