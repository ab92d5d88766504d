/*
 * Dispatches the command line. The help and version flags are answered directly; otherwise the
 * first argument selects an entry of kCommands, whose handler runs with the remaining arguments.
 * The same table produces the help text, so a command added to it is listed there too.
 */
#include <exception>
#include <string_view>

#include "cli/Commands.h"
#include "cli/RunOptions.h"
#include "tresslo/Version.h"

namespace tresslo::cli {

namespace {

// One subcommand: the name matched against the first argument, the synopsis and summary shown by
// help, and its handler.
struct Command {
  std::string_view name;
  std::string_view synopsis;
  std::string_view summary;
  int (*run)(const Arguments&, Streams);
};

constexpr Command kCommands[] = {
    {"format", "format [options] [paths]",
     "Format Swift files, or standard input, and print the result (or rewrite the files with -i).",
     runFormat},
    {"lint", "lint [options] [paths]", "Report where Swift files break the configured rules and layout.",
     runLint},
    {"dump-configuration", "dump-configuration [path]",
     "Print the configuration read from a .tresslo file, or the defaults when no path is given.",
     runDumpConfiguration},
    {"dump-tree", "dump-tree [--folded] [path]",
     "Print the syntax tree of a Swift file (standard input without a path); --folded folds operator "
     "sequences.",
     runDumpTree},
    {"lsp", "lsp [--lint-delay <milliseconds>]",
     "Serve the Language Server Protocol on standard input and output (formatting and diagnostics for editors).",
     runLsp},
};

void printHelp(std::ostream& out) {
  out << "tresslo: a fast Swift source formatter and linter.\n\n"
         "usage: tresslo <command> [options] [paths]\n"
         "       tresslo --help | --version\n\n"
         "commands:\n";
  for (const auto& command : kCommands)
    out << "  " << command.synopsis << "\n      " << command.summary << "\n";
  out << "\n" << runOptionsHelp();
}

}  // namespace

int run(const Arguments& arguments, Streams streams) {
  // With no arguments the help goes to the error stream with usageError, whereas an explicit
  // --help prints to standard output and succeeds.
  if (arguments.empty()) {
    printHelp(streams.err);
    return usageError;
  }
  const std::string& first = arguments.front();
  if (first == "--help" || first == "-h" || first == "help") {
    printHelp(streams.out);
    return success;
  }
  if (first == "--version") {
    streams.out << "tresslo " << version() << "\n";
    return success;
  }
  for (const auto& command : kCommands) {
    // The first command whose name matches runs. Any other first argument, including an unknown
    // option, falls through to the error below.
    if (command.name != first) continue;
    // Commands report their own failures with the path; this is the last line of defence against an abort.
    try {
      return command.run(Arguments(arguments.begin() + 1, arguments.end()), streams);
    } catch (const std::exception& error) {
      streams.err << "error: " << error.what() << '\n';
      return failure;
    }
  }
  streams.err << "error: unknown command '" << first << "' (see 'tresslo --help')\n";
  return usageError;
}

}  // namespace tresslo::cli
