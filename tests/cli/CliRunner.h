/*
 * Runs the real tresslo binary, whose path is fixed at build time as TRESSLO_BINARY, as a child
 * process for end-to-end tests. CliProcess writes the given standard input to a file in a private
 * temporary directory. It then spawns the binary with stdin, stdout and stderr redirected to files
 * there. wait() reaps the child and reads the captured text back, and the destructor deletes the
 * directory. runCli covers construct-then-wait; tests use CliProcess directly when they must
 * signal the running child through pid() before waiting.
 */
#pragma once

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "cli/Commands.h"

namespace tresslo::cli {

// exitCode is -1 when the binary could not be spawned or waited for.
struct CliResult {
  int exitCode;
  std::string out;
  std::string err;
};

// How to start the binary beyond its arguments.
struct CliSetup {
  std::string input;                 // standard input
  std::filesystem::path outputFile;  // standard output goes here when set (for example /dev/full)
  std::filesystem::path workingDirectory;
};

// A child process of the real `tresslo` binary; `wait` collects its exit code (128 + signal when killed).
class CliProcess {
 public:
  CliProcess(const Arguments& arguments, const CliSetup& setup = {}) {
    // mkdtemp rewrites the XXXXXX suffix in place, so the template must be a writable array.
    char scratch[] = "/tmp/tresslo-cli-run-XXXXXX";
    directory_ = ::mkdtemp(scratch);
    std::ofstream(directory_ / "in", std::ios::binary) << setup.input;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // File actions run in the child before exec, so the redirections affect only the binary.
    posix_spawn_file_actions_addopen(&actions, 0, (directory_ / "in").c_str(), O_RDONLY, 0);
    // With outputFile set, stdout goes there; wait then reads directory_/out, which does not
    // exist, so `out` comes back empty.
    const auto out = setup.outputFile.empty() ? directory_ / "out" : setup.outputFile;
    posix_spawn_file_actions_addopen(&actions, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_addopen(&actions, 2, (directory_ / "err").c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0600);
    // Added after the opens, so the redirection paths resolve against the test's working directory
    // and only the binary runs in workingDirectory.
    if (!setup.workingDirectory.empty())
      posix_spawn_file_actions_addchdir_np(&actions, setup.workingDirectory.c_str());
    // argv[0] is the binary path. The arguments are copied into `words` so that data() gives the
    // mutable char* that posix_spawn's argv expects. `words` must outlive the call.
    std::vector<std::string> words{TRESSLO_BINARY};
    words.insert(words.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    for (auto& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);
    // environ passes the test's environment through; on failure pid_ = -1 makes wait report
    // "cannot run".
    if (::posix_spawn(&pid_, TRESSLO_BINARY, &actions, nullptr, argv.data(), environ) != 0) pid_ = -1;
    posix_spawn_file_actions_destroy(&actions);
  }
  // Copies would share directory_ and delete it twice.
  CliProcess(const CliProcess&) = delete;
  CliProcess& operator=(const CliProcess&) = delete;
  ~CliProcess() { std::filesystem::remove_all(directory_); }

  pid_t pid() const { return pid_; }

  CliResult wait() {
    int status = 0;
    // Blocks until the child ends; a second call fails waitpid and returns the -1 result.
    if (pid_ < 0 || ::waitpid(pid_, &status, 0) != pid_) return {-1, {}, "cannot run " TRESSLO_BINARY};
    // A signal death maps to 128 + signal, so SIGTERM (15) gives 143.
    int code = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    return {code, slurp(directory_ / "out"), slurp(directory_ / "err")};
  }

 private:
  // Binary mode keeps the bytes exact, including control characters.
  static std::string slurp(const std::filesystem::path& path) {
    std::stringstream text;
    text << std::ifstream(path, std::ios::binary).rdbuf();
    return text.str();
  }

  std::filesystem::path directory_;
  pid_t pid_ = -1;
};

// Runs the real binary to completion on the given standard input.
inline CliResult runCli(const Arguments& arguments, const std::string& input = {}) {
  // The temporary CliProcess reads the output into the result before its destructor deletes the
  // directory.
  return CliProcess(arguments, {input, {}, {}}).wait();
}

// For tests that redirect stdout or set the working directory.
inline CliResult runCli(const Arguments& arguments, const CliSetup& setup) {
  return CliProcess(arguments, setup).wait();
}

}  // namespace tresslo::cli
