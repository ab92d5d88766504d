#include "cli/SourceFiles.h"

#include <sys/stat.h>

#include <algorithm>
#include <set>
#include <utility>

namespace tresslo::cli {

namespace fs = std::filesystem;

namespace {

using DirectoryIdentity = std::pair<dev_t, ino_t>;

void collectDirectory(const fs::path& directory, std::set<DirectoryIdentity>& visited, std::vector<SourceInput>& out,
                      const std::function<void(const std::string&)>& reportError) {
  struct stat info {};
  if (::stat(directory.c_str(), &info) != 0 || !visited.insert({info.st_dev, info.st_ino}).second) return;

  std::vector<fs::path> entries;
  std::error_code error;
  for (fs::directory_iterator it(directory, error), end; !error && it != end; it.increment(error))
    entries.push_back(it->path());
  if (error) reportError(directory.string() + ": " + error.message());
  std::sort(entries.begin(), entries.end());

  for (const auto& entry : entries) {
    std::error_code statusError;
    if (fs::is_directory(entry, statusError)) {
      collectDirectory(entry, visited, out, reportError);
    } else if (entry.extension() == ".swift" && fs::is_regular_file(entry, statusError)) {
      out.push_back({entry, false});
    }
  }
}

}  // namespace

std::vector<SourceInput> collectSourceInputs(const std::vector<std::string>& paths, bool recursive,
                                             const std::function<void(const std::string&)>& reportError) {
  std::vector<SourceInput> inputs;
  if (paths.empty()) return {SourceInput{{}, true}};
  std::set<DirectoryIdentity> visited;
  for (const auto& path : paths) {
    if (path == "-") {
      inputs.push_back({{}, true});
      continue;
    }
    std::error_code error;
    if (!fs::is_directory(path, error)) {
      // Missing and unreadable files are reported by the formatter with its own message.
      inputs.push_back({path, false});
    } else if (recursive) {
      collectDirectory(path, visited, inputs, reportError);
    } else {
      reportError(path + ": is a directory; pass -r to format the Swift files inside it");
    }
  }
  return inputs;
}

}  // namespace tresslo::cli
