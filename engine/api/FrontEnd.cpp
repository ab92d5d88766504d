#include "api/FrontEnd.h"

#include "tresslo/TressloError.h"
#include "core/IgnoreDirectives.h"
#include "syntax/OperatorFolder.h"
#include "syntax/Parse.h"

namespace tresslo::frontend {

namespace fs = std::filesystem;

ParsingDiagnostic parsingDiagnostic(const syntax::Diagnostic& diagnostic,
                                    const syntax::SourceLocationConverter& converter) {
  syntax::SourceLocation location = converter.location(diagnostic.offset);
  return {diagnostic.message,
          {std::string(location.fileName), static_cast<int>(location.line), static_cast<int>(location.column)}};
}

syntax::Tree parse(std::string_view source, const std::vector<std::string>& experimentalFeatures,
                   const std::optional<fs::path>& assumingFileURL, const ParsingDiagnosticHandler& handler) {
  syntax::ExperimentalFeatures features;
  for (const auto& name : experimentalFeatures) {
    auto feature = syntax::experimentalFeatureNamed(name);
    if (!feature) throw TressloError::unrecognizedExperimentalFeature(name);
    features.insert(*feature);
  }
  syntax::Tree tree = syntax::parse(source, features);
  // The tree must hold every byte of its text; should the parser ever drop or repeat some, nothing is
  // formatted or linted from it.
  if (tree.root()->totalLength() != tree.source().size())
    throw TressloError::internalError("the parser did not keep every byte of the source");
  // Operators missing from the table and groups without a relation fold by the folder's fallback; the token
  // stream only needs every sequence to become nested binary expressions.
  syntax::foldOperators(tree, syntax::OperatorTable::standard(), [](const syntax::FoldError&) {});

  if (handler && !tree.diagnostics().empty()) {
    syntax::SourceLocationConverter converter(assumingFileURL ? assumingFileURL->string() : "<unknown>", source);
    bool foundError = false;
    for (const auto& diagnostic : tree.diagnostics()) {
      if (diagnostic.isEditorPlaceholder()) continue;
      handler(parsingDiagnostic(diagnostic, converter));
      foundError = true;
    }
    if (foundError) throw TressloError::fileContainsInvalidSyntax();
  }
  return tree;
}

Context makeContext(const Configuration& configuration, const FindingConsumer& findingConsumer,
                    const syntax::Tree& tree, std::string_view source,
                    const std::optional<fs::path>& assumingFileURL, const Selection& selection) {
  fs::path fileURL = assumingFileURL.value_or(fs::path("source"));
  // The converter reads the source text, which the tree reproduces byte for byte, so no second parse is needed.
  syntax::SourceLocationConverter converter(fileURL.string(), source);
  RuleMask ruleMask = mayHoldIgnoreDirective(source) ? RuleMask(tree.root(), converter) : RuleMask();
  return Context(configuration, findingConsumer, fileURL, std::move(converter), selection, std::move(ruleMask),
                 tree.source());
}

}  // namespace tresslo::frontend
