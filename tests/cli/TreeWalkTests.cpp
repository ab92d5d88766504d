/*
 * Checks which files the command line's recursive format visits. The fixture's tree holds hidden
 * directories, a .tressloignore with a directory pattern and a glob, and symbolic links that lead
 * outside the walked directory. The tests then vary the --exclude patterns and whether links are
 * followed.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "tests/cli/CliRunner.h"
#include "tests/cli/TemporaryTree.h"

namespace tresslo::cli {
namespace {

namespace fs = std::filesystem;

// Each file holds its own name, so the output lists the files visited, in order.
class TreeWalk : public TemporaryTree {
 protected:
  void SetUp() override {
    TemporaryTree::SetUp();
    for (const char* file : {"proj/a.swift", "proj/Generated/g.swift", "proj/x.pb.swift", "proj/.git/h.swift",
                             "proj/.build/b.swift", "proj/sub/c.swift", "proj/sub/skip.swift",
                             "proj/sub/deep/d.swift", "outside/o.swift"})
      write(file, std::string("// ") + file + "\n");
    // The ignore file mixes a comment line, a directory pattern and a file glob, with an empty
    // line between them.
    write("proj/.tressloignore", "# generated code\nGenerated/\n\n*.pb.swift\n");
    // Both links point outside proj. Without --follow-symlinks neither is visited. With it, each
    // reaches outside/o.swift, which is why that file is listed twice.
    fs::create_directory_symlink(root_ / "outside", root_ / "proj" / "linked");
    fs::create_symlink(root_ / "outside" / "o.swift", root_ / "proj" / "file-link.swift");
  }

  std::string visited(Arguments more) {
    Arguments arguments{"format", "--configuration", "{\"rules\": {}}", "--debug-disable-pretty-print", "-r"};
    arguments.insert(arguments.end(), more.begin(), more.end());
    auto result = runCli(arguments);
    EXPECT_EQ(result.exitCode, 0) << result.err;
    return result.out;
  }
};

TEST_F(TreeWalk, StaysInTheTreeAndSkipsHiddenIgnoredAndExcludedPaths) {
  EXPECT_EQ(visited({path("proj"), "--exclude", "sub/skip.swift", "--exclude=deep"}),
            "// proj/a.swift\n// proj/sub/c.swift\n");
  EXPECT_EQ(visited({path("proj"), "--follow-symlinks", "--exclude", "sub/*"}),
            "// proj/a.swift\n// outside/o.swift\n// outside/o.swift\n");
}

TEST_F(TreeWalk, WalksWhatIsNamedOnTheCommandLine) {
  // Paths named directly are walked even when they are hidden or ignored, and a named directory
  // link is followed without --follow-symlinks.
  EXPECT_EQ(visited({path("proj/.build"), path("proj/x.pb.swift"), path("proj/linked")}),
            "// proj/.build/b.swift\n// proj/x.pb.swift\n// outside/o.swift\n");
  // A nested ignore file takes over from the one above, like a nested .tresslo.
  write("proj/sub/.tressloignore", "c.swift\n");
  // No --exclude is given here, so skip.swift is visited again.
  EXPECT_EQ(visited({path("proj/sub")}), "// proj/sub/deep/d.swift\n// proj/sub/skip.swift\n");
}

}  // namespace
}  // namespace tresslo::cli
