/*
 * Runs the tresslo command-line binary through runCli on files written into a TemporaryTree. It
 * checks exit codes, standard output and standard error for --check, --diff, in-place --verbose,
 * and each pre-commit hook entry. Every run passes its configuration inline as JSON.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>

#include "tests/cli/CliRunner.h"
#include "tests/cli/TemporaryTree.h"

namespace tresslo::cli {
namespace {

using CheckMode = TemporaryTree;

const std::string kFormatted = "let a = 1\n";

// Enough lines between two changes to make two hunks, and a change near each end.
std::string unformattedText() {
  // The doubled spaces in the first and last lines are what formatting changes, and the twelve
  // lines between keep those changes in separate hunks.
  std::string text = "let  first = 1\n";
  for (int i = 0; i < 12; ++i) text += "let v" + std::to_string(i) + " = " + std::to_string(i) + "\n";
  return text + "let  last = 2\nlet  end = 3";
}

TEST_F(CheckMode, CheckListsFilesThatWouldChangeAndPrintsNothingElse) {
  const auto clean = write("clean.swift", kFormatted);
  const auto messy = write("messy.swift", unformattedText());
  auto result = runCli({"format", "--configuration", "{}", "--check", clean, messy});
  // Exit 1 means some file would change; the clean file alone gives 0, and --check combined with
  // -i gives 2.
  EXPECT_EQ(result.exitCode, 1);
  EXPECT_EQ(result.out, "");
  EXPECT_EQ(result.err, messy + ": would be reformatted\n");
  // --check must leave the file untouched.
  EXPECT_EQ(read("messy.swift"), unformattedText());
  EXPECT_EQ(runCli({"format", "--configuration", "{}", "--check", clean}).exitCode, 0);
  EXPECT_EQ(runCli({"format", "--check", "-i", clean}).exitCode, 2);
}

TEST_F(CheckMode, DiffPrintsWhatDiffDashUPrints) {
  const auto messy = write("messy.swift", unformattedText());
  // The formatter's output for the messy file becomes the right-hand side of the reference diff.
  write("formatted.swift", runCli({"format", "--configuration", "{}", messy}).out);
  auto result =
      runCli({"format", "--configuration", "{}", "--diff", messy, write("clean.swift", kFormatted)});
  EXPECT_EQ(result.exitCode, 1);

  // diff -u heads its output with names and times; the hunks must match byte for byte.
  const std::string reference = path("reference.diff");
  std::system(("diff -u " + messy + " " + path("formatted.swift") + " > " + reference).c_str());
  std::string expected = read("reference.diff");
  // Drops diff's header up to the first hunk marker; the CLI writes its own header naming the
  // input file on both sides.
  expected = expected.substr(expected.find("\n@@") + 1);
  EXPECT_EQ(result.out, "--- " + messy + "\n+++ " + messy + "\n" + expected);
  // Each "@@ ... @@" hunk header holds four @ signs, so eight means exactly two hunks.
  EXPECT_EQ(std::count(result.out.begin(), result.out.end(), '@'), 8);  // two hunks
}

TEST_F(CheckMode, InPlaceNamesWhatItRewroteWhenVerbose) {
  const auto clean = write("clean.swift", kFormatted);
  const auto messy = write("messy.swift", unformattedText());
  auto result = runCli({"format", "--configuration", "{}", "-i", "--verbose", clean, messy});
  EXPECT_EQ(result.exitCode, 0);
  EXPECT_EQ(result.err, messy + ": reformatted\n");
}

// Each hook's entry, run as pre-commit would (with the staged file names appended).
TEST_F(CheckMode, PreCommitHooksRunTheBinary) {
  std::ifstream hooks(TRESSLO_TEST_DATA_DIR "/../../.pre-commit-hooks.yaml");
  ASSERT_TRUE(hooks);
  const std::regex entry(R"(^\s*entry:\s*tresslo\s+(.*)$)");
  int entries = 0;
  for (std::string line; std::getline(hooks, line);) {
    std::smatch match;
    if (!std::regex_match(line, match, entry)) continue;
    ++entries;
    Arguments arguments;
    std::istringstream words(match[1].str());
    for (std::string word; words >> word;) arguments.push_back(word);
    arguments.insert(arguments.end(),
                     {"--configuration", "{\"rules\": {}}", write("staged.swift", "let  a = 1\n")});
    auto result = runCli(arguments);
    // The words come from the hook file, and the test appends the configuration and an unformatted
    // staged file. A lint entry must exit 1 on it, and any other entry must exit 0.
    EXPECT_EQ(result.exitCode, arguments.front() == "lint" ? 1 : 0) << line << result.err;
  }
  // Exactly two entry lines must match, so a hook file the pattern no longer matches cannot pass
  // by running nothing.
  EXPECT_EQ(entries, 2);
}

}  // namespace
}  // namespace tresslo::cli
