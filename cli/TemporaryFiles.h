#pragma once

#include <filesystem>

namespace tresslo::cli {

// A temporary file beside `target`, named after it, removed again unless committed, and removed by the
// handlers of installTemporaryFileCleanup when the process is interrupted. The name fits whatever name the
// target has.
class TemporaryFile {
 public:
  explicit TemporaryFile(const std::filesystem::path& target);
  TemporaryFile(const TemporaryFile&) = delete;
  TemporaryFile& operator=(const TemporaryFile&) = delete;
  ~TemporaryFile();

  int descriptor() const { return descriptor_; }

  // Closes the file and renames it over the target. Throws std::system_error; the temporary is removed then.
  void commit();

 private:
  void release();

  std::filesystem::path target_;
  int directory_ = -1;
  int descriptor_ = -1;
  int slot_ = -1;
};

// On SIGINT and SIGTERM, removes every temporary file still open and exits with 128 + the signal number.
void installTemporaryFileCleanup();

}  // namespace tresslo::cli
