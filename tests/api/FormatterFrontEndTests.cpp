#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <vector>

#include "tresslo/SwiftLinter.h"
#include "tresslo/TressloFormatter.h"
#include "tresslo/TressloError.h"

namespace tresslo {
namespace {

namespace fs = std::filesystem;

// Counts writes, so a test can tell "wrote nothing" from "wrote an empty text".
class RecordingOutput : public TextOutputStream {
 public:
  void write(std::string_view text) override { writes.emplace_back(text); }
  std::vector<std::string> writes;
};

Configuration noRules() {
  Configuration configuration;
  configuration.rules.clear();
  return configuration;
}

TressloError::Kind failureOf(const std::function<void()>& call) {
  try {
    call();
  } catch (const TressloError& error) {
    return error.kind();
  }
  ADD_FAILURE() << "no TressloError";
  return TressloError::Kind::configurationDumpFailed;
}

TEST(FormatterFrontEnd, EmptyTextWritesNothingAtAll) {
  TressloFormatter formatter(noRules());
  RecordingOutput output;
  formatter.format("", output);
  EXPECT_TRUE(output.writes.empty());
  formatter.format(" ", output);
  EXPECT_EQ(output.writes.size(), 1u);
}

TEST(FormatterFrontEnd, RejectsMissingFilesDirectoriesAndUnknownFeatures) {
  TressloFormatter formatter(noRules());
  RecordingOutput output;
  const fs::path directory = fs::temp_directory_path() / ("tresslo-frontend-" + std::to_string(::getpid()));
  fs::create_directories(directory);
  EXPECT_EQ(failureOf([&] { formatter.formatFile(directory / "absent.swift", output); }),
            TressloError::Kind::fileNotReadable);
  EXPECT_EQ(failureOf([&] { formatter.formatFile(directory, output); }), TressloError::Kind::isDirectory);
  fs::remove_all(directory);

  // The feature check comes before parsing, so even unparsable text fails with it.
  try {
    formatter.format("let = (", output, std::nullopt, Selection::infinite(), {"NoSuchFeature"});
    FAIL();
  } catch (const TressloError& error) {
    EXPECT_STREQ(error.what(), "experimental feature 'NoSuchFeature' was not recognized by the Swift parser");
  }
  EXPECT_TRUE(output.writes.empty());
}

TEST(FormatterFrontEnd, SyntaxErrorsFailOnlyWithAHandler) {
  TressloFormatter formatter(noRules());
  std::vector<std::string> seen;
  ParsingDiagnosticHandler handler = [&](const ParsingDiagnostic& diagnostic) {
    const Finding::Location& location = diagnostic.location;
    seen.push_back(location.file + ":" + std::to_string(location.line) + ":" + std::to_string(location.column) + " " +
                   diagnostic.message);
  };
  RecordingOutput output;
  EXPECT_EQ(failureOf([&] { formatter.format("let a = 1\nlet = 4\n", output, "x.swift", Selection::infinite(), {}, handler); }),
            TressloError::Kind::fileContainsInvalidSyntax);
  EXPECT_EQ(seen, std::vector<std::string>{"x.swift:2:4 expected pattern"});
  EXPECT_TRUE(output.writes.empty());

  seen.clear();
  formatter.debugOptions.insert(DebugOptions::disablePrettyPrint);
  formatter.format("let = 4\n", output);
  EXPECT_EQ(output.writes, std::vector<std::string>{"let = 4\n"});

  // An editor placeholder is tolerated even with a handler, which never hears of it.
  formatter.format("f(<#x#>)\n", output, std::nullopt, Selection::infinite(), {}, handler);
  EXPECT_TRUE(seen.empty());
  EXPECT_EQ(output.writes.back(), "f(<#x#>)\n");
}

TEST(FormatterFrontEnd, DisabledPrettyPrintKeepsTheTextExactly) {
  TressloFormatter formatter(noRules());
  formatter.debugOptions.set(DebugOptions::disablePrettyPrint, true);
  const std::string source = "\xEF\xBB\xBF#!/usr/bin/swift\nlet  x =\t1 // c\r\n\n\n/* b */ func  f( ) {}\n\n";
  StringOutputStream output;
  formatter.format(source, output);
  EXPECT_EQ(output.text(), source);
}

TEST(FormatterFrontEnd, IgnoredFileIsReturnedByteForByte) {
  const std::string source = "// tresslo-ignore-file\nlet   x=1;let y  =  2\nfunc  f( ) {   }\n";
  StringOutputStream output;
  TressloFormatter(noRules()).format(source, output);
  EXPECT_EQ(output.text(), source);
}

TEST(LinterFrontEnd, ReportsNothingWithoutAConsumerCallAndFailsLikeTheFormatter) {
  std::vector<std::string> findings;
  SwiftLinter linter(noRules(), [&](const Finding& finding) { findings.push_back(finding.message.text); });
  linter.lint("");
  EXPECT_TRUE(findings.empty());
  EXPECT_EQ(failureOf([&] { linter.lint("x", std::nullopt, {"NoSuchFeature"}); }),
            TressloError::Kind::unrecognizedExperimentalFeature);
  linter.debugOptions.insert(DebugOptions::disablePrettyPrint);
  linter.lint("let   x = 1\n");
  EXPECT_TRUE(findings.empty());
}

}  // namespace
}  // namespace tresslo

namespace tresslo {
namespace {

// Without a diagnostic handler broken text is formatted too; the layout must stay balanced however broken.
TEST(FormatterFrontEnd, BrokenTextWithoutAHandlerNeverStopsTheProgram) {
  const char* sources[] = {"x = \"\"\"\nabc\n", "if let x = \"\"\"\n", "f(\"\"\"\n", "let a = [\"\"\"\n  b\n", "switch x { @unknown }\n",
                           // Unparsable text kept among a tuple's or a call's elements.
                           "let x = (a, b c\n#if d\n)\n", "f(a, b c\n#if d\n)\n",
                           // ... and among a property's accessors.
                           "var x: V {\n  get {}\n  1\n  set {}\n}\n",
                           // A parameter list cut off after its name: unparsable text that holds no token.
                           "func(r\n"};
  for (const char* source : sources) {
    StringOutputStream output;
    try {
      TressloFormatter(noRules()).format(source, output);
    } catch (const std::exception&) {
      // Refusing is fine; stopping the program is not.
    }
  }
}

// A negative blank-line limit, which the record can hold, makes the printer drop the line break between two
// statements; the layout check catches it and the caller gets the file's error, with nothing written.
TEST(FormatterFrontEnd, ABrokenInternalInvariantIsAnErrorForThatFileOnly) {
  Configuration broken = noRules();
  broken.maximumBlankLines = -1;
  TressloFormatter formatter(broken);
  RecordingOutput output;
  try {
    formatter.format("let a = 1\nlet b = 2\n", output);
    ADD_FAILURE() << "no error";
  } catch (const TressloError& error) {
    EXPECT_EQ(error.kind(), TressloError::Kind::internalError);
    EXPECT_TRUE(std::string_view(error.what()).starts_with("internal error: ")) << error.what();
    EXPECT_TRUE(std::string_view(error.what()).ends_with("; the source is left as it was")) << error.what();
  }
  EXPECT_TRUE(output.writes.empty());
  // The same formatter goes on with the next file.
  formatter.format("let a = 1", output);
  EXPECT_EQ(output.writes, std::vector<std::string>{"let a = 1"});
}

}  // namespace
}  // namespace tresslo
