#include "tresslo/SwiftLinter.h"

#include "api/FrontEnd.h"
#include "tresslo/SourceFileReader.h"
#include "prettyprint/PrettyPrinter.h"
#include "prettyprint/TokenStreamCreator.h"
#include "prettyprint/WhitespaceLinter.h"
#include "rules/RulePipelines.h"
#include "syntax/OperatorFolder.h"

namespace tresslo {

SwiftLinter::SwiftLinter(Configuration configuration, FindingConsumer findingConsumer)
    : configuration_(std::move(configuration)), findingConsumer_(std::move(findingConsumer)) {}

void SwiftLinter::lintFile(const std::filesystem::path& file, const ParsingDiagnosticHandler& parsingDiagnosticHandler) const {
  std::string source = readSourceFile(file);
  lint(source, file, {}, parsingDiagnosticHandler);
}

void SwiftLinter::lint(std::string_view source, const std::optional<std::filesystem::path>& assumingFileURL,
                       const std::vector<std::string>& experimentalFeatures,
                       const ParsingDiagnosticHandler& parsingDiagnosticHandler) const {
  if (source.empty()) return;
  syntax::Tree tree = frontend::parse(source, experimentalFeatures, assumingFileURL, parsingDiagnosticHandler);
  lint(tree, source, syntax::OperatorTable::standard(), assumingFileURL);
}

void SwiftLinter::lint(syntax::Tree& tree, std::string_view source, const syntax::OperatorTable& operatorTable,
                       const std::optional<std::filesystem::path>& assumingFileURL) const {
  Context context = frontend::makeContext(configuration_, findingConsumer_, tree, source, assumingFileURL,
                                          Selection::infinite());
  runLintPipeline(context, tree.root());
  if (debugOptions.contains(DebugOptions::disablePrettyPrint)) return;
  std::string userText = tree.root()->text();
  PrettyPrinter printer(context, source,
                        TokenStreamCreator::buildStream(tree, tree.root(), context.configuration, Selection::infinite(), operatorTable),
                        debugOptions.contains(DebugOptions::dumpTokenStream), true);
  std::string formattedText = printer.prettyPrint();
  WhitespaceLinter(userText, formattedText, context).lint();
}

}  // namespace tresslo
