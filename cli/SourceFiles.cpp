/*
 * Turns command-line paths into an ordered list of inputs, and reads a file whole.
 * collectSourceInputs maps "-" to standard input and takes named non-directories as they are. When
 * recursion is on, it hands each named directory to one shared TreeWalk. TreeWalk goes depth first
 * with each directory's entries sorted; it carries the governing ignore patterns down and replaces
 * them wherever a directory has its own. Each directory's device and inode are remembered across
 * walks so none is entered twice, and errors go to the caller's callback while the walk goes on.
 */
#include "cli/SourceFiles.h"

#include "cli/IgnorePatterns.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <optional>
#include <set>
#include <system_error>
#include <utility>

namespace tresslo::cli {

namespace fs = std::filesystem;

namespace {

using DirectoryIdentity = std::pair<dev_t, ino_t>;

// Holds references to the caller's options, output and callback, so it must not outlive the
// collectSourceInputs call that makes it; visited_ persists across walk calls.
class TreeWalk {
 public:
  TreeWalk(const WalkOptions& options, std::vector<SourceInput>& out,
           const std::function<void(const std::string& path, const std::string& reason)>& reportError)
      : options_(options), out_(out), reportError_(reportError) {}

  void walk(const fs::path& root) {
    // Rebuilt for every root, since excludes are globs relative to the directory named on the
    // command line.
    excludes_.emplace(root, options_.excludes);
    try {
      // Starts from the patterns IgnorePatterns::nearest finds for the root; enter replaces them
      // wherever a directory has its own.
      enter(root, IgnorePatterns::nearest(root));
    } catch (const std::system_error& error) {
      reportError_(root.string(), error.what());
    }
  }

 private:
  void enter(const fs::path& directory, std::shared_ptr<const IgnorePatterns> ignored) {
    struct stat info {};
    // A directory that cannot be stat'ed, or whose device and inode were already seen in this or
    // an earlier walk, is skipped silently; this ends symbolic-link loops.
    if (::stat(directory.c_str(), &info) != 0 || !visited_.insert({info.st_dev, info.st_ino}).second) return;
    try {
      // A directory's own patterns replace the inherited ones for it and everything below it; if
      // reading them fails, the error is reported under the ignore file's path and the inherited
      // patterns stay.
      if (auto own = IgnorePatterns::read(directory)) ignored = std::move(own);
    } catch (const std::system_error& error) {
      reportError_((directory / ".tressloignore").string(), error.what());
    }

    std::vector<fs::directory_entry> entries;
    std::error_code error;
    // A listing error stops the iteration, but the entries gathered before it are still walked
    // after the error is reported.
    for (fs::directory_iterator it(directory, error), end; !error && it != end; it.increment(error))
      entries.push_back(*it);
    if (error) reportError_(directory.string(), error.message());
    // Sorting directory entries compares their paths, which gives the stable order, e.g.
    // "a.swift", then "b", then "c.swift".
    std::sort(entries.begin(), entries.end());

    for (const auto& entry : entries) {
      std::error_code statusError;
      // A status error makes these tests false, so such an entry is neither entered nor collected.
      if (entry.is_symlink(statusError) && !options_.followSymlinks) continue;
      const bool isDirectory = entry.is_directory(statusError);
      const fs::path& path = entry.path();
      // Only hidden directories are skipped; hidden .swift files are still taken.
      if (isDirectory && path.filename().string().starts_with('.')) continue;
      // A match on either list drops a file, or a directory with its whole subtree; ignored may be
      // null when no ignore file governs.
      if (excludes_->matches(path, isDirectory) || (ignored && ignored->matches(path, isDirectory))) continue;
      if (isDirectory) {
        enter(path, ignored);
      } else if (path.extension() == ".swift" && entry.is_regular_file(statusError)) {
        out_.push_back({path, false});
      }
    }
  }

  const WalkOptions& options_;
  std::vector<SourceInput>& out_;
  const std::function<void(const std::string& path, const std::string& reason)>& reportError_;
  std::optional<IgnorePatterns> excludes_;
  std::set<DirectoryIdentity> visited_;
};

}  // namespace

// Reads through a POSIX descriptor so that the errno of open, fstat or read becomes the
// system_error's code.
std::string readFileText(const fs::path& file) {
  auto fail = [](int error) {
    throw std::system_error(error, std::generic_category(), "cannot read the file");
  };
  int descriptor = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
  if (descriptor < 0) fail(errno);
  std::string text;
  struct stat info {};
  // Opening a directory read-only succeeds, so fstat is what turns it into EISDIR.
  if (::fstat(descriptor, &info) == 0 && S_ISDIR(info.st_mode)) {
    ::close(descriptor);
    fail(EISDIR);
  }
  // Only a regular file's st_size is worth reserving; pipes, devices, or a failed fstat (mode 0)
  // grow the string as it is read.
  if (S_ISREG(info.st_mode)) text.reserve(static_cast<std::size_t>(info.st_size));
  char buffer[1 << 16];
  // Reads 64 KiB at a time until a zero count marks end of file; EINTR retries the read.
  for (ssize_t count; (count = ::read(descriptor, buffer, sizeof buffer)) != 0;) {
    if (count < 0) {
      if (errno == EINTR) continue;
      int error = errno;
      ::close(descriptor);
      fail(error);
    }
    text.append(buffer, static_cast<std::size_t>(count));
  }
  ::close(descriptor);
  return text;
}

std::vector<SourceInput> collectSourceInputs(
    const std::vector<std::string>& paths, const WalkOptions& options,
    const std::function<void(const std::string& path, const std::string& reason)>& reportError) {
  std::vector<SourceInput> inputs;
  // No paths at all means standard input alone.
  if (paths.empty()) return {SourceInput{{}, true}};
  TreeWalk walk(options, inputs, reportError);
  for (const auto& path : paths) {
    if (path == "-") {
      inputs.push_back({{}, true});
      continue;
    }
    std::error_code error;
    // is_directory follows symbolic links, so a named link to a directory is walked like the
    // directory.
    if (!fs::is_directory(path, error)) {
      // Missing and unreadable files are reported when they are read, with the reason.
      inputs.push_back({path, false});
    } else if (options.recursive) {
      // One TreeWalk serves every named directory, so a directory named twice, or reached from two
      // roots, is walked once.
      walk.walk(path);
    } else {
      reportError(path, "is a directory; pass -r to format the Swift files inside it");
    }
  }
  return inputs;
}

}  // namespace tresslo::cli
