/*
 * Formats Swift sources with a fixed configuration and finding consumer, in three layers. A file
 * is read and formatted whole, an in-memory source is parsed with the standard operator table, and
 * a parsed tree runs the shared pipeline in format mode limited to the selection. The formatted
 * text reaches output through a single take call.
 */
#include "tresslo/TressloFormatter.h"

#include "api/FrontEnd.h"
#include "api/Pipeline.h"
#include "tresslo/SourceFileReader.h"
#include "syntax/OperatorFolder.h"

namespace tresslo {

TressloFormatter::TressloFormatter(Configuration configuration, FindingConsumer findingConsumer)
    : configuration_(std::move(configuration)), findingConsumer_(std::move(findingConsumer)) {}

void TressloFormatter::formatFile(const std::filesystem::path& file, TextOutputStream& output,
                              const ParsingDiagnosticHandler& parsingDiagnosticHandler) const {
  std::string source = readSourceFile(file);
  format(source, output, file, Selection::infinite(), {}, parsingDiagnosticHandler);
}

void TressloFormatter::format(std::string_view source, TextOutputStream& output,
                              const std::optional<std::filesystem::path>& assumingFileURL, const Selection& selection,
                              const std::vector<std::string>& experimentalFeatures,
                              const ParsingDiagnosticHandler& parsingDiagnosticHandler) const {
  // An empty source writes nothing to output, not even an empty string.
  if (source.empty()) return;
  syntax::Tree tree = frontend::parse(source, experimentalFeatures, assumingFileURL, parsingDiagnosticHandler);
  format(tree, source, syntax::OperatorTable::standard(), output, assumingFileURL, selection);
}

void TressloFormatter::format(syntax::Tree& tree, std::string_view source, const syntax::OperatorTable& operatorTable,
                              TextOutputStream& output, const std::optional<std::filesystem::path>& assumingFileURL,
                              const Selection& selection) const {
  // If the pipeline throws, including when the layout would change code, output receives nothing.
  output.take(frontend::runPipeline(frontend::Pipeline::format,
                                    {configuration_, findingConsumer_, debugOptions, debugOutput}, tree, source,
                                    operatorTable, assumingFileURL, selection));
}

}  // namespace tresslo
