#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "tresslo/Finding.h"

namespace tresslo::cli {

// How `tresslo lint` shows its findings.
enum class Reporter { text, json, sarif, github };

// The reporter named on the command line; none for an unknown name.
std::optional<Reporter> reporterNamed(std::string_view name);

// Where a finding or note points. Columns are counted in UTF-8 bytes, as the engine reports them, and in
// Unicode code points, which SARIF consumers expect.
struct ReportedLocation {
  std::string file;
  int line = 0;
  int column = 0;
  int codePointColumn = 0;
};

struct ReportedNote {
  std::string message;
  std::optional<ReportedLocation> location;
};

// A finding detached from the engine's category objects, so it can outlive the run that made it.
struct ReportedFinding {
  std::string file;  // the linted file, for findings without a location
  std::string category;
  std::string message;
  std::optional<ReportedLocation> location;
  std::vector<ReportedNote> notes;
};

// Turns the engine's findings about one file into reported ones; `source` is that file's text.
class FindingConverter {
 public:
  FindingConverter(std::string file, std::string_view source);
  ReportedFinding convert(const Finding& finding) const;

 private:
  std::optional<ReportedLocation> convert(const std::optional<Finding::Location>& location) const;

  std::string file_;
  std::string_view source_;
  std::vector<std::size_t> lineStarts_;
};

// "path:line:column: warning: [Category] message" and one "note" line per note.
std::string textReport(const ReportedFinding& finding);
// One workflow command per finding, as a GitHub Actions job reads them from standard output.
std::string githubReport(const ReportedFinding& finding);
// One JSON array of all findings.
std::string jsonReport(std::span<const ReportedFinding> findings);
// One SARIF 2.1.0 log with one run; each category is a rule of the tool.
std::string sarifReport(std::span<const ReportedFinding> findings);

}  // namespace tresslo::cli
