#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "tresslo/Selection.h"
#include "cli/Commands.h"

namespace tresslo::cli {

enum class RunMode { format, lint };

// The options of `tresslo format` and `tresslo lint`.
struct RunOptions {
  RunMode mode = RunMode::format;
  std::vector<std::string> paths;
  std::optional<std::string> configuration;  // a file path or JSON text
  std::optional<std::string> assumeFilename;
  bool inPlace = false;
  bool recursive = false;
  bool parallel = false;
  bool strict = false;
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

}  // namespace tresslo::cli
