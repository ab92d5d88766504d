/*
 * Parses the arguments of format and lint into RunOptions and holds their help text. Arguments are
 * read left to right: plain words and everything after "--" are paths, long options take a value
 * attached with '=' or from the next argument, and other single-dash words are bundles of
 * one-letter flags. An option that belongs to one mode only is unknown in the other. After all
 * arguments are read, combinations that cannot run are rejected with a UsageError.
 */
#include "cli/RunOptions.h"

#include <algorithm>
#include <charconv>
#include <string_view>

namespace tresslo::cli {

namespace {

ByteRange parseOffsets(const std::string& text) {
  // Only the first colon splits; any further colon lands in the upper part and fails its number
  // check.
  auto colon = text.find(':');
  auto number = [&](std::string_view part, std::size_t& value) {
    auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), value);
    // from_chars stops at the first non-digit and the end check then rejects a part like "12x"; an
    // empty part and a number too large for size_t are rejected too.
    return error == std::errc() && end == part.data() + part.size() && !part.empty();
  };
  std::size_t lower = 0, upper = 0;
  // "10:20" gives the range 10 to 20 and "5:5" is accepted, while "20:10", "5", ":5" and "-1:4"
  // all throw.
  if (colon == std::string::npos || !number(std::string_view(text).substr(0, colon), lower) ||
      !number(std::string_view(text).substr(colon + 1), upper) || upper < lower)
    throw UsageError("--offsets expects <start>:<end> with start <= end, byte offsets, but got '" + text +
                     "'");
  return {lower, upper};
}

}  // namespace

RunOptions parseRunOptions(RunMode mode, const Arguments& arguments) {
  RunOptions options;
  options.mode = mode;
  const char* command = mode == RunMode::format ? "format" : "lint";

  for (std::size_t i = 0; i < arguments.size(); ++i) {
    // A copy, because an attached value is cut off the option name below.
    std::string argument = arguments[i];
    if (argument == "--") {
      options.paths.insert(options.paths.end(), arguments.begin() + static_cast<long>(i) + 1,
                           arguments.end());
      break;
    }
    // A lone "-" (standard input) and words not starting with '-' are paths.
    if (argument.size() < 2 || argument[0] != '-') {
      options.paths.push_back(argument);
      continue;
    }
    std::optional<std::string> attached;
    // Only long options accept '=': "--exclude=*.swift" keeps "--exclude" as the name and
    // "*.swift" as the value, while "-i=x" is read as the letters i, '=' and x and fails on '='.
    if (auto equals = argument.find('='); argument.starts_with("--") && equals != std::string::npos) {
      attached = argument.substr(equals + 1);
      argument.resize(equals);
    }
    // value advances i past the argument it consumes, so that argument is never taken as an option
    // or path; a missing one throws.
    auto value = [&]() -> std::string {
      if (attached) return *attached;
      if (i + 1 >= arguments.size()) throw UsageError(argument + " needs a value");
      return arguments[++i];
    };
    // Flags reject an attached value, so "--check=false" is an error instead of silently setting
    // the flag.
    auto flag = [&](bool& field) {
      if (attached) throw UsageError(argument + " takes no value");
      field = true;
    };

    if (argument == "--help" || argument == "-h") {
      options.help = true;
      // Help returns at once, so later arguments are not checked, even invalid ones.
      return options;
    }
    if (argument == "--configuration") {
      options.configuration = value();
    } else if (argument == "--assume-filename") {
      options.assumeFilename = value();
    } else if (argument == "--offsets") {
      options.offsets.push_back(parseOffsets(value()));
    } else if (argument == "--enable-experimental-feature") {
      options.experimentalFeatures.push_back(value());
    } else if (argument == "--in-place" && mode == RunMode::format) {
      flag(options.inPlace);
    } else if (argument == "--check" && mode == RunMode::format) {
      flag(options.check);
    } else if (argument == "--diff" && mode == RunMode::format) {
      flag(options.diff);
    } else if (argument == "--verbose" && mode == RunMode::format) {
      flag(options.verbose);
    } else if (argument == "--recursive") {
      flag(options.walk.recursive);
    } else if (argument == "--follow-symlinks") {
      flag(options.walk.followSymlinks);
    } else if (argument == "--exclude") {
      options.walk.excludes.push_back(value());
    } else if (argument == "--parallel") {
      flag(options.parallel);
    } else if (argument == "--reporter" && mode == RunMode::lint) {
      const std::string name = value();
      auto reporter = reporterNamed(name);
      if (!reporter) throw UsageError("--reporter expects text, json, sarif or github, but got '" + name + "'");
      options.reporter = *reporter;
    } else if (argument == "--strict" && mode == RunMode::lint) {
      flag(options.strict);
    } else if (argument == "--ignore-unparsable-files") {
      flag(options.ignoreUnparsableFiles);
    } else if (argument == "--debug-disable-pretty-print") {
      flag(options.debugDisablePrettyPrint);
    } else if (argument == "--debug-dump-token-stream") {
      flag(options.debugDumpTokenStream);
    } else if (argument[1] != '-') {
      // Bundled short flags such as -ir.
      for (char letter : argument.substr(1)) {
        // Each letter sets its field directly, so repeats are harmless; a letter other than i, r
        // or p, or i under lint, throws naming that letter, and "-hi" fails on h.
        if (letter == 'i' && mode == RunMode::format)
          options.inPlace = true;
        else if (letter == 'r')
          options.walk.recursive = true;
        else if (letter == 'p')
          options.parallel = true;
        else
          throw UsageError(std::string("unknown option -") + letter + " for " + command);
      }
    } else {
      // Reached by unknown long options and by long options of the other mode, such as "--strict"
      // for format.
      throw UsageError("unknown option " + argument + " for " + command);
    }
  }

  // No paths at all, or "-" among them, means standard input will be read.
  bool readsStandardInput = options.paths.empty() ||
                            std::find(options.paths.begin(), options.paths.end(), "-") != options.paths.end();
  if (options.inPlace && readsStandardInput)
    throw UsageError("--in-place needs file paths, not standard input");
  if (options.inPlace && (options.check || options.diff))
    throw UsageError("--in-place cannot be combined with --check or --diff");
  // Offsets apply to at most one path; zero paths means standard input and is allowed.
  if (!options.offsets.empty() && options.paths.size() > 1)
    throw UsageError("--offsets applies to one file; " + std::to_string(options.paths.size()) +
                     " were given");
  // A walk could turn one path into many files, so offsets are refused with it as well.
  if (!options.offsets.empty() && options.walk.recursive)
    throw UsageError("--offsets cannot be combined with --recursive");
  return options;
}

