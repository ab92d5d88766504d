/*
 * Creates a uniquely named file beside a target, then either renames it over the target or removes
 * it, and also removes it if the process is interrupted. Each TemporaryFile claims a slot in a
 * fixed global table that holds its directory descriptor and name. The slot is marked live before
 * the file is created. The SIGINT/SIGTERM handler unlinks every live slot's name relative to its
 * directory and exits. release closes both descriptors and frees the slot, and both commit and the
 * destructor end in it.
 */
#include "cli/TemporaryFiles.h"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstring>
#include <random>
#include <string>
#include <system_error>

namespace tresslo::cli {

namespace {

// The live temporary files, in storage a signal handler may read: a directory descriptor and a name per slot.
struct Slot {
  // A free slot may be claimed, a claimed one belongs to one object, and only a live one is
  // unlinked by the handler.
  enum State : int { free, claimed, live };
  std::atomic<int> state{free};
  int directory = -1;
  char name[NAME_MAX + 1] = {};
};

// At most 1024 temporary files exist at once; beyond that claimSlot throws EMFILE.
constexpr int kSlotCount = 1024;
Slot slots[kSlotCount];
// The handler loads state from signal context, which is async-signal-safe only for a lock-free
// atomic.
static_assert(std::atomic<int>::is_always_lock_free);

int claimSlot() {
  for (int i = 0; i < kSlotCount; ++i) {
    int expected = Slot::free;
    // The compare-exchange lets only one thread move a given slot from free to claimed.
    if (slots[i].state.compare_exchange_strong(expected, Slot::claimed)) return i;
  }
  throw std::system_error(EMFILE, std::generic_category(), "too many files are being replaced at once");
}

// Calls only unlinkat and _exit, both async-signal-safe; unlinkat by directory descriptor does not
// depend on the current directory. SIGINT (2) ends the process with status 130.
extern "C" void removeTemporaryFilesAndExit(int signal) {
  for (Slot& slot : slots) {
    if (slot.state.load() == Slot::live) ::unlinkat(slot.directory, slot.name, 0);
  }
  ::_exit(128 + signal);
}

// "." + the target's name, cut to fit on a UTF-8 character boundary, + ".tresslo-" + six random characters.
std::string temporaryName(const std::string& targetName, long nameMax) {
  static constexpr char kSuffix[] = ".tresslo-";
  static constexpr std::size_t kRandom = 6;
  // What is left for the target's name after the dot, suffix and random part: with a limit of 255,
  // that is 255 - 1 - 9 - 6 = 239 bytes.
  std::size_t room =
      static_cast<std::size_t>(std::min<long>(nameMax, NAME_MAX)) - 1 - (sizeof kSuffix - 1) - kRandom;
  std::size_t keep = std::min(targetName.size(), room);
  // Steps keep back while it points at a UTF-8 continuation byte (10xxxxxx), so a multi-byte
  // character is never split.
  while (keep > 0 && keep < targetName.size() &&
         (static_cast<unsigned char>(targetName[keep]) & 0xC0) == 0x80)
    --keep;
  // Seeded once per thread; uniqueness comes from the O_EXCL open below, which retries on a clash.
  thread_local std::mt19937_64 random{std::random_device{}()};
  static constexpr char kLetters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
  std::string name(1, '.');
  name.append(targetName, 0, keep).append(kSuffix);
  for (std::size_t i = 0; i < kRandom; ++i) name += kLetters[random() % (sizeof kLetters - 1)];
  return name;
}

}  // namespace

TemporaryFile::TemporaryFile(const std::filesystem::path& target) : target_(target) {
  // The O_PATH descriptor only names the directory for the *at calls and for the signal handler.
  directory_ = ::open(target.parent_path().c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
  if (directory_ < 0)
    throw std::system_error(errno, std::generic_category(), "cannot open the file's directory");
  long nameMax = ::fpathconf(directory_, _PC_NAME_MAX);
  slot_ = claimSlot();
  Slot& slot = slots[slot_];
  slot.directory = directory_;
  // Listed before it exists, so an interruption at any point finds it.
  for (int attempt = 0; descriptor_ < 0; ++attempt) {
    // fpathconf returns -1 when it has no limit or fails, and NAME_MAX is used then.
    std::string name = temporaryName(target.filename().string(), nameMax > 0 ? nameMax : NAME_MAX);
    std::memcpy(slot.name, name.c_str(), name.size() + 1);
    slot.state.store(Slot::live);
    descriptor_ = ::openat(directory_, slot.name, O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    // EEXIST means the random name was taken, so another is tried, for up to 101 attempts; any
    // other error, or a failed last attempt, frees the slot and throws.
    if (descriptor_ < 0 && (errno != EEXIST || attempt == 100)) {
      int error = errno;
      release();
      throw std::system_error(error, std::generic_category(), "cannot create a temporary file beside it");
    }
  }
}

TemporaryFile::~TemporaryFile() {
  // Removes an uncommitted file; after a successful commit, slot_ is -1 and nothing is unlinked.
  if (slot_ >= 0) ::unlinkat(directory_, slots[slot_].name, 0);
  release();
}

void TemporaryFile::commit() {
  // descriptor_ is cleared before close so that release never closes it a second time, even when
  // close fails and throws.
  int descriptor = descriptor_;
  descriptor_ = -1;
  if (::close(descriptor) != 0)
    throw std::system_error(errno, std::generic_category(), "cannot close the temporary file");
  // Both names resolve through the same directory descriptor, so the rename stays in one directory
  // and replaces the target in one step.
  if (::renameat(directory_, slots[slot_].name, directory_, target_.filename().c_str()) != 0)
    throw std::system_error(errno, std::generic_category(), "cannot replace the file");
  release();
}

void TemporaryFile::release() {
  if (descriptor_ >= 0) ::close(descriptor_);
  descriptor_ = -1;
  if (slot_ >= 0) slots[slot_].state.store(Slot::free);
  slot_ = -1;
  if (directory_ >= 0) ::close(directory_);
  directory_ = -1;
}

void installTemporaryFileCleanup() {
  // Blocking both signals while the handler runs keeps a second signal from cutting the cleanup
  // short.
  struct sigaction action {};
  action.sa_handler = removeTemporaryFilesAndExit;
  sigemptyset(&action.sa_mask);
  sigaddset(&action.sa_mask, SIGINT);
  sigaddset(&action.sa_mask, SIGTERM);
  ::sigaction(SIGINT, &action, nullptr);
  ::sigaction(SIGTERM, &action, nullptr);
}

}  // namespace tresslo::cli
