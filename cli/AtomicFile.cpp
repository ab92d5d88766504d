/*
 * Replaces a file through a temporary file created next to it, whose permission bits are copied,
 * which is flushed and closed, and which is then renamed over the target. On any failure it throws
 * with errno and deletes the temporary.
 */
#include "cli/AtomicFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string>
#include <system_error>

namespace tresslo::cli {

namespace {

// Must run directly after the failing call, because it reads errno at that moment.
[[noreturn]] void fail(const std::string& what) { throw std::system_error(errno, std::generic_category(), what); }

void writeAll(int descriptor, std::string_view content) {
  while (!content.empty()) {
    ssize_t written = ::write(descriptor, content.data(), content.size());
    if (written < 0) {
      // An interrupted write is retried, and a short write advances the view so the rest is
      // written.
      if (errno == EINTR) continue;
      fail("cannot write the temporary file");
    }
    content.remove_prefix(static_cast<std::size_t>(written));
  }
}

}  // namespace

void replaceFileAtomically(const std::filesystem::path& file, std::string_view content) {
  struct stat original {};
  if (::stat(file.c_str(), &original) != 0) fail("cannot read the file's permissions");

  std::string name = file.filename().string();
  // Example: Foo.swift becomes .Foo.swift.tresslo-XXXXXX, and mkstemp replaces the six X's in
  // place with a unique suffix.
  name.insert(0, 1, '.');
  name.append(".tresslo-XXXXXX");
  std::string temporary = (file.parent_path() / name).string();
  int descriptor = ::mkstemp(temporary.data());
  if (descriptor < 0) fail("cannot create a temporary file beside it");
  try {
    writeAll(descriptor, content);
    if (::fchmod(descriptor, original.st_mode & 07777) != 0) fail("cannot copy the file's permissions");
    if (::fsync(descriptor) != 0) fail("cannot flush the temporary file");
    if (::close(descriptor) != 0) {
      // The descriptor is marked closed even when close fails, so the catch does not close it a
      // second time.
      descriptor = -1;
      fail("cannot close the temporary file");
    }
    descriptor = -1;
    if (::rename(temporary.c_str(), file.c_str()) != 0) fail("cannot replace the file");
  } catch (...) {
    if (descriptor >= 0) ::close(descriptor);
    ::unlink(temporary.c_str());
    throw;
  }
}

}  // namespace tresslo::cli
