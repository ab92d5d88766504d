// `tresslo format` and `tresslo lint`: the options, the inputs, the configuration of each input, and the
// per-file work run in order or in parallel.

#include <unistd.h>

#include <exception>
#include <iostream>
#include <iterator>
#include <map>
#include <memory>
#include <mutex>
#include <sstream>
#include <variant>

#include "tresslo/SourceFileReader.h"
#include "tresslo/SwiftLinter.h"
#include "tresslo/TressloFormatter.h"
#include "cli/AtomicFile.h"
#include "cli/Commands.h"
#include "cli/FileRunner.h"
#include "cli/RunOptions.h"
#include "cli/SourceFiles.h"
#include "tresslo/Configuration.h"
#include "tresslo/TressloError.h"

namespace tresslo::cli {

namespace fs = std::filesystem;

namespace {

// A configuration, or why the file that should give it could not be read.
using ConfigurationOrError = std::variant<Configuration, std::string>;

// Finds and reads the `.tresslo` governing each input, once per file, from any thread.
class ConfigurationResolver {
 public:
  explicit ConfigurationResolver(std::optional<ConfigurationOrError> override) : override_(std::move(override)) {}

  ConfigurationOrError forLocation(const fs::path& location) {
    if (override_) return *override_;
    auto file = Configuration::urlForConfigurationFileApplyingTo(location);
    if (!file) return Configuration();
    std::lock_guard lock(mutex_);
    auto it = cache_.find(*file);
    if (it == cache_.end()) it = cache_.emplace(*file, read(*file)).first;
    return it->second;
  }

  static ConfigurationOrError read(const fs::path& file) {
    try {
      return Configuration::fromFile(file);
    } catch (const std::exception& error) {
      return file.string() + ": " + error.what();
    }
  }

 private:
  std::optional<ConfigurationOrError> override_;
  std::mutex mutex_;
  std::map<fs::path, ConfigurationOrError> cache_;
};

// `--configuration` names a file when one exists at that path, else it is JSON text.
ConfigurationOrError readConfigurationOption(const std::string& value) {
  std::error_code error;
  if (fs::is_regular_file(value, error)) return ConfigurationResolver::read(value);
  try {
    return Configuration::fromJson(value);
  } catch (const std::exception& failure) {
    return std::string("--configuration: ") + failure.what();
  }
}

std::string describe(const Finding::Location& location, std::string_view severity, std::string_view message) {
  std::ostringstream line;
  line << location.file << ':' << location.line << ':' << location.column << ": " << severity << ": " << message
       << '\n';
  return line.str();
}

std::string describe(const Finding& finding, std::string_view fallbackFile) {
  std::ostringstream text;
  auto place = [&](const std::optional<Finding::Location>& location) {
    if (location) {
      text << location->file << ':' << location->line << ':' << location->column << ": ";
    } else {
      text << fallbackFile << ": ";
    }
  };
  place(finding.location);
  text << "warning: [" << finding.category->description() << "] " << finding.message.text << '\n';
  for (const auto& note : finding.notes) {
    place(note.location);
    text << "note: " << note.message.text << '\n';
  }
  return text.str();
}

class SourceCommand {
 public:
  SourceCommand(RunOptions options, Streams streams) : options_(std::move(options)), streams_(streams) {}

  int run() {
    std::optional<ConfigurationOrError> override;
    if (options_.configuration) override = readConfigurationOption(*options_.configuration);
    ConfigurationResolver resolver(std::move(override));

    bool anyFailed = false;
    auto inputs = collectSourceInputs(options_.paths, options_.recursive, [&](const std::string& error) {
      streams_.err << "error: " << error << '\n';
      anyFailed = true;
    });
    std::string standardInput;
    if (std::any_of(inputs.begin(), inputs.end(), [](const SourceInput& input) { return input.isStandardInput; }))
      standardInput.assign(std::istreambuf_iterator<char>(streams_.in), std::istreambuf_iterator<char>());

    bool anyReported = false;
    const bool showProgress = inputs.size() > 300 && ::isatty(STDERR_FILENO) && &streams_.err == &std::cerr;
    runInOrder(
        inputs.size(), options_.parallel,
        [&](std::size_t index) { return process(inputs[index], resolver, standardInput); },
        [&](std::size_t index, FileResult& result) {
          if (showProgress) streams_.err << "\r\033[K";
          streams_.out << result.standardOutput;
          streams_.err << result.standardError;
          anyFailed |= result.failed;
          anyReported |= result.reportedFindings;
          if (showProgress) streams_.err << '[' << index + 1 << '/' << inputs.size() << "] " << std::flush;
        });
    if (showProgress) streams_.err << "\r\033[K";
    streams_.out.flush();
    return anyFailed || (options_.strict && anyReported) ? failure : success;
  }

