/*
 * Replaces a named file's content by writing a temporary sibling that keeps the original's owner,
 * group, mode and extended attributes, then committing it over the target. The constructor
 * resolves symbolic links, records the file's stat data and refuses files it cannot replace
 * faithfully. replace compares that record with a fresh stat just before committing, so a file
 * edited in the meantime is left as it is.
 */
#include "cli/InPlaceFile.h"

#include <fcntl.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <stdexcept>
#include <system_error>
#include <vector>

#include "cli/SourceFiles.h"
#include "cli/TemporaryFiles.h"

namespace tresslo::cli {

namespace fs = std::filesystem;

namespace {

[[noreturn]] void fail(const std::string& what) {
  // errno is read when the exception is built, so fail must run straight after the call that
  // failed.
  throw std::system_error(errno, std::generic_category(), what);
}

void writeAll(int descriptor, std::string_view content) {
  while (!content.empty()) {
    ssize_t written = ::write(descriptor, content.data(), content.size());
    if (written < 0) {
      // A write interrupted by a signal is retried; a partial write advances past what was written
      // and loops for the rest.
      if (errno == EINTR) continue;
      fail("cannot write the temporary file");
    }
    content.remove_prefix(static_cast<std::size_t>(written));
  }
}

std::vector<char> attributeBytes(ssize_t size) {
  // A negative size from a failed query becomes an empty buffer; the caller checks the failure
  // itself.
  return std::vector<char>(static_cast<std::size_t>(size > 0 ? size : 0));
}

// Copies every extended attribute (ACLs and security labels are extended attributes too).
void copyExtendedAttributes(const fs::path& from, int to) {
  ssize_t size = ::listxattr(from.c_str(), nullptr, 0);
  if (size < 0) {
    // A file system without extended attributes has nothing to copy, so that case is not an error.
    if (errno == ENOTSUP) return;
    fail("cannot list the file's extended attributes");
  }
  std::vector<char> names = attributeBytes(size);
  size = ::listxattr(from.c_str(), names.data(), names.size());
  if (size < 0) fail("cannot list the file's extended attributes");
  // The names arrive as consecutive NUL-terminated strings; each step moves past one name and its
  // terminator, bounded by the size the second call returned.
  for (std::size_t at = 0; at < static_cast<std::size_t>(size);) {
    const char* name = names.data() + at;
    at += std::char_traits<char>::length(name) + 1;
    ssize_t length = ::getxattr(from.c_str(), name, nullptr, 0);
    std::vector<char> value = attributeBytes(length);
    // The value is read twice, size first, then content; any failure in querying, reading or
    // setting throws with the attribute's name.
    if (length < 0 || (length = ::getxattr(from.c_str(), name, value.data(), value.size())) < 0 ||
        ::fsetxattr(to, name, value.data(), static_cast<std::size_t>(length), 0) != 0)
      fail(std::string("cannot keep the extended attribute ") + name);
  }
}

// Device, inode, size and nanosecond modification time together stand for one version of the file.
bool sameVersion(const struct stat& a, const struct stat& b) {
  return a.st_dev == b.st_dev && a.st_ino == b.st_ino && a.st_size == b.st_size &&
         a.st_mtim.tv_sec == b.st_mtim.tv_sec && a.st_mtim.tv_nsec == b.st_mtim.tv_nsec;
}

}  // namespace

InPlaceFile::InPlaceFile(const fs::path& named) {
  std::error_code error;
  // canonical follows every symbolic link, so the later stat and replace act on the file the link
  // names.
  target_ = fs::canonical(named, error);
  if (error) throw std::system_error(error, "cannot resolve the path");
  if (::stat(target_.c_str(), &original_) != 0) fail("cannot examine the file");
  if (!S_ISREG(original_.st_mode)) throw std::runtime_error("not a regular file");
  // Checked on the mode bits too: a superuser may write anything, but a read-only file says "leave me alone".
  if ((original_.st_mode & 0222) == 0 || ::access(target_.c_str(), W_OK) != 0)
    throw std::runtime_error("the file is read-only");
  // After the rename the other names would keep the old content, so such files are refused.
  if (original_.st_nlink > 1)
    throw std::runtime_error("the file has " + std::to_string(original_.st_nlink) +
                             " hard links and replacing it would split them");
}

std::string InPlaceFile::read() const { return readFileText(target_); }

void InPlaceFile::replace(std::string_view content) const {
  // The temporary file is created beside target_; commit is called only after every step below
  // succeeded.
  TemporaryFile temporary(target_);
  int descriptor = temporary.descriptor();
  writeAll(descriptor, content);
  // Owner before mode: changing the owner clears set-id bits.
  if (::fchown(descriptor, original_.st_uid, original_.st_gid) != 0)
    fail("cannot keep the file's owner and group");
  // 07777 keeps the permission bits plus set-user-id, set-group-id and sticky; fchown ran first
  // because it can clear set-id bits.
  if (::fchmod(descriptor, original_.st_mode & 07777) != 0) fail("cannot keep the file's permissions");
  copyExtendedAttributes(target_, descriptor);
  if (::fsync(descriptor) != 0) fail("cannot flush the temporary file");
  struct stat now {};
  // The target is examined again just before commit; a missing file or any difference from
  // original_ throws and nothing is committed.
  if (::stat(target_.c_str(), &now) != 0 || !sameVersion(now, original_))
    throw std::runtime_error("the file changed while it was being formatted");
  temporary.commit();
}

}  // namespace tresslo::cli
