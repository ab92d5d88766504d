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

// Expands the command line's paths into inputs, in a stable order. Directories need `recursive` and yield
// their `.swift` files sorted by path; each directory is entered once, so symbolic-link loops end.
// `reportError` receives "path: reason" for paths that cannot be used; those are left out.
std::vector<SourceInput> collectSourceInputs(const std::vector<std::string>& paths, bool recursive,
                                             const std::function<void(const std::string&)>& reportError);

}  // namespace tresslo::cli
