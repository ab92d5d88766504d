/*
 * Decides whether a path is left out of a directory walk, by matching glob lines from a
 * .tressloignore file against either the path's name or its path relative to the base; the file is
 * read from one directory or found by climbing toward the root.
 */
#include "cli/IgnorePatterns.h"

#include <fnmatch.h>

#include <sstream>

#include "cli/SourceFiles.h"

namespace tresslo::cli {

namespace fs = std::filesystem;

// The base is made absolute and normalized once, so matches can take relative paths against it
// directly.
IgnorePatterns::IgnorePatterns(fs::path base, std::vector<std::string> patterns)
    : base_(fs::absolute(base).lexically_normal()), patterns_(std::move(patterns)) {}

bool IgnorePatterns::matches(const fs::path& path, bool isDirectory) const {
  std::error_code error;
  const std::string relative =
      fs::absolute(path, error).lexically_normal().lexically_relative(base_).string();
  const std::string name = path.filename().string();
  // Each pattern is a copy, so trimming slashes below never alters the stored patterns.
  for (std::string pattern : patterns_) {
    if (pattern.ends_with('/')) {
      if (!isDirectory) continue;
      pattern.pop_back();
    }
    if (pattern.starts_with('/')) pattern.erase(0, 1);
    const bool anyDepth = pattern.find('/') == std::string::npos;
    // FNM_PATHNAME keeps '*' and '?' from matching '/'; fnmatch returns 0 on a match, and the
    // first match ends the search.
    if (::fnmatch(pattern.c_str(), (anyDepth ? name : relative).c_str(), FNM_PATHNAME) == 0) return true;
  }
  return false;
}

std::shared_ptr<const IgnorePatterns> IgnorePatterns::read(const fs::path& directory) {
  const fs::path file = directory / ".tressloignore";
  std::error_code error;
  if (!fs::exists(file, error)) return nullptr;
  std::istringstream text(readFileText(file));
  std::vector<std::string> patterns;
  for (std::string line; std::getline(text, line);) {
    // Drops the carriage return of a CRLF line ending before the blank and comment checks.
    if (line.ends_with('\r')) line.pop_back();
    if (!line.empty() && line.front() != '#') patterns.push_back(line);
  }
  return std::make_shared<IgnorePatterns>(directory, std::move(patterns));
}

std::shared_ptr<const IgnorePatterns> IgnorePatterns::nearest(const fs::path& directory) {
  std::error_code error;
  fs::path at = fs::absolute(directory, error).lexically_normal();
  // A path ending in a separator has an empty file name; stepping to its parent makes the loop
  // start at the directory itself.
  if (!at.has_filename()) at = at.parent_path();
  for (;; at = at.parent_path()) {
    if (auto patterns = read(at)) return patterns;
    // The root is tried before the climb stops, so a .tressloignore at the root is still found.
    if (at == at.root_path()) return nullptr;
  }
}

}  // namespace tresslo::cli
