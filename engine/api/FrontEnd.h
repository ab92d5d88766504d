#pragma once

// Steps shared by the formatter and the linter.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "api/Context.h"
#include "api/ParsingDiagnosticHandler.h"
#include "syntax/OperatorTable.h"
#include "syntax/Tree.h"

namespace tresslo::frontend {

// Parses and folds `source`. Unknown experimental features fail first. With a handler, every diagnostic but the
// editor-placeholder one goes to it and any of them fails the call with fileContainsInvalidSyntax.
syntax::Tree parse(std::string_view source, const std::vector<std::string>& experimentalFeatures,
                   const std::optional<std::filesystem::path>& assumingFileURL,
                   const ParsingDiagnosticHandler& handler);

// The run's context for a tree of `source`.
Context makeContext(const Configuration& configuration, const FindingConsumer& findingConsumer,
                    const syntax::Tree& tree, std::string_view source,
                    const std::optional<std::filesystem::path>& assumingFileURL, const Selection& selection);

}  // namespace tresslo::frontend
