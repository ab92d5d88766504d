#pragma once

#include <filesystem>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "tresslo/DebugOptions.h"
#include "tresslo/Finding.h"
#include "tresslo/ParsingDiagnosticHandler.h"
#include "tresslo/Selection.h"
#include "tresslo/TextOutputStream.h"
#include "tresslo/Configuration.h"

namespace tresslo {

namespace syntax {
class OperatorTable;
class Tree;
}  // namespace syntax

// Rewrites and reprints Swift source. One instance may serve many calls; each call is independent. A call that
// fails throws (TressloError, or the file system's errors) and writes nothing to its output.
class TressloFormatter {
 public:
  explicit TressloFormatter(Configuration configuration, FindingConsumer findingConsumer = {});

  // Formats the file at `file`.
  void formatFile(const std::filesystem::path& file, TextOutputStream& output,
              const ParsingDiagnosticHandler& parsingDiagnosticHandler = {}) const;

  // Formats source text. `assumingFileURL` only names the text in diagnostics and findings. Invalid syntax is an
  // error only when a diagnostic handler is given.
  void format(std::string_view source, TextOutputStream& output,
              const std::optional<std::filesystem::path>& assumingFileURL = std::nullopt,
              const Selection& selection = Selection::infinite(),
              const std::vector<std::string>& experimentalFeatures = {},
              const ParsingDiagnosticHandler& parsingDiagnosticHandler = {}) const;

  // Formats an already parsed and operator-folded tree of `source`.
  void format(syntax::Tree& tree, std::string_view source, const syntax::OperatorTable& operatorTable,
              TextOutputStream& output, const std::optional<std::filesystem::path>& assumingFileURL = std::nullopt,
              const Selection& selection = Selection::infinite()) const;

  const Configuration& configuration() const { return configuration_; }
  DebugOptions debugOptions;
  // Where `DebugOptions::dumpTokenStream` writes; none drops the dump (the engine never prints by itself).
  std::ostream* debugOutput = nullptr;

 private:
  Configuration configuration_;
  FindingConsumer findingConsumer_;
};

}  // namespace tresslo
