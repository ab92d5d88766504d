/*
 * Runs dump-tree. It parses the options, reads the source from the path or from standard input,
 * and prints the syntax tree, writing each parse diagnostic as an error line to the error stream.
 */
#include <exception>
#include <iterator>
#include <sstream>

#include "cli/Commands.h"
#include "cli/Messages.h"
#include "cli/SourceFiles.h"
#include "tresslo/SyntaxTreeDump.h"

namespace tresslo::cli {

int runDumpTree(const Arguments& arguments, Streams streams) {
  std::ostream& out = streams.out;
  std::ostream& err = streams.err;
  bool folded = false;
  std::string path;
  for (const std::string& argument : arguments) {
    if (argument == "--folded") {
      folded = true;
    } else if (argument.starts_with("-") && argument != "-") {
      err << "error: unknown option '" << argument << "'\nusage: tresslo dump-tree [--folded] [path]\n";
      return usageError;
    } else if (path.empty()) {
      path = argument;
    } else {
      err << "usage: tresslo dump-tree [--folded] [path]\n";
      return usageError;
    }
  }
  std::string source;
  if (path.empty() || path == "-") {
    source.assign(std::istreambuf_iterator<char>(streams.in), std::istreambuf_iterator<char>());
    // Diagnostics for standard input are named <stdin>.
    path = "<stdin>";
  } else {
    try {
      source = readFileText(path);
    } catch (const std::exception& error) {
      err << diagnosticLine(path, 0, 0, "error", error.what());
      return failure;
    }
  }
  bool parsed = dumpSyntaxTree(source, path, folded ? OperatorFolding::folded : OperatorFolding::unfolded, out,
                               [&](const ParsingDiagnostic& diagnostic) {
                                 err << diagnosticLine(diagnostic.location.file, diagnostic.location.line,
                                                       diagnostic.location.column, "error", diagnostic.message);
                               });
  // The exit code is failure exactly when dumpSyntaxTree returns false.
  return parsed ? success : failure;
}

}  // namespace tresslo::cli
