#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace tresslo::cli {

// One input of a run: a file path, or standard input when `isStandardInput`.
struct SourceInput {
  std::filesystem::path path;
  bool isStandardInput = false;
};

// The bytes of a file. Throws std::system_error saying why it cannot be read (missing, not permitted, a
// directory).
std::string readFileText(const std::filesystem::path& file);

// How directories named on the command line are walked.
struct WalkOptions {
  bool recursive = false;
  bool followSymlinks = false;        // symbolic links met inside a walk; named ones are always followed
  std::vector<std::string> excludes;  // globs against paths relative to the named directory
};

// Expands the command line's paths into inputs, in a stable order. Directories need `recursive` and yield
// their `.swift` files sorted by path, leaving out hidden directories, symbolic links (unless followed), and
// what `excludes` or the governing `.tressloignore` match; what is named on the command line is always taken.
// Each directory is entered once, so symbolic-link loops end. `reportError` receives the path and the reason
// for paths that cannot be used; those are left out.
std::vector<SourceInput> collectSourceInputs(
    const std::vector<std::string>& paths, const WalkOptions& options,
    const std::function<void(const std::string& path, const std::string& reason)>& reportError);

}  // namespace tresslo::cli
