/*
 * End-to-end tests of format and lint on files and standard input. Formatting goes from stdin to
 * stdout, syntax errors are reported while the file is left alone, and in-place runs skip
 * rewriting unchanged files. Recursive walks give the same output serially and in parallel. Other
 * tests cover the nearest .tresslo and its override, --offsets, lint warnings, missing files and
 * usage errors. The SourceCommand fixture creates src/deep in a per-process temporary directory;
 * write returns the absolute path, and both helpers use binary mode so bytes compare exactly.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "tests/cli/CliRunner.h"

namespace tresslo::cli {
namespace {

namespace fs = std::filesystem;

// The layout is not under test here: rules off, pretty printing off, so output equals input.
const Arguments kPlain = {"--configuration", "{\"rules\": {}}", "--debug-disable-pretty-print"};

// Taken by value and returned with `more` appended.
Arguments with(Arguments arguments, const Arguments& more) {
  arguments.insert(arguments.end(), more.begin(), more.end());
  return arguments;
}

class SourceCommand : public testing::Test {
 protected:
  void SetUp() override {
    root_ = fs::temp_directory_path() / ("tresslo-source-" + std::to_string(::getpid()));
    fs::remove_all(root_);
    fs::create_directories(root_ / "src" / "deep");
  }
  void TearDown() override { fs::remove_all(root_); }

  std::string write(const fs::path& relative, const std::string& text) {
    std::ofstream(root_ / relative, std::ios::binary) << text;
    return (root_ / relative).string();
  }
  std::string read(const fs::path& relative) {
    std::stringstream content;
    content << std::ifstream(root_ / relative, std::ios::binary).rdbuf();
    return content.str();
  }
  fs::path root_;
};

TEST_F(SourceCommand, FormatsStandardInputToStandardOutput) {
  auto result = runCli(with({"format"}, kPlain), "let x = 1\n");
  EXPECT_EQ(result.exitCode, success) << result.err;
  EXPECT_EQ(result.out, "let x = 1\n");
  // "-" names standard input; empty input gives empty output.
  EXPECT_EQ(runCli(with({"format", "-"}, kPlain), "").out, "");
}

TEST_F(SourceCommand, ReportsSyntaxErrorsLeavesThoseFilesAloneAndGoesOn) {
  const auto bad = write("src/bad.swift", "let = 4\n");
  const auto good = write("src/good.swift", "let y = 2\n");
  // The run goes on to good.swift after bad.swift but exits with failure, printing the diagnostic
  // and then the summary line.
  auto result = runCli(with({"format", "-i", bad, good}, kPlain));
  EXPECT_EQ(result.exitCode, failure);
  EXPECT_EQ(result.err,
            bad + ":1:4: error: expected pattern\n" + bad + ": error: file contains invalid Swift syntax\n");
  // The unparsable file keeps its content.
  EXPECT_EQ(read("src/bad.swift"), "let = 4\n");

  // With the flag, unparsable input passes unchanged to stdout, silently and with success.
  auto ignoring = runCli(with({"format", "--ignore-unparsable-files"}, kPlain), "let = 4\n");
  EXPECT_EQ(ignoring.exitCode, success);
  EXPECT_EQ(ignoring.err, "");
  EXPECT_EQ(ignoring.out, "let = 4\n");  // the text still flows through a pipeline
}

TEST_F(SourceCommand, InPlaceLeavesUnchangedFilesUntouched) {
  const auto path = write("src/a.swift", "let a = 1\n");
  ::chmod(path.c_str(), 0600);
  struct stat before {};
  ::stat(path.c_str(), &before);
  auto result = runCli(with({"format", "-i", path}, kPlain));
  EXPECT_EQ(result.exitCode, success) << result.err;
  struct stat after {};
  ::stat(path.c_str(), &after);
  // The same inode shows an unchanged file is not replaced; in-place output prints nothing.
  EXPECT_EQ(before.st_ino, after.st_ino);  // not replaced
  EXPECT_EQ(result.out, "");
}

TEST_F(SourceCommand, WalksDirectoriesInAStableOrderSeriallyAndInParallel) {
  // Names f10 to f21 sort the same lexically and numerically. With a.swift that makes 13 one-line
  // files; readme.md is skipped.
  for (int i = 0; i < 12; ++i)
    write("src/deep/f" + std::to_string(10 + i) + ".swift", "let v" + std::to_string(i) + " = 0\n");
  write("src/a.swift", "let a = 1\n");
  write("src/readme.md", "not swift");
  auto serial = runCli(with({"format", "-r", (root_ / "src").string()}, kPlain));
  auto parallel = runCli(with({"format", "-r", "-p", (root_ / "src").string()}, kPlain));
  EXPECT_EQ(serial.exitCode, success);
  // a.swift comes first in sorted order.
  EXPECT_EQ(serial.out.substr(0, 10), "let a = 1\n");
  // The parallel run must give byte-identical output in the same order.
  EXPECT_EQ(serial.out, parallel.out);
  EXPECT_EQ(std::count(serial.out.begin(), serial.out.end(), '\n'), 13);
}

TEST_F(SourceCommand, UsesTheNearestConfigurationFileAndReportsABadOne) {
  // src/.tresslo is the nearest one above src/deep/x.swift, and its version 2 is refused.
  write("src/.tresslo", "{\"version\": 2}");
  const auto file = write("src/deep/x.swift", "let x = 1\n");
  auto result = runCli({"format", "--debug-disable-pretty-print", file});
  EXPECT_EQ(result.exitCode, failure);
  EXPECT_EQ(
      result.err,
      (root_ / "src" / ".tresslo").string() +
          ": error: This version of the formatter does not support configuration version 2. The highest "
          "supported version is 1.\n");
  // Standard input looks up from the name it is given.
  auto named = runCli({"format", "--debug-disable-pretty-print", "--assume-filename", file}, "let y = 2\n");
  // Standard input named by --assume-filename finds the same bad .tresslo.
  EXPECT_EQ(named.exitCode, failure);

  // --configuration replaces the file lookup, so the bad .tresslo is not read.
  auto overridden = runCli({"format", "--debug-disable-pretty-print", "--configuration", "{}", file});
  EXPECT_EQ(overridden.exitCode, success) << overridden.err;
  auto badText = runCli({"format", "--configuration", "{lineLength: 'x'}", file});
  EXPECT_EQ(badText.exitCode, failure);
  EXPECT_EQ(badText.err,
            "--configuration:1:2: error: the key `lineLength` expected a number but found a string\n");
}

TEST_F(SourceCommand, OffsetsFormatOnlyTheSelectedStatement) {
  // The first line is 12 bytes (0 to 11), so 12:24 covers only the second line, and only that
  // statement is normalized.
  const auto path = write("src/sel.swift", "let  a =  1\nlet  b =  2\nlet  c =  3\n");
  auto result = runCli({"format", "--configuration", "{\"rules\": {}}", "--offsets", "12:24", path});
  EXPECT_EQ(result.exitCode, success) << result.err;
  EXPECT_EQ(result.out, "let  a =  1\nlet b = 2\nlet  c =  3\n");
}

TEST_F(SourceCommand, LintPrintsRuleFindingsAsWarnings) {
  const auto path = write("src/unwrap.swift", "let a = 1\nlet b = c!\n");
  // 2:9 is the position of c in "let b = c!".
  auto result = runCli({"lint", "--configuration", "{\"rules\": {\"NeverForceUnwrap\": true}}", path});
  EXPECT_EQ(result.err, path + ":2:9: warning: [NeverForceUnwrap] do not force unwrap 'c'\n");
  EXPECT_EQ(result.out, "");
}

TEST_F(SourceCommand, MissingFilesAndUsageErrors) {
  const auto missing = (root_ / "nope.swift").string();
  auto result = runCli(with({"format", missing}, kPlain));
  EXPECT_EQ(result.exitCode, failure);
  EXPECT_EQ(result.err, missing + ": error: cannot read the file: No such file or directory\n");
  // lint has no -i. format -i without paths means standard input, which is refused with the help
  // hint appended.
  EXPECT_EQ(runCli({"lint", "-i"}).exitCode, usageError);
  EXPECT_EQ(runCli({"format", "-i"}).err,
            "error: --in-place needs file paths, not standard input (see 'tresslo --help')\n");
}

}  // namespace
}  // namespace tresslo::cli
