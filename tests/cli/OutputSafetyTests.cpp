/*
 * Checks that the binary fails loudly on output errors and keeps files intact when rewriting them
 * in place. A write to a full device is an error for each command. In-place formatting through a
 * symlink rewrites the target and keeps its mode, owner and extended attributes. Files it cannot
 * replace without side effects are refused one by one while the others still get formatted. A
 * 255-byte name still works, and an interrupted run removes its temporary files. kUnformatted and
 * kFormatted are the before and after text under an empty configuration.
 */
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>

#include "tests/cli/CliRunner.h"
#include "tests/cli/TemporaryTree.h"

namespace tresslo::cli {
namespace {

namespace fs = std::filesystem;

using OutputSafety = TemporaryTree;

const std::string kUnformatted = "let  a  =  1\n";
const std::string kFormatted = "let a = 1\n";

// "{}" as the configuration avoids any .tresslo lookup; the doubled spaces in kUnformatted are
// collapsed to give kFormatted.
CliResult formatInPlace(const std::string& file) {
  return runCli({"format", "--configuration", "{}", "-i", file});
}

// lstat, so a symlink is described itself, not followed.
struct stat statOf(const std::string& path) {
  struct stat info {};
  ::lstat(path.c_str(), &info);
  return info;
}

TEST_F(OutputSafety, AFailedWriteToStandardOutputIsAnError) {
  const auto file = write("a.swift", "let a = 1\n");
  // /dev/full accepts the open but fails every write with ENOSPC. Each of these commands writes to
  // stdout, help included, and each must exit 1 with this one message.
  const Arguments commands[] = {{"format", file}, {"dump-configuration"}, {"dump-tree", file}, {"--help"}};
  for (const auto& arguments : commands) {
    // No input, stdout to /dev/full, default working directory.
    auto result = runCli(arguments, CliSetup{{}, "/dev/full", {}});
    EXPECT_EQ(result.exitCode, 1) << arguments.front();
    EXPECT_EQ(result.err, "error: cannot write to standard output: No space left on device\n")
        << arguments.front();
  }
}

TEST_F(OutputSafety, InPlaceFollowsASymlinkAndKeepsOwnerModeAndExtendedAttributes) {
  const auto target = write("real/a.swift", kUnformatted);
  const auto link = path("link.swift");
  // link.swift in root_ points at real/a.swift.
  fs::create_symlink(target, link);
  ASSERT_EQ(::chmod(target.c_str(), 0640), 0);
  // Changing a file's owner needs root, so the owner check runs only then.
  const bool root = ::geteuid() == 0;
  if (root) {
    ASSERT_EQ(::chown(target.c_str(), 4321, 8765), 0);
  }
  // The temporary filesystem may not support user xattrs, so the check is skipped when setting one
  // fails; 5 is the value's length without a terminator.
  const bool xattrs = ::setxattr(target.c_str(), "user.origin", "vexlo", 5, 0) == 0;

  auto result = formatInPlace(link);
  EXPECT_EQ(result.exitCode, 0) << result.err;
  // The link must stay a symlink while the formatted text lands in its target.
  EXPECT_TRUE(fs::is_symlink(link));
  EXPECT_EQ(read("real/a.swift"), kFormatted);
  struct stat info = statOf(target);
  EXPECT_EQ(info.st_mode & 07777, 0640u);
  if (root) {
    EXPECT_EQ(std::make_pair(info.st_uid, info.st_gid), std::make_pair(4321u, 8765u));
  }
  if (xattrs) {
    char value[16] = {};
    // getxattr returns the value length; the zeroed buffer supplies the terminator STREQ needs.
    EXPECT_EQ(::getxattr(target.c_str(), "user.origin", value, sizeof value), 5);
    EXPECT_STREQ(value, "vexlo");
  }
}

TEST_F(OutputSafety, InPlaceRefusesWhatItCannotReplaceSafely) {
  const auto readOnly = write("read-only.swift", kUnformatted);
  ::chmod(readOnly.c_str(), 0444);
  const auto linked = write("linked.swift", kUnformatted);
  // Gives the file a second name on the same inode, so its link count is 2.
  fs::create_hard_link(linked, path("other-name.swift"));
  const auto fifo = path("pipe.swift");
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0644), 0);
  const auto good = write("good.swift", kUnformatted);

