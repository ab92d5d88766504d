#pragma once

#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace tresslo::cli {

// Arguments after the command name.
using Arguments = std::vector<std::string>;

struct Streams {
  std::istream& in;
  std::ostream& out;
  std::ostream& err;
};

// Exit codes of every command.
enum ExitCode : int { success = 0, failure = 1, usageError = 2 };

int runFormat(const Arguments& arguments, Streams streams);
int runLint(const Arguments& arguments, Streams streams);
int runDumpConfiguration(const Arguments& arguments, Streams streams);
// Prints the syntax tree of a file or standard input; parse diagnostics go to standard error.
int runDumpTree(const Arguments& arguments, Streams streams);
// Serves the language server protocol on standard input and output until the client says `exit`.
int runLsp(const Arguments& arguments, Streams streams);

// Runs the whole command line (argv without the program name).
int run(const Arguments& arguments, Streams streams);

}  // namespace tresslo::cli
