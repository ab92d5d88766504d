#pragma once

#include <sstream>
#include <string>
#include <vector>

#include "cli/Commands.h"

namespace tresslo::cli {

struct CliResult {
  int exitCode;
  std::string out;
  std::string err;
};

// Runs a command line in-process with the given standard input.
inline CliResult runCli(const Arguments& arguments, const std::string& input = {}) {
  std::istringstream in(input);
  std::ostringstream out, err;
  int exitCode = run(arguments, {in, out, err});
  return {exitCode, out.str(), err.str()};
}

}  // namespace tresslo::cli
