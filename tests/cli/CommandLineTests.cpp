/*
 * Drives the tresslo binary through runCli to check top-level behavior: help and version output,
 * unknown-command and argument-count usage errors with their exit codes, and dump-configuration.
 * That command prints either the defaults or a configuration file it reads, and reports unreadable
 * or unsupported files with their path and reason. The DumpConfiguration fixture keeps a .tresslo
 * file in a per-process temporary directory.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <unistd.h>

#include "tresslo/Version.h"
#include "tresslo/Configuration.h"
#include "tests/cli/CliRunner.h"

namespace tresslo::cli {
namespace {

namespace fs = std::filesystem;

TEST(CommandLine, HelpVersionAndUsageErrors) {
  auto help = runCli({"--help"});
  EXPECT_EQ(help.exitCode, success);
  EXPECT_NE(help.out.find("dump-configuration [path]"), std::string::npos);
  // The expected line comes from the same version() the binary links, so the test keeps up with
  // version changes.
  EXPECT_EQ(runCli({"--version"}).out, std::string("tresslo ") + std::string(tresslo::version()) + "\n");

  auto unknown = runCli({"frobnicate"});
  EXPECT_EQ(unknown.exitCode, usageError);
  EXPECT_EQ(unknown.err, "error: unknown command 'frobnicate' (see 'tresslo --help')\n");
  // No command at all is a usage error.
  EXPECT_EQ(runCli({}).exitCode, usageError);
  // dump-configuration takes at most one path.
  EXPECT_EQ(runCli({"dump-configuration", "a", "b"}).exitCode, usageError);
}

class DumpConfiguration : public testing::Test {
 protected:
  void SetUp() override {
    directory_ = fs::temp_directory_path() / ("tresslo-cli-" + std::to_string(::getpid()));
    fs::create_directories(directory_);
  }
  void TearDown() override { fs::remove_all(directory_); }
  // Always writes the same .tresslo path, so each call overwrites the last; returns that path for
  // use as an argument.
  std::string write(const std::string& text) {
    auto path = directory_ / ".tresslo";
    std::ofstream(path) << text;
    return path.string();
  }
  fs::path directory_;
};

TEST_F(DumpConfiguration, PrintsDefaultsOrTheFileRead) {
  auto defaults = runCli({"dump-configuration"});
  EXPECT_EQ(defaults.exitCode, success);
  // Defaults must equal what a default-constructed Configuration serializes, followed by a
  // newline.
  EXPECT_EQ(defaults.out, Configuration().asJsonString() + "\n");

  // The file uses a comment, unquoted keys and a trailing comma; the binary must accept this
  // relaxed form and print strict JSON that fromJson reads back.
  auto relaxed = runCli({"dump-configuration", write("// team settings\n{lineLength: 120, rules: {},}\n")});
  EXPECT_EQ(relaxed.exitCode, success) << relaxed.err;
  EXPECT_EQ(Configuration::fromJson(relaxed.out).lineLength, 120);
  EXPECT_TRUE(Configuration::fromJson(relaxed.out).rules.empty());
}

TEST_F(DumpConfiguration, BadFilesFailWithThePathAndTheReason) {
  // Version 2 is above the supported 1: the error is prefixed by the path, the exit code is
  // failure, and stdout stays empty.
  const auto path = write("{\"version\": 2}");
  auto result = runCli({"dump-configuration", path});
  EXPECT_EQ(result.exitCode, failure);
  EXPECT_EQ(result.out, "");
  EXPECT_EQ(
      result.err,
      path +
          ": error: This version of the formatter does not support configuration version 2. The highest "
          "supported version is 1.\n");

  // The OS reason follows a fixed phrase after the path.
  auto missing = runCli({"dump-configuration", (directory_ / "absent").string()});
  EXPECT_EQ(missing.exitCode, failure);
  EXPECT_EQ(missing.err, (directory_ / "absent").string() +
                             ": error: the file could not be read: No such file or directory\n");
}

}  // namespace
}  // namespace tresslo::cli
