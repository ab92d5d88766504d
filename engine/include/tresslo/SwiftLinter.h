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
#include "tresslo/Configuration.h"

namespace tresslo {

namespace syntax {
class OperatorTable;
class Tree;
}  // namespace syntax

// Reports findings about Swift source without changing it; results arrive only through the finding consumer.
class SwiftLinter {
 public:
  SwiftLinter(Configuration configuration, FindingConsumer findingConsumer);

  void lintFile(const std::filesystem::path& file, const ParsingDiagnosticHandler& parsingDiagnosticHandler = {}) const;
  void lint(std::string_view source, const std::optional<std::filesystem::path>& assumingFileURL = std::nullopt,
            const std::vector<std::string>& experimentalFeatures = {},
            const ParsingDiagnosticHandler& parsingDiagnosticHandler = {}) const;
  void lint(syntax::Tree& tree, std::string_view source, const syntax::OperatorTable& operatorTable,
            const std::optional<std::filesystem::path>& assumingFileURL = std::nullopt) const;

  const Configuration& configuration() const { return configuration_; }
  DebugOptions debugOptions;
  // Where `DebugOptions::dumpTokenStream` writes; none drops the dump (the engine never prints by itself).
  std::ostream* debugOutput = nullptr;

 private:
  Configuration configuration_;
  FindingConsumer findingConsumer_;
};

}  // namespace tresslo
