#pragma once

#include <filesystem>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>

#include "syntax/OperatorTable.h"
#include "syntax/Tree.h"
#include "tresslo/Configuration.h"
#include "tresslo/DebugOptions.h"
#include "tresslo/Finding.h"
#include "tresslo/Selection.h"

namespace tresslo::frontend {

enum class Pipeline { format, lint };

// What an entry class brings to a run.
struct PipelineSettings {
  const Configuration& configuration;
  const FindingConsumer& findingConsumer;
  DebugOptions debugOptions;
  // Where `dumpTokenStream` writes; none drops the dump.
  std::ostream* debugOutput;
};

// The steps after parsing, shared by the formatter and the linter: the rules, the layout stream and the printer;
// the linter then compares the printed text with the source. Returns the formatted text (nothing when linting).
// A broken internal invariant fails the call with TressloError::internalError, for this source only.
std::string runPipeline(Pipeline pipeline, const PipelineSettings& settings, syntax::Tree& tree,
                        std::string_view source, const syntax::OperatorTable& operatorTable,
                        const std::optional<std::filesystem::path>& assumingFileURL, const Selection& selection);

}  // namespace tresslo::frontend
