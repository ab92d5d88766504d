#pragma once

// Steps shared by the formatter and the linter.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/Context.h"
#include "syntax/Diagnostic.h"
#include "syntax/OperatorTable.h"
#include "syntax/SourceLocationConverter.h"
#include "syntax/Tree.h"
#include "tresslo/ParsingDiagnosticHandler.h"

namespace tresslo::frontend {

// A parse diagnostic as the entry classes report it.
ParsingDiagnostic parsingDiagnostic(const syntax::Diagnostic& diagnostic,
                                    const syntax::SourceLocationConverter& converter);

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
