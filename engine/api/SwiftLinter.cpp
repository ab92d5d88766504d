/*
 * Lints Swift sources with a fixed configuration and finding consumer. A file is read, an
 * in-memory source is parsed and given the standard operator table, and a parsed tree goes through
 * the shared pipeline in lint mode over the whole file, so findings reach only the consumer.
 */
#include "tresslo/SwiftLinter.h"

#include "api/FrontEnd.h"
#include "api/Pipeline.h"
#include "tresslo/SourceFileReader.h"
#include "syntax/OperatorFolder.h"

namespace tresslo {

SwiftLinter::SwiftLinter(Configuration configuration, FindingConsumer findingConsumer)
    : configuration_(std::move(configuration)), findingConsumer_(std::move(findingConsumer)) {}

void SwiftLinter::lintFile(const std::filesystem::path& file, const ParsingDiagnosticHandler& parsingDiagnosticHandler) const {
  std::string source = readSourceFile(file);
  // Files are linted with no experimental parser features.
  lint(source, file, {}, parsingDiagnosticHandler);
}

void SwiftLinter::lint(std::string_view source, const std::optional<std::filesystem::path>& assumingFileURL,
                       const std::vector<std::string>& experimentalFeatures,
                       const ParsingDiagnosticHandler& parsingDiagnosticHandler) const {
  // An empty source is neither parsed nor linted and produces no findings or diagnostics.
  if (source.empty()) return;
  syntax::Tree tree = frontend::parse(source, experimentalFeatures, assumingFileURL, parsingDiagnosticHandler);
  lint(tree, source, syntax::OperatorTable::standard(), assumingFileURL);
}

void SwiftLinter::lint(syntax::Tree& tree, std::string_view source, const syntax::OperatorTable& operatorTable,
                       const std::optional<std::filesystem::path>& assumingFileURL) const {
  frontend::runPipeline(frontend::Pipeline::lint, {configuration_, findingConsumer_, debugOptions, debugOutput}, tree,
                        source, operatorTable, assumingFileURL, Selection::infinite());
}

}  // namespace tresslo
