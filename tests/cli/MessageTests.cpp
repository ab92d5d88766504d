/*
 * Checks how the binary words and places its diagnostics. Configuration warnings and errors carry
 * the .tresslo path with line and column, and appear once per configuration file rather than once
 * per source file. --configuration accepts JSON text or a path, and standard input is named
 * <stdin> or the --assume-filename value. Control characters in paths are escaped, diagnostics per
 * file are capped, and help and debug output go to the right streams. kPlain turns rules and
 * pretty printing off so only parse and configuration messages appear, and `with` appends it to a
 * command.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "tests/cli/CliRunner.h"
#include "tests/cli/TemporaryTree.h"

namespace tresslo::cli {
namespace {

namespace fs = std::filesystem;

using Messages = TemporaryTree;

const Arguments kPlain = {"--configuration", "{\"rules\": {}}", "--debug-disable-pretty-print"};

// Taken by value and returned with `more` appended.
Arguments with(Arguments arguments, const Arguments& more) {
  arguments.insert(arguments.end(), more.begin(), more.end());
  return arguments;
}

TEST_F(Messages, ConfigurationProblemsAreReportedOncePerFileWithTheirPosition) {
  // 2:3 is the misspelled key after two spaces of indent; 3:11 is where OrderedImport starts after
  // "  rules: {".
  const auto tresslo = write("warned/.tresslo", "{\n  lineLenght: 80,\n  rules: {OrderedImport: true},\n}\n");
  const auto a = write("warned/a.swift", "let a = 1\n");
  const auto b = write("warned/b.swift", "let b = 1\n");
  auto warned = runCli({"format", a, b});
  EXPECT_EQ(warned.exitCode, 0) << warned.err;
  // Both source files share this .tresslo, yet each warning appears once, and warnings leave the
  // exit code at 0.
  EXPECT_EQ(warned.err,
            tresslo + ":2:3: warning: unknown key `lineLenght` (did you mean `lineLength`?)\n" + tresslo +
                ":3:11: warning: unknown rule `OrderedImport` (did you mean `OrderedImports`?)\n");

  // -1 is outside 0 to 1000. The error stops the run: exit 1, nothing on stdout, and one report
  // despite two files.
  const auto broken = write("broken/.tresslo", "{\n  \"maximumBlankLines\": -1\n}\n");
  auto failed =
      runCli({"format", write("broken/a.swift", "let a = 1\n"), write("broken/b.swift", "let b = 1\n")});
  EXPECT_EQ(failed.exitCode, 1);
  EXPECT_EQ(failed.out, "");
  EXPECT_EQ(failed.err,
            broken + ":2:3: error: the key `maximumBlankLines` must be from 0 to 1000 but is -1\n");

  // A directory named .tresslo is passed over for the defaults with a warning that has no line or
  // column; the exit code stays 0.
  fs::create_directories(root_ / "skipped" / ".tresslo");
  auto passedOver =
      runCli({"format", write("skipped/a.swift", "let a = 1\n"), write("skipped/b.swift", "let b = 1\n")});
  EXPECT_EQ(passedOver.exitCode, 0);
  EXPECT_EQ(passedOver.err,
            path("skipped/.tresslo") + ": warning: passed over for the defaults: it is a directory\n");
}

TEST_F(Messages, ConfigurationOptionIsJsonTextOrAPath) {
  // "./missing.json" is read as a path, so its read failure is reported under that path.
  auto missing = runCli({"format", "--configuration", "./missing.json"}, "let a = 1\n");
  EXPECT_EQ(missing.exitCode, 1);
  EXPECT_EQ(missing.err, "./missing.json: error: the file could not be read: No such file or directory\n");
  auto badText = runCli({"format", "--configuration", "{lineLength: 'x'}"}, "let a = 1\n");
  EXPECT_EQ(badText.err,
            "--configuration:1:2: error: the key `lineLength` expected a number but found a string\n");
}

TEST_F(Messages, StandardInputIsCalledStdinOrItsAssumedName) {
  // Both the diagnostic and the summary line name standard input <stdin>.
  auto parse = runCli(with({"format"}, kPlain), "let = 1\n");
  EXPECT_EQ(parse.err,
            "<stdin>:1:4: error: expected pattern\n<stdin>: error: file contains invalid Swift syntax\n");
  auto lint = runCli({"lint", "--configuration", "{\"rules\": {}}"}, "let  a = 1\n");
  EXPECT_EQ(lint.err.substr(0, 10), "<stdin>:1:") << lint.err;
  // --assume-filename replaces <stdin> in the messages.
  auto named = runCli({"lint", "--assume-filename", "Named.swift", "--configuration", "{\"rules\": {}}"},
                      "let  a = 1\n");
  EXPECT_EQ(named.err.substr(0, 12), "Named.swift:") << named.err;
}

TEST_F(Messages, PathsWithControlCharactersAreEscapedAndDiagnosticsAreCapped) {
  // The name holds a newline and an ESC byte; messages must show them as \n and \x1B so they
  // cannot break lines or start terminal escape sequences.
  const auto odd = write("odd\nname\x1b.swift", "let = 1\n");
  auto escaped = runCli(with({"format", odd}, kPlain));
  EXPECT_EQ(escaped.err.find('\x1b'), std::string::npos);
  EXPECT_NE(escaped.err.find("odd\\nname\\x1B.swift:1:4: error: expected pattern\n"), std::string::npos)
      << escaped.err;

  std::string many;
  // 60 lines with one parse error each. Only 50 diagnostics are shown, plus two more lines, one of
  // them the note counting the 10 hidden ones (60 - 50).
  for (int i = 0; i < 60; ++i) many += "let = " + std::to_string(i) + "\n";
  auto capped = runCli(with({"format", write("many.swift", many)}, kPlain));
  EXPECT_EQ(std::count(capped.err.begin(), capped.err.end(), '\n'), 50 + 2) << capped.err;
  EXPECT_NE(capped.err.find(path("many.swift") + ": note: 10 more diagnostics not shown\n"),
            std::string::npos);
}

TEST_F(Messages, CommandHelpAndDebugOutputGoWhereTheyBelong) {
  // Long --help under format and short -h under lint both print that command's usage on stdout;
  // rfind at 0 tests the prefix.
  for (const Arguments& arguments : {Arguments{"format", "--help"}, Arguments{"lint", "-h"}}) {
    auto help = runCli(arguments);
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_EQ(help.out.rfind("usage: tresslo " + arguments.front() + " [options] [paths]", 0), 0u)
        << help.out;
  }
  // The token-stream dump goes to stderr, so stdout still carries the formatted text unchanged.
  auto dump = runCli({"format", "--debug-dump-token-stream"}, "let a = 1\n");
  EXPECT_EQ(dump.out, "let a = 1\n");
  EXPECT_FALSE(dump.err.empty());
}

}  // namespace
}  // namespace tresslo::cli
