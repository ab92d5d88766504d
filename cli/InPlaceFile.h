#pragma once

#include <sys/stat.h>

#include <filesystem>
#include <string>
#include <string_view>

namespace tresslo::cli {

// A file named for formatting in place. Symbolic links are followed to the file they name, which is the one
// replaced. Files that cannot be replaced without losing something are refused up front: anything but a
// regular file, a read-only file, and a file with several hard links (a replacement would split them).
// Failures throw std::runtime_error (std::system_error when the system said why) and leave the file
// untouched.
class InPlaceFile {
 public:
  explicit InPlaceFile(const std::filesystem::path& named);

  std::string read() const;

  // Writes a temporary file beside the target with its owner, group, mode and extended attributes, flushes it
  // and renames it over the target; refuses when the target changed since it was opened.
  void replace(std::string_view content) const;

 private:
  std::filesystem::path target_;
  struct stat original_ {};
};

}  // namespace tresslo::cli
