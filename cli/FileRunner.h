#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "cli/FindingReport.h"

namespace tresslo::cli {

// What processing one input produced; emitted in input order.
struct FileResult {
  std::string standardOutput;
  std::string standardError;
  bool failed = false;
  bool reportedFindings = false;  // a lint finding, or a file that would change under --check or --diff
  std::vector<ReportedFinding> findings;  // for the reporters that write one document for the whole run
};

// Runs `process` for inputs 0..count-1, on every core when `parallel`, and hands each result to `emit` in input
// order as soon as it and all earlier ones are done. `emit` always runs on the calling thread.
void runInOrder(std::size_t count, bool parallel, const std::function<FileResult(std::size_t)>& process,
                const std::function<void(std::size_t, FileResult&)>& emit);

}  // namespace tresslo::cli
