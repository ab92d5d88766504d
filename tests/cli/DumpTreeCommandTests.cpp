#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "../../cli/DumpTreeCommand.h"

namespace tresslo {
namespace {

struct DumpTreeRun {
  int status;
  std::string out;
  std::string err;
};

DumpTreeRun dumpTree(std::vector<std::string> arguments) {
  std::ostringstream out;
  std::ostringstream err;
  int status = runDumpTree(arguments, out, err);
  return {status, out.str(), err.str()};
}

TEST(DumpTreeCommandTest, PrintsTheTreeAndReportsDiagnosticsWithLocations) {
  auto path = std::filesystem::temp_directory_path() / "tresslo-dump-tree-test.swift";
  std::ofstream(path) << "let a = 1 + 2 * 3\nlet = 4\n";
  DumpTreeRun plain = dumpTree({path.string()});
  EXPECT_EQ(plain.status, 1);
  EXPECT_NE(plain.out.find("SequenceExpr"), std::string::npos);
  EXPECT_EQ(plain.err, path.string() + ":2:4: error: expected pattern\n");

  DumpTreeRun folded = dumpTree({"--folded", path.string()});
  EXPECT_EQ(folded.out.find("SequenceExpr"), std::string::npos);
  EXPECT_NE(folded.out.find("operation: BinaryOperatorExpr"), std::string::npos);
  std::filesystem::remove(path);
}

TEST(DumpTreeCommandTest, RejectsBadArguments) {
  EXPECT_EQ(dumpTree({"--nope"}).status, 2);
  EXPECT_EQ(dumpTree({"a.swift", "b.swift"}).status, 2);
  EXPECT_EQ(dumpTree({"/nonexistent/file.swift"}).status, 2);
}

}  // namespace
}  // namespace tresslo
