/*
 * Prints a configuration as JSON: the defaults when no argument is given, or else the file at the
 * single path, with its warnings or error on the error stream. A file that cannot be read yields
 * failure and no JSON.
 */
#include <exception>

#include "cli/Commands.h"
#include "cli/ConfigurationResolver.h"

namespace tresslo::cli {

int runDumpConfiguration(const Arguments& arguments, Streams streams) {
  if (arguments.size() > 1) {
    streams.err << "error: dump-configuration takes at most one path (see 'tresslo --help')\n";
    return usageError;
  }
  if (arguments.empty()) {
    streams.out << Configuration().asJsonString() << "\n";
    return success;
  }
  const std::string& path = arguments.front();
  std::string messages;
  auto configuration = readConfiguration(
      path, [&](auto* warnings) { return Configuration::fromFile(path, warnings); }, messages);
  streams.err << messages;
  if (!configuration) return failure;
  streams.out << configuration->asJsonString() << "\n";
  return success;
}

}  // namespace tresslo::cli
