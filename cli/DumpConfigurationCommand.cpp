#include <exception>

#include "cli/Commands.h"
#include "tresslo/Configuration.h"

namespace tresslo::cli {

int runDumpConfiguration(const Arguments& arguments, Streams streams) {
  if (arguments.size() > 1) {
    streams.err << "error: dump-configuration takes at most one path (see 'tresslo --help')\n";
    return usageError;
  }
  try {
    Configuration configuration =
        arguments.empty() ? Configuration() : Configuration::fromFile(arguments.front());
    streams.out << configuration.asJsonString() << "\n";
    return success;
  } catch (const std::exception& error) {
    streams.err << (arguments.empty() ? "" : arguments.front() + ": ") << error.what() << "\n";
    return failure;
  }
}

}  // namespace tresslo::cli
