#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace tresslo::cli {

// Glob lines that leave paths out of a directory walk. A pattern without a slash matches a file or directory
// name at any depth; one with a slash matches the whole path relative to its base (`*` stays within one
// component); a trailing slash matches directories only.
class IgnorePatterns {
 public:
  IgnorePatterns(std::filesystem::path base, std::vector<std::string> patterns);

  // `path` lies below the base.
  bool matches(const std::filesystem::path& path, bool isDirectory) const;

  // The patterns of `directory/.tressloignore` (blank lines and `#` comments skipped), or null when there is
  // none. Throws std::system_error when the file exists but cannot be read.
  static std::shared_ptr<const IgnorePatterns> read(const std::filesystem::path& directory);
  // The nearest `.tressloignore` in `directory` or above it, found like a `.tresslo` file.
  static std::shared_ptr<const IgnorePatterns> nearest(const std::filesystem::path& directory);

 private:
  std::filesystem::path base_;
  std::vector<std::string> patterns_;
};

}  // namespace tresslo::cli
