/*
 * Lets printer tests compare findings by value. makeContext builds a context over a source whose
 * reporter records each finding's category, message, line and column into a caller-owned vector.
 * That vector must outlive the context, because the reporter holds it by reference.
 */
#pragma once

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "core/Context.h"

namespace tresslo {

// A finding as a test compares it.
struct ReportedFinding {
  std::string category;
  std::string message;
  int line = 0;
  int column = 0;
  friend bool operator==(const ReportedFinding&, const ReportedFinding&) = default;
  friend std::ostream& operator<<(std::ostream& out, const ReportedFinding& finding) {
    return out << finding.line << ":" << finding.column << " [" << finding.category << "] "
               << finding.message;
  }
};

inline constexpr const char* testFileName = "Test.swift";

// A run context over `source` whose findings land in `findings`.
inline Context makeContext(const Configuration& configuration, std::string_view source,
                           std::vector<ReportedFinding>& findings) {
  return Context(
      configuration,
      [&findings](const Finding& finding) {
        // Every finding must be located in the one test file name the context is given.
        EXPECT_EQ(finding.location->file, testFileName);
        findings.push_back({std::string(finding.category->description()), finding.message.text,
                            finding.location->line, finding.location->column});
      },
      testFileName, syntax::SourceLocationConverter(testFileName, source));
}

}  // namespace tresslo
