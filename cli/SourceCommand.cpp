// `tresslo format` and `tresslo lint`: the options, the inputs, the configuration of each input, and the
// per-file work run in order or in parallel.

#include <unistd.h>

#include <atomic>
#include <exception>
#include <iostream>
#include <iterator>
#include <memory>
#include <sstream>

#include "tresslo/SwiftLinter.h"
#include "tresslo/TressloFormatter.h"
#include "cli/Commands.h"
#include "cli/ConfigurationResolver.h"
#include "cli/FileRunner.h"
#include "cli/InPlaceFile.h"
#include "cli/Messages.h"
#include "cli/RunOptions.h"
#include "cli/SourceFiles.h"
#include "cli/TemporaryFiles.h"
#include "cli/UnifiedDiff.h"
#include "tresslo/Configuration.h"
#include "tresslo/TressloError.h"

namespace tresslo::cli {

namespace fs = std::filesystem;

namespace {

// The most diagnostics shown for one file; the rest are counted in one closing line.
constexpr std::size_t kDiagnosticsShownPerFile = 50;

// Collects one file's diagnostics up to the limit.
class DiagnosticList {
 public:
  // Every call counts as one diagnostic even when lines holds several lines, as a text finding
  // with notes does; only the first 50 calls add text, later ones just raise hidden_.
  void add(std::string lines) {
    if (shown_ < kDiagnosticsShownPerFile) {
      text_ += lines;
      ++shown_;
    } else {
      ++hidden_;
    }
  }

  std::string text(std::string_view file) const {
    // With 53 diagnostics the text holds the first 50 and ends with a note naming 3 more.
    if (hidden_ == 0) return text_;
    return text_ +
           diagnosticLine(file, 0, 0, "note", std::to_string(hidden_) + " more diagnostics not shown");
  }

 private:
  std::string text_;
  std::size_t shown_ = 0;
  std::size_t hidden_ = 0;
};

// Runs one format or lint command: collects inputs, resolves a configuration for each, processes
// them through runInOrder, and merges the results into the streams and an exit status.
class SourceCommand {
 public:
  SourceCommand(RunOptions options, Streams streams) : options_(std::move(options)), streams_(streams) {}

  int run() {
    ConfigurationResolver resolver(options_.configuration);
    // Set up only for --in-place, whose replacements create temporary files beside the targets.
    if (options_.inPlace) installTemporaryFileCleanup();

    bool anyFailed = false;
    // A path that cannot be collected is reported at once and marks the run failed, while the
    // other inputs still run.
    auto inputs = collectSourceInputs(options_.paths, options_.walk,
                                      [&](const std::string& path, const std::string& error) {
                                        streams_.err << diagnosticLine(path, 0, 0, "error", error);
                                        anyFailed = true;
                                      });
    std::string standardInput;
    // Standard input is read once in full before any processing; every standard-input entry gets
    // the same text.
    if (std::any_of(inputs.begin(), inputs.end(),
                    [](const SourceInput& input) { return input.isStandardInput; }))
      standardInput.assign(std::istreambuf_iterator<char>(streams_.in), std::istreambuf_iterator<char>());

    // Resolved up front, in input order, so that each configuration file's messages appear once and in order.
    std::vector<const Configuration*> configurations;
    std::string messages;
    for (const SourceInput& input : inputs) {
      // Standard input without --assume-filename is resolved from a path in the current directory,
      // so the configuration nearest that directory applies.
      configurations.push_back(
          resolver.forLocation(nameOf(input).value_or(fs::current_path() / "placeholder"), messages));
      // A null configuration marks the run failed now; process later skips that input.
      anyFailed |= configurations.back() == nullptr;
    }
    streams_.err << messages;

    bool anyReported = false;
    std::vector<ReportedFinding> runFindings;
    // The counter appears only for more than 300 inputs, when standard error is a terminal and is
    // the stream written to, so captured output never holds its escape sequences.
    const bool showProgress = inputs.size() > 300 && ::isatty(STDERR_FILENO) && &streams_.err == &std::cerr;
    runInOrder(
        inputs.size(), options_.parallel,
        [&](std::size_t index) { return process(inputs[index], configurations[index], standardInput); },
        [&](std::size_t index, FileResult& result) {
          // Clears the counter line so the file's output does not mix with it.
          if (showProgress) streams_.err << "\r\033[K";
          streams_.out << result.standardOutput;
          // Once standard output fails the rest of the run would be lost too; main reports why.
          if (!streams_.out) outputFailed_ = true;
          streams_.err << result.standardError;
          anyFailed |= result.failed;
          anyReported |= result.reportedFindings;
          // Findings are gathered in input order for the reporters that write one document for the
          // whole run.
          std::move(result.findings.begin(), result.findings.end(), std::back_inserter(runFindings));
          if (showProgress) streams_.err << '[' << index + 1 << '/' << inputs.size() << "] " << std::flush;
        });
    if (showProgress) streams_.err << "\r\033[K";
    // These documents are written after all inputs, even when there are no findings.
    if (options_.reporter == Reporter::json) streams_.out << jsonReport(runFindings);
    if (options_.reporter == Reporter::sarif) streams_.out << sarifReport(runFindings);
    streams_.out.flush();
    // Under --strict, --check or --diff a reported finding or changed file also fails the run;
    // otherwise only failed inputs do.
    const bool reportsFail = options_.strict || options_.check || options_.diff;
    return anyFailed || (reportsFail && anyReported) ? failure : success;
  }

