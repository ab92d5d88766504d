/*
 * Tests dump-tree through the binary. It prints the parsed syntax tree to stdout while reporting
 * parse diagnostics to stderr as path:line:column. --folded replaces flat SequenceExpr nodes with
 * folded operator expressions. Bad arguments exit with 2, and unreadable paths exit with 1 and
 * give the OS reason.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "tests/cli/CliRunner.h"

namespace tresslo::cli {
namespace {

// Taken by value so that inserting the command name leaves the caller's list alone.
CliResult dumpTree(Arguments arguments) {
  arguments.insert(arguments.begin(), "dump-tree");
  return runCli(arguments);
}

TEST(DumpTreeCommandTest, PrintsTheTreeAndReportsDiagnosticsWithLocations) {
  auto path = std::filesystem::temp_directory_path() / "tresslo-dump-tree-test.swift";
  // "let = 4" lacks a pattern; column 4 is where one is expected, right after "let ".
  std::ofstream(path) << "let a = 1 + 2 * 3\nlet = 4\n";
  CliResult plain = dumpTree({path.string()});
  // The tree still prints despite the parse error, but the exit code is 1.
  EXPECT_EQ(plain.exitCode, 1);
  EXPECT_NE(plain.out.find("SequenceExpr"), std::string::npos);
  EXPECT_EQ(plain.err, path.string() + ":2:4: error: expected pattern\n");

  CliResult folded = dumpTree({"--folded", path.string()});
  // Folding turns 1 + 2 * 3 into nested binary operations, so no SequenceExpr is left.
  EXPECT_EQ(folded.out.find("SequenceExpr"), std::string::npos);
  EXPECT_NE(folded.out.find("operation: BinaryOperatorExpr"), std::string::npos);
  std::filesystem::remove(path);
}

TEST(DumpTreeCommandTest, RejectsBadArguments) {
  // An unknown option and a second path are both usage errors (exit code 2).
  EXPECT_EQ(dumpTree({"--nope"}).exitCode, 2);
  EXPECT_EQ(dumpTree({"a.swift", "b.swift"}).exitCode, 2);
}

TEST(DumpTreeCommandTest, UnreadablePathsFailWithTheReason) {
  auto missing = dumpTree({"/nonexistent/file.swift"});
  EXPECT_EQ(missing.exitCode, 1);
  EXPECT_EQ(missing.err, "/nonexistent/file.swift: error: cannot read the file: No such file or directory\n");
  const auto directory = std::filesystem::temp_directory_path().string();
  // A directory given as the file must yield the OS reason "Is a directory" for both commands,
  // never text from inside the standard stream buffer.
  for (const char* command : {"dump-tree", "dump-configuration"}) {
    auto result = runCli({command, directory});
    EXPECT_EQ(result.exitCode, 1) << command;
    EXPECT_NE(result.err.find("Is a directory"), std::string::npos) << result.err;
    EXPECT_EQ(result.err.find("basic_filebuf"), std::string::npos) << result.err;
  }
}

}  // namespace
}  // namespace tresslo::cli