 private:
  FileResult process(const SourceInput& input, ConfigurationResolver& resolver, const std::string& standardInput) {
    FileResult result;
    std::optional<fs::path> name = input.isStandardInput
                                       ? (options_.assumeFilename ? std::optional<fs::path>(*options_.assumeFilename)
                                                                  : std::nullopt)
                                       : std::optional<fs::path>(input.path);
    std::string displayName = name ? name->string() : "<stdin>";
    auto fail = [&](const std::string& message) {
      result.standardError += message + '\n';
      result.failed = true;
      return result;
    };

    std::string source;
    if (input.isStandardInput) {
      source = standardInput;
    } else {
      try {
        source = readSourceFile(input.path);
      } catch (const std::exception& error) {
        return fail(displayName + ": error: " + error.what());
      }
    }

    ConfigurationOrError configuration =
        resolver.forLocation(name ? *name : fs::current_path() / "placeholder");
    if (const auto* error = std::get_if<std::string>(&configuration)) return fail("error: " + *error);

    std::string diagnostics;
    ParsingDiagnosticHandler onDiagnostic = [&](const ParsingDiagnostic& diagnostic) {
      diagnostics += describe(diagnostic.location, "error", diagnostic.message);
    };
    try {
      if (options_.mode == RunMode::format) {
        formatSource(std::get<Configuration>(configuration), source, name, onDiagnostic, result);
      } else {
        lintSource(std::get<Configuration>(configuration), source, name, displayName, onDiagnostic, result);
      }
    } catch (const TressloError& error) {
      if (error.kind() == TressloError::Kind::fileContainsInvalidSyntax && options_.ignoreUnparsableFiles) {
        // Standard output must still carry the text, or a pipeline would lose it.
        if (options_.mode == RunMode::format && !options_.inPlace) result.standardOutput = source;
        return result;
      }
      result.standardError += diagnostics;
      return fail(displayName + ": error: " + error.what());
    } catch (const std::exception& error) {
      result.standardError += diagnostics;
      return fail(displayName + ": error: " + error.what());
    }
    return result;
  }

  void formatSource(const Configuration& configuration, const std::string& source, const std::optional<fs::path>& name,
                    const ParsingDiagnosticHandler& onDiagnostic, FileResult& result) {
    TressloFormatter formatter(configuration);
    formatter.debugOptions.set(DebugOptions::disablePrettyPrint, options_.debugDisablePrettyPrint);
    formatter.debugOptions.set(DebugOptions::dumpTokenStream, options_.debugDumpTokenStream);
    // The token-stream dump goes to standard output ahead of the file's text.
    std::ostringstream dump;
    formatter.debugOutput = &dump;
    StringOutputStream output;
    formatter.format(source, output, name, Selection::fromOffsetRanges(options_.offsets), options_.experimentalFeatures,
                     onDiagnostic);
    result.standardOutput = dump.str();
    if (!options_.inPlace) {
      result.standardOutput += output.text();
    } else if (output.text() != source) {
      replaceFileAtomically(*name, output.text());
    }
  }

  void lintSource(const Configuration& configuration, const std::string& source, const std::optional<fs::path>& name,
                  const std::string& displayName, const ParsingDiagnosticHandler& onDiagnostic, FileResult& result) {
    SwiftLinter linter(configuration, [&](const Finding& finding) {
      result.standardError += describe(finding, displayName);
      result.reportedFindings = true;
    });
    linter.debugOptions.set(DebugOptions::disablePrettyPrint, options_.debugDisablePrettyPrint);
    linter.debugOptions.set(DebugOptions::dumpTokenStream, options_.debugDumpTokenStream);
    std::ostringstream dump;
    linter.debugOutput = &dump;
    linter.lint(source, name, options_.experimentalFeatures, onDiagnostic);
    result.standardOutput = dump.str();
  }

  RunOptions options_;
  Streams streams_;
};

int runSourceCommand(RunMode mode, const Arguments& arguments, Streams streams) {
  try {
    return SourceCommand(parseRunOptions(mode, arguments), streams).run();
  } catch (const UsageError& error) {
    streams.err << "error: " << error.what() << " (see 'tresslo --help')\n";
    return usageError;
  }
}

}  // namespace

int runFormat(const Arguments& arguments, Streams streams) {
  return runSourceCommand(RunMode::format, arguments, streams);
}

int runLint(const Arguments& arguments, Streams streams) { return runSourceCommand(RunMode::lint, arguments, streams); }

}  // namespace tresslo::cli