 private:
  // Standard input takes the --assume-filename name when one is given, or none.
  std::optional<fs::path> nameOf(const SourceInput& input) const {
    if (!input.isStandardInput) return input.path;
    if (options_.assumeFilename) return fs::path(*options_.assumeFilename);
    return std::nullopt;
  }

  FileResult process(const SourceInput& input, const Configuration* configuration,
                     const std::string& standardInput) {
    FileResult result;
    // Without a configuration (its error is already reported) the file is left alone.
    if (outputFailed_ || !configuration) {
      // After an output failure the input is skipped without being counted as failed, since main
      // reports that error; a missing configuration does count as failed.
      result.failed = !outputFailed_;
      return result;
    }
    // The engine names what it reports after this; standard input without a name is "<stdin>" everywhere.
    const fs::path name = nameOf(input).value_or("<stdin>");
    const std::string displayName = name.string();
    DiagnosticList diagnostics;
    // The token-stream dump is debugging output: it goes to standard error, ahead of the file's messages.
    std::ostringstream dump;
    // Every failure puts the dump first, then the collected diagnostics, then the error line, and
    // returns a copy of result.
    auto fail = [&](const std::string& message) {
      result.standardError +=
          dump.str() + diagnostics.text(displayName) + diagnosticLine(displayName, 0, 0, "error", message);
      result.failed = true;
      return result;
    };

    std::string source;
    std::optional<InPlaceFile> inPlace;
    if (input.isStandardInput) {
      source = standardInput;
    } else {
      try {
        // With --in-place the file is opened through InPlaceFile, so refusals such as a read-only
        // file or several hard links surface before formatting.
        if (options_.inPlace) inPlace.emplace(input.path);
        source = inPlace ? inPlace->read() : readFileText(input.path);
      } catch (const std::exception& error) {
        return fail(error.what());
      }
    }

    // Parser diagnostics share the per-file limit with text-reported findings.
    ParsingDiagnosticHandler onDiagnostic = [&](const ParsingDiagnostic& diagnostic) {
      const auto& location = diagnostic.location;
      diagnostics.add(diagnosticLine(location.file, location.line, location.column, "error", diagnostic.message));
    };
    try {
      if (options_.mode == RunMode::format) {
        std::string formatted = formatSource(*configuration, source, name, onDiagnostic, dump);
        const bool changed = formatted != source;
        // --check and --diff leave the file alone and only report whether it changed; both may be
        // given together.
        if (options_.check || options_.diff) {
          result.reportedFindings = changed;
          if (options_.check && changed)
            result.standardError = escaped(displayName) + ": would be reformatted\n";
          if (options_.diff) result.standardOutput = unifiedDiff(source, formatted, displayName);
        } else if (!inPlace) {
          result.standardOutput = std::move(formatted);
        } else if (changed) {
          inPlace->replace(formatted);
          if (options_.verbose) result.standardError = escaped(displayName) + ": reformatted\n";
        }
      } else {
        // The text reporter's findings land in diagnostics, which become this file's standard
        // error here.
        lintSource(*configuration, source, name, onDiagnostic, diagnostics, dump, result);
        result.standardError = diagnostics.text(displayName);
      }
      // The dump goes ahead of everything else the file writes to standard error.
      result.standardError.insert(0, dump.str());
    } catch (const TressloError& error) {
      // With --ignore-unparsable-files a syntax error is neither reported nor counted as a
      // failure.
      if (error.kind() == TressloError::Kind::fileContainsInvalidSyntax && options_.ignoreUnparsableFiles) {
        // Standard output must still carry the text, or a pipeline would lose it.
        if (options_.mode == RunMode::format && !options_.inPlace) result.standardOutput = source;
        return result;
      }
      return fail(error.what());
    } catch (const std::exception& error) {
      return fail(error.what());
    }
    return result;
  }

