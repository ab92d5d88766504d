#include "tresslo/TressloFormatter.h"

#include "api/FrontEnd.h"
#include "api/LayoutSafetyCheck.h"
#include "tresslo/SourceFileReader.h"
#include "prettyprint/PrettyPrinter.h"
#include "prettyprint/TokenStreamCreator.h"
#include "rules/RulePipelines.h"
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
  if (source.empty()) return;
  syntax::Tree tree = frontend::parse(source, experimentalFeatures, assumingFileURL, parsingDiagnosticHandler);
  format(tree, source, syntax::OperatorTable::standard(), output, assumingFileURL, selection);
}

void TressloFormatter::format(syntax::Tree& tree, std::string_view source, const syntax::OperatorTable& operatorTable,
                              TextOutputStream& output, const std::optional<std::filesystem::path>& assumingFileURL,
                              const Selection& selection) const {
  Context context =
      frontend::makeContext(configuration_, findingConsumer_, tree, source, assumingFileURL, selection);
  syntax::Node* root = runFormatPipeline(context, tree, tree.root());
  if (debugOptions.contains(DebugOptions::disablePrettyPrint)) {
    output.write(root->text());
    return;
  }
  std::string printed;
  {
    PrettyPrinter printer(
        context, source,
        TokenStreamCreator::buildStream(tree, root, context.configuration, selection, operatorTable),
        debugOptions.contains(DebugOptions::dumpTokenStream), false);
    printed = printer.prettyPrint();
  }
  // The printer's memory is released by now, for the tree the check parses.
  if (auto offset = firstChangedToken(root, printed)) throw LayoutChangedCodeError(*offset);
  output.write(printed);
}

}  // namespace tresslo