  // Four files in one run: the first three are each refused with one error, in argument order,
  // while good.swift is still formatted, and the run exits 1.
  auto result = runCli({"format", "--configuration", "{}", "-i", readOnly, linked, fifo, good});
  EXPECT_EQ(result.exitCode, 1);
  EXPECT_EQ(result.err, readOnly + ": error: the file is read-only\n" + linked +
                            ": error: the file has 2 hard links and replacing it would split them\n" + fifo +
                            ": error: not a regular file\n");
  EXPECT_EQ(read("read-only.swift"), kUnformatted);
  EXPECT_EQ(read("linked.swift"), kUnformatted);
  // The unchanged link count shows the file kept its inode.
  EXPECT_EQ(statOf(linked).st_nlink, 2u);
  EXPECT_TRUE(S_ISFIFO(statOf(fifo).st_mode));
  EXPECT_EQ(read("good.swift"), kFormatted);
}

TEST_F(OutputSafety, InPlaceHandlesTheLongestFileName) {
  const std::string name = std::string(249, 'n') + ".swift";  // 255 bytes, the most ext4 and tmpfs allow
  write(name, kUnformatted);
  auto result = formatInPlace(path(name));
  EXPECT_EQ(result.exitCode, 0) << result.err;
  EXPECT_EQ(read(name), kFormatted);
  // Only the formatted file may remain, with no temporary left behind.
  EXPECT_EQ(std::distance(fs::directory_iterator(root_), fs::directory_iterator()), 1);
}

// Stops the run while a temporary file exists (seen through inotify), then delivers `signal`.
TEST_F(OutputSafety, AnInterruptedInPlaceRunRemovesItsTemporaryFiles) {
  // root_ is rebuilt for each signal so the final scan sees only this run's files.
  for (int signal : {SIGINT, SIGTERM}) {
    fs::remove_all(root_);
    fs::create_directory(root_);
    Arguments arguments{"format", "--configuration", "{}", "-i"};
    std::string body;
    // 40 files of 300 lines each give the run enough work for a temporary to appear before it
    // ends.
    for (int line = 0; line < 300; ++line)
      body.append("let  v").append(std::to_string(line)).append("  =  1\n");
    for (int i = 0; i < 40; ++i) arguments.push_back(write("f" + std::to_string(i) + ".swift", body));

    // The watch is set up before spawning so the first temporary's creation is not missed.
    int watch = ::inotify_init1(IN_CLOEXEC);
    ASSERT_GE(::inotify_add_watch(watch, root_.c_str(), IN_CREATE), 0);
    CliProcess process(arguments);
    bool interrupted = false;
    alignas(inotify_event) char events[4096];
    pollfd wait{watch, POLLIN, 0};
    // Ends once the signal is sent or nothing is created for 5 seconds.
    while (!interrupted && ::poll(&wait, 1, 5000) == 1) {
      ssize_t size = ::read(watch, events, sizeof events);
      for (char* at = events; at < events + size && !interrupted;) {
        auto* event = reinterpret_cast<inotify_event*>(at);
        // Events vary in length: the header is followed by len bytes of name.
        at += sizeof(inotify_event) + event->len;
        // Temporaries are recognized by ".tresslo-" in their name.
        if (event->len == 0 || std::string(event->name).find(".tresslo-") == std::string::npos) continue;
        ::kill(process.pid(), SIGSTOP);
        if (fs::exists(root_ / event->name)) {
          ::kill(process.pid(), signal);
          interrupted = true;
        }
        ::kill(process.pid(), SIGCONT);
      }
    }
    ::close(watch);
    auto result = process.wait();
    ASSERT_TRUE(interrupted) << "the run ended before a temporary file was seen";
    // The child must end killed by that signal, which wait reports as 128 + signal.
    EXPECT_EQ(result.exitCode, 128 + signal);
    // No name containing ".tresslo-" may remain.
    for (const auto& entry : fs::directory_iterator(root_))
      EXPECT_EQ(entry.path().filename().string().find(".tresslo-"), std::string::npos) << entry.path();
  }
}

}  // namespace
}  // namespace tresslo::cli
