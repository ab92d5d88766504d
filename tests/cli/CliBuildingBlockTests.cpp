/*
 * Tests the CLI's pieces directly in the test process, without running the binary. They cover
 * option parsing through parseRunOptions, source discovery through collectSourceInputs, file
 * replacement through InPlaceFile and ordered result delivery through runInOrder. The CliFiles
 * fixture builds a src/inner tree in a per-process temporary directory before each test and
 * deletes it afterwards.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "cli/FileRunner.h"
#include "cli/InPlaceFile.h"
#include "cli/RunOptions.h"
#include "cli/SourceFiles.h"

namespace tresslo::cli {
namespace {

namespace fs = std::filesystem;

TEST(RunOptions, ParsesEveryOptionForm) {
  // "-ip" bundles the short flags -i (in place) and -p (parallel). --offsets is given once with a
  // separate value and once in the = form, and both ranges collect in argument order. Recursion
  // stays off because -r is absent.
  auto options =
      parseRunOptions(RunMode::format, {"-ip", "--configuration={\"lineLength\": 80}", "--offsets", "3:9",
                                        "--offsets=10:12", "--enable-experimental-feature", "A", "a.swift"});
  EXPECT_TRUE(options.inPlace && options.parallel && !options.walk.recursive);
  EXPECT_EQ(options.configuration, "{\"lineLength\": 80}");
  EXPECT_EQ(options.offsets, (std::vector<ByteRange>{{3, 9}, {10, 12}}));
  EXPECT_EQ(options.experimentalFeatures, std::vector<std::string>{"A"});
  EXPECT_EQ(options.paths, std::vector<std::string>{"a.swift"});

  // "--" ends option parsing, so "-odd.swift" becomes a path instead of an unknown option.
  auto lint = parseRunOptions(RunMode::lint, {"--strict", "--", "-odd.swift"});
  EXPECT_TRUE(lint.strict);
  EXPECT_EQ(lint.paths, std::vector<std::string>{"-odd.swift"});
}

// Each case must throw UsageError whose what() matches the expected message exactly.
TEST(RunOptions, RejectsMisuseWithOneLine) {
  struct Case {
    RunMode mode;
    Arguments arguments;
    const char* message;
  };
  // Cases in order: lint has no -i and format has no --strict; --configuration lacks its value; -i
  // with no paths means standard input; "-" names standard input explicitly; 9:3 has start > end;
  // "x" is not a range; one range with two files; --recursive given a value.
  const Case cases[] = {
      {RunMode::lint, {"-i", "a.swift"}, "unknown option -i for lint"},
      {RunMode::format, {"--strict"}, "unknown option --strict for format"},
      {RunMode::format, {"--configuration"}, "--configuration needs a value"},
      {RunMode::format, {"-i"}, "--in-place needs file paths, not standard input"},
      {RunMode::format, {"-i", "-", "a.swift"}, "--in-place needs file paths, not standard input"},
      {RunMode::format,
       {"--offsets", "9:3", "a.swift"},
       "--offsets expects <start>:<end> with start <= end, byte offsets, but got '9:3'"},
      {RunMode::format,
       {"--offsets", "x", "a.swift"},
       "--offsets expects <start>:<end> with start <= end, byte offsets, but got 'x'"},
      {RunMode::format,
       {"--offsets", "1:2", "a.swift", "b.swift"},
       "--offsets applies to one file; 2 were given"},
      {RunMode::format, {"--recursive=yes"}, "--recursive takes no value"},
  };
  for (const auto& c : cases) {
    try {
      parseRunOptions(c.mode, c.arguments);
      // Reached only when parsing did not throw; the expected message identifies the case.
      ADD_FAILURE() << c.message;
    } catch (const UsageError& error) {
      EXPECT_STREQ(error.what(), c.message);
    }
  }
}

class CliFiles : public testing::Test {
 protected:
  void SetUp() override {
    // The pid in the name keeps concurrent test processes apart, and remove_all clears anything
    // left from an earlier run that had the same pid.
    root_ = fs::temp_directory_path() / ("tresslo-files-" + std::to_string(::getpid()));
    fs::remove_all(root_);
    fs::create_directories(root_ / "src" / "inner");
  }
  void TearDown() override { fs::remove_all(root_); }
  // Every file gets the same one-line Swift body; only names and kinds matter to discovery.
  void touch(const fs::path& path) { std::ofstream(path) << "let a = 1\n"; }
  fs::path root_;
};

TEST_F(CliFiles, CollectsSwiftFilesSortedAndSurvivesLinkLoops) {
  touch(root_ / "src" / "b.swift");
  touch(root_ / "src" / "a.swift");
  touch(root_ / "src" / "notes.txt");
  touch(root_ / "src" / "inner" / "c.swift");
  // inner/loop points back at src and forms a cycle; the walk must still end with no error and
  // list c.swift only once.
  fs::create_directory_symlink(root_ / "src", root_ / "src" / "inner" / "loop");

  std::vector<std::string> errors;
  // The braced walk options include recursion, which reaches inner/c.swift. The second call below
  // uses default options and is refused.
  auto inputs = collectSourceInputs(
      {(root_ / "src").string(), "-"}, {true, true, {}},
      [&](const std::string& path, const std::string& error) { errors.push_back(path + ": " + error); });
  std::vector<std::string> names;
  for (const auto& input : inputs)
    names.push_back(input.isStandardInput ? "<stdin>" : input.path.lexically_relative(root_).string());
  // The files come out sorted (a before b, though b was created first), notes.txt is dropped, and
  // "-" keeps its place after the directory's files.
  EXPECT_EQ(names, (std::vector<std::string>{"src/a.swift", "src/b.swift", "src/inner/c.swift", "<stdin>"}));
  EXPECT_TRUE(errors.empty());

  // Without recursion, a directory argument goes to the error callback, and the message suggests
  // -r.
  collectSourceInputs({(root_ / "src").string()}, {}, [&](const std::string& path, const std::string& error) {
    errors.push_back(path + ": " + error);
  });
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("pass -r"), std::string::npos);
  // No paths at all yields standard input; the callback is empty because nothing fails.
  EXPECT_TRUE(collectSourceInputs({}, {}, {}).front().isStandardInput);
}

TEST_F(CliFiles, InPlaceReplaceKeepsPermissionsAndLeavesNoTemporary) {
  const fs::path file = root_ / "a.swift";
  touch(file);
  ::chmod(file.c_str(), 0640);
  InPlaceFile(file).replace("let b = 2\n");
  std::stringstream content;
  content << std::ifstream(file).rdbuf();
  EXPECT_EQ(content.str(), "let b = 2\n");
  struct stat info {};
  ::stat(file.c_str(), &info);
  EXPECT_EQ(info.st_mode & 07777, 0640u);
  // Only a.swift and the src directory from SetUp may remain; a leftover temporary would make it
  // 3.
  EXPECT_EQ(std::distance(fs::directory_iterator(root_), fs::directory_iterator()), 2);  // a.swift and src

  // A missing file fails at construction, before any replace.
  EXPECT_THROW(InPlaceFile(root_ / "absent.swift"), std::system_error);
  // The file is rewritten after `stale` is built, so replace must refuse with runtime_error rather
  // than overwrite the newer content.
  InPlaceFile stale(file);
  touch(file);
  EXPECT_THROW(stale.replace("let c = 3\n"), std::runtime_error);
  // The refused replace must not leave a temporary behind either.
  EXPECT_EQ(std::distance(fs::directory_iterator(root_), fs::directory_iterator()), 2);
}

// Runs both serial and parallel modes.
TEST(FileRunner, EmitsInInputOrderWhateverFinishesFirst) {
  for (bool parallel : {false, true}) {
    std::vector<std::size_t> order;
    runInOrder(
        40, parallel,
        [](std::size_t i) {
          // Every seventh index is delayed by 2 ms so that, in parallel mode, later indexes finish
          // first. The consumer must still receive them in index order, each paired with its own
          // result.
          if (i % 7 == 0) std::this_thread::sleep_for(std::chrono::milliseconds(2));
          FileResult result;
          result.standardOutput = std::to_string(i);
          return result;
        },
        [&](std::size_t i, FileResult& result) {
          EXPECT_EQ(result.standardOutput, std::to_string(i));
          order.push_back(i);
        });
    ASSERT_EQ(order.size(), 40u);
    // 40 consumed results in nondecreasing order show that output order follows input order, not
    // finish order.
    EXPECT_TRUE(std::is_sorted(order.begin(), order.end()));
  }
}

}  // namespace
}  // namespace tresslo::cli