std::string runCommandHelp(RunMode mode) {
  return std::string("usage: tresslo ") + (mode == RunMode::format ? "format" : "lint") +
         " [options] [paths]\n\n" + runOptionsHelp();
}

// One literal built from adjacent pieces; the description column is aligned by hand.
const char* runOptionsHelp() {
  return "options of format and lint:\n"
         "  --configuration <file or JSON>   Use this configuration instead of the nearest .tresslo file.\n"
         "  --assume-filename <path>         Name standard input this path (for messages and configuration "
         "lookup).\n"
         "  -i, --in-place                   (format) Rewrite the files instead of printing them; unchanged "
         "files\n"
         "                                   and files that fail are left untouched.\n"
         "  --verbose                        (format -i) Name each file rewritten, on standard error.\n"
         "  --check                          (format) Print nothing; list the files that would change on "
         "standard\n"
         "                                   error and exit with 1 when there are any.\n"
         "  --diff                           (format) Print a unified diff for each file that would change; "
         "exit\n"
         "                                   with 1 when there are any.\n"
         "  -r, --recursive                  Walk directories for .swift files, skipping hidden "
         "directories,\n"
         "                                   symbolic links and paths matched by .tressloignore.\n"
         "  --follow-symlinks                Follow symbolic links met while walking directories.\n"
         "  --exclude <glob>                 Leave out paths below a walked directory that match; "
         "repeatable.\n"
         "  -p, --parallel                   Process files on every core; output keeps the order of the "
         "inputs.\n"
         "  --offsets <start>:<end>          (one file) Format only this byte range; repeatable.\n"
         "  --enable-experimental-feature <name>\n"
         "                                   Let the parser accept an experimental language feature; "
         "repeatable.\n"
         "  --strict                         (lint) Exit with 1 when anything is reported.\n"
         "  --reporter <name>                (lint) Show findings as text (on standard error, the default), or on\n"
         "                                   standard output as json, sarif (SARIF 2.1.0) or github (workflow\n"
         "                                   annotations).\n"
         "  --ignore-unparsable-files        Skip files with syntax errors silently (format leaves them as "
         "they are).\n"
         "  --debug-disable-pretty-print     Apply the rules only; keep the whitespace as written.\n"
         "  --debug-dump-token-stream        Print the layout tokens while printing.\n"
         "With no path, or '-', standard input is read and (format) the result is written to standard "
         "output.\n"
         "Exit status: 0 on success, 1 when a file failed or --strict lint reported something, 2 for usage "
         "errors.\n";
}

}  // namespace tresslo::cli
