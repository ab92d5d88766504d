#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "tresslo/Selection.h"
#include "cli/Commands.h"
#include "cli/FindingReport.h"
#include "cli/SourceFiles.h"

namespace tresslo::cli {

enum class RunMode { format, lint };

// The options of `tresslo format` and `tresslo lint`.
struct RunOptions {
  RunMode mode = RunMode::format;
  std::vector<std::string> paths;
  std::optional<std::string> configuration;  // a file path or JSON text
  std::optional<std::string> assumeFilename;
  bool help = false;
  bool inPlace = false;
  bool check = false;    // report files that would change, print nothing else
  bool diff = false;     // print a unified diff per file that would change
  bool verbose = false;  // with --in-place, name each file rewritten
  WalkOptions walk;
  bool parallel = false;
  bool strict = false;
  Reporter reporter = Reporter::text;  // (lint) how findings are shown
  bool ignoreUnparsableFiles = false;
  bool debugDisablePrettyPrint = false;
  bool debugDumpTokenStream = false;
  std::vector<ByteRange> offsets;
  std::vector<std::string> experimentalFeatures;
};

// A command line that cannot be run; its message is one line.
class UsageError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

RunOptions parseRunOptions(RunMode mode, const Arguments& arguments);

// The option reference printed by `tresslo --help`.
const char* runOptionsHelp();
// The help of one command: its usage line and the options.
std::string runCommandHelp(RunMode mode);

}  // namespace tresslo::cli
