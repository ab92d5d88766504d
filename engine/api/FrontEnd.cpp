#include "api/FrontEnd.h"

#include <unistd.h>

#include <cerrno>
#include <fstream>
#include <iterator>
#include <system_error>

#include "configuration/TressloError.h"
#include "syntax/OperatorFolding.h"
#include "syntax/Parse.h"

namespace tresslo::frontend {

namespace fs = std::filesystem;

std::string readSourceFile(const fs::path& file) {
  std::error_code error;
  if (!fs::exists(file, error) || ::access(file.c_str(), R_OK) != 0) throw TressloError::fileNotReadable();
  if (fs::is_directory(file, error)) throw TressloError::isDirectory();
  std::ifstream stream(file, std::ios::binary);
  if (!stream) throw std::system_error(errno, std::generic_category(), "cannot open " + file.string());
  std::string text((std::istreambuf_iterator<char>(stream)), std::istreambuf_iterator<char>());
  if (stream.bad()) throw std::system_error(errno, std::generic_category(), "cannot read " + file.string());
  return text;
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
  // Operators missing from the table and groups without a relation fold by the folder's fallback; the token
  // stream only needs every sequence to become nested binary expressions.
  syntax::foldOperators(tree, syntax::OperatorTable::standardOperators(), [](const syntax::Diagnostic&) {});

  if (handler) {
    syntax::SourceLocationConverter converter(assumingFileURL ? assumingFileURL->string() : "<unknown>", source);
    bool foundError = false;
    for (const auto& diagnostic : tree.diagnostics()) {
      if (diagnostic.isEditorPlaceholder()) continue;
      handler(diagnostic, converter.location(diagnostic.offset));
      foundError = true;
    }
    if (foundError) throw TressloError::fileContainsInvalidSyntax();
  }
  return tree;
}

Context makeContext(const Configuration& configuration, const FindingConsumer& findingConsumer,
                    std::string_view source, const std::optional<fs::path>& assumingFileURL,
                    const syntax::OperatorTable& operatorTable, const Selection& selection) {
  fs::path fileURL = assumingFileURL.value_or(fs::path("source"));
  (void)operatorTable;
  return Context(configuration, findingConsumer, fileURL, syntax::SourceLocationConverter(fileURL.string(), source),
                 selection);
}

}  // namespace tresslo::frontend