  std::string formatSource(const Configuration& configuration, const std::string& source, const fs::path& name,
                           const ParsingDiagnosticHandler& onDiagnostic, std::ostream& dump) {
    TressloFormatter formatter(configuration);
    formatter.debugOptions.set(DebugOptions::disablePrettyPrint, options_.debugDisablePrettyPrint);
    formatter.debugOptions.set(DebugOptions::dumpTokenStream, options_.debugDumpTokenStream);
    formatter.debugOutput = &dump;
    StringOutputStream output;
    // Offset ranges from the command line become the selection; the result is the text collected
    // by the string stream.
    formatter.format(source, output, name, Selection::fromOffsetRanges(options_.offsets),
                     options_.experimentalFeatures, onDiagnostic);
    return std::move(output).text();
  }

  void lintSource(const Configuration& configuration, const std::string& source, const fs::path& name,
                  const ParsingDiagnosticHandler& onDiagnostic, DiagnosticList& diagnostics, std::ostream& dump,
                  FileResult& result) {
    // The converter keeps a view of source for its line table, so it is built here where source
    // outlives every finding.
    const FindingConverter converter(name.string(), source);
    SwiftLinter linter(configuration, [&](const Finding& finding) {
      ReportedFinding reported = converter.convert(finding);
      // Any finding marks the file as reported, whichever reporter is chosen.
      result.reportedFindings = true;
      // Text findings share the diagnostics limit, github commands go to this file's standard
      // output, and json or sarif findings are kept for the single document written after the run.
      switch (options_.reporter) {
        case Reporter::text:
          diagnostics.add(textReport(reported));
          break;
        case Reporter::github:
          result.standardOutput += githubReport(reported);
          break;
        case Reporter::json:
        case Reporter::sarif:
          result.findings.push_back(std::move(reported));
          break;
      }
    });
    linter.debugOptions.set(DebugOptions::disablePrettyPrint, options_.debugDisablePrettyPrint);
    linter.debugOptions.set(DebugOptions::dumpTokenStream, options_.debugDumpTokenStream);
    linter.debugOutput = &dump;
    linter.lint(source, name, options_.experimentalFeatures, onDiagnostic);
  }

  RunOptions options_;
  Streams streams_;

  // Atomic because process may run on several threads while emit sets it on the calling thread.
  std::atomic<bool> outputFailed_ = false;
};

int runSourceCommand(RunMode mode, const Arguments& arguments, Streams streams) {
  try {
    RunOptions options = parseRunOptions(mode, arguments);
    if (options.help) {
      streams.out << runCommandHelp(mode);
      return success;
    }
    return SourceCommand(std::move(options), streams).run();
  } catch (const UsageError& error) {
    // Usage errors print one line pointing at the help and return the usage exit status, which the
    // help text gives as 2.
    streams.err << "error: " << error.what() << " (see 'tresslo --help')\n";
    return usageError;
  }
}

}  // namespace

int runFormat(const Arguments& arguments, Streams streams) {
  return runSourceCommand(RunMode::format, arguments, streams);
}

int runLint(const Arguments& arguments, Streams streams) {
  return runSourceCommand(RunMode::lint, arguments, streams);
}

}  // namespace tresslo::cli
