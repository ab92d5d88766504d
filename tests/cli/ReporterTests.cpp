/*
 * Checks that the text, json, github and sarif reporters of lint carry the same findings, and that
 * exit codes stay the same across reporters, with --strict turning warnings into failure. It also
 * checks that json and sarif each stay one document with no findings or across several files.
 * SarifUris calls sarifReport directly to check how paths become URIs.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "cli/FindingReport.h"
#include "tests/cli/CliRunner.h"
#include "tests/cli/TemporaryTree.h"

namespace tresslo::cli {
namespace {

using Reporters = TemporaryTree;

// Two overloads (a finding with a note) and a force unwrap after a two-byte character.
const std::string kSource = "func a(x: () -> Void) {}\nfunc a(y: () -> Void) {}\nlet s = \"é\"; let v = w!\n";
// Turns on exactly the two rules kSource triggers.
const std::string kRules = R"({"rules":{"AmbiguousTrailingClosureOverload":true,"NeverForceUnwrap":true}})";

TEST_F(Reporters, EachReporterShowsTheSameFindingsAndKeepsTheExitCodes) {
  // The ',' and ':' in the name exercise escaping in the github output.
  const auto file = write("a,b:c.swift", kSource);
  auto run = [&](std::vector<std::string> extra) {
    Arguments arguments{"lint", "--configuration", kRules, file};
    arguments.insert(arguments.end(), extra.begin(), extra.end());
    return runCli(arguments);
  };

  auto text = run({});
  // Warnings alone exit 0 without --strict. Text findings go to stderr, and each note follows its
  // finding.
  EXPECT_EQ(text.exitCode, 0);
  EXPECT_EQ(text.out, "");
  EXPECT_EQ(text.err, file + ":1:6: warning: [AmbiguousTrailingClosureOverload] rename 'a(x:)' so it is no longer "
                             "ambiguous when called with a trailing closure\n" +
                          file + ":2:6: note: ambiguous overload 'a(y:)' is here\n" + file +
                          ":3:23: warning: [NeverForceUnwrap] do not force unwrap 'w'\n");

  auto json = run({"--reporter", "json"});
  // json writes only to stdout and leaves stderr empty.
  EXPECT_EQ(json.exitCode, 0);
  EXPECT_EQ(json.err, "");
  auto findings = nlohmann::json::parse(json.out);
  // Two findings: the note is nested in the first one, not a third entry.
  ASSERT_EQ(findings.size(), 2u);
  EXPECT_EQ(findings[0]["category"], "AmbiguousTrailingClosureOverload");
  EXPECT_EQ(findings[0]["notes"][0], (nlohmann::json{{"path", file}, {"line", 2}, {"column", 6},
                                                      {"message", "ambiguous overload 'a(y:)' is here"}}));
  // Column 23 counts bytes: "é" takes two bytes before the w.
  EXPECT_EQ(findings[1], (nlohmann::json{{"path", file},
                                         {"line", 3},
                                         {"column", 23},
                                         {"severity", "warning"},
                                         {"category", "NeverForceUnwrap"},
                                         {"message", "do not force unwrap 'w'"},
                                         {"notes", nlohmann::json::array()}}));

  // Workflow commands: the path's ',' and ':' escaped, the note on a second message line, code-point columns.
  auto github = run({"--reporter=github", "--strict"});
  // --strict makes warnings exit 1.
  EXPECT_EQ(github.exitCode, 1);
  std::string escapedFile = file;
  // Percent-encodes ',' as %2C and ':' as %3A; each search resumes past the three inserted
  // characters.
  for (auto [from, to] : {std::pair{",", "%2C"}, std::pair{":", "%3A"}})
    for (auto at = escapedFile.find(from); at != std::string::npos; at = escapedFile.find(from, at + 3))
      escapedFile.replace(at, 1, to);
  // The note becomes a second message line through %0A, with its position in parentheses. col=22
  // counts "é" as one code point, where json has byte column 23.
  EXPECT_EQ(github.out, "::warning file=" + escapedFile +
                            ",line=1,col=6,title=AmbiguousTrailingClosureOverload::rename 'a(x:)' so it is no "
                            "longer ambiguous when called with a trailing closure%0Anote: ambiguous overload "
                            "'a(y:)' is here (2:6)\n::warning file=" +
                            escapedFile + ",line=3,col=22,title=NeverForceUnwrap::do not force unwrap 'w'\n");

  EXPECT_EQ(run({"--reporter", "sarif", "--strict"}).exitCode, 1);
  // An unknown reporter and a reporter on format are both usage errors.
  EXPECT_EQ(run({"--reporter", "xml"}).exitCode, usageError);
  EXPECT_EQ(runCli({"format", "--reporter", "json", file}).exitCode, usageError);
}

TEST_F(Reporters, StructuredReportsStayOneDocumentWithoutFindingsAndAcrossFiles) {
  const auto clean = write("clean.swift", "let a = 1\n");
  // No findings still gives a valid empty JSON array.
  EXPECT_EQ(runCli({"lint", "--configuration", kRules, "--reporter", "json", clean}).out, "[]\n");
  const auto first = write("first.swift", "let a = b!\n");
  const auto second = write("second.swift", "let c = d!\n");
  // A parallel run over three files still gives one sarif run, with results in input order;
  // clean.swift adds none.
  auto sarif = runCli({"lint", "--configuration", kRules, "--reporter", "sarif", "-p", first, second, clean});
  auto log = nlohmann::json::parse(sarif.out);
  ASSERT_EQ(log["runs"].size(), 1u);
  const auto& results = log["runs"][0]["results"];
  ASSERT_EQ(results.size(), 2u);
  EXPECT_EQ(results[0]["locations"][0]["physicalLocation"]["artifactLocation"]["uri"], "file://" + first);
  EXPECT_EQ(results[1]["locations"][0]["physicalLocation"]["artifactLocation"]["uri"], "file://" + second);
  // The rules list holds only NeverForceUnwrap, the one rule that fired, though
  // AmbiguousTrailingClosureOverload is also enabled.
  EXPECT_EQ(log["runs"][0]["tool"]["driver"]["rules"], (nlohmann::json::array({{{"id", "NeverForceUnwrap"},
                                                                                 {"name", "NeverForceUnwrap"}}})));
}

TEST(SarifUris, PathsBecomeUriReferences) {
  const std::vector<std::pair<std::string, std::string>> cases{
      {"Sources/a.swift", "Sources/a.swift"},
      {"/tmp/my file#1.swift", "file:///tmp/my%20file%231.swift"},
      {"<stdin>", "%3Cstdin%3E"},
      {"é.swift", "%C3%A9.swift"},
  };
  for (const auto& [path, uri] : cases) {
    // A report with a single finding at `path`, parsed back to read its URI.
    auto log = nlohmann::json::parse(sarifReport(std::vector<ReportedFinding>{{path, "Rule", "m", std::nullopt, {}}}));
    EXPECT_EQ(log["runs"][0]["results"][0]["locations"][0]["physicalLocation"]["artifactLocation"]["uri"], uri)
        << path;
  }
}

}  // namespace
}  // namespace tresslo::cli
