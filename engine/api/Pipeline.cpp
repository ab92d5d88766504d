/*
 * Runs the shared post-parse steps for formatting and linting: the rule pipeline for the chosen
 * mode, then the token stream and the pretty printer over the resulting root. Linting hands the
 * printed text to the whitespace linter and yields nothing. Formatting first proves with
 * firstChangedToken that only layout changed, then returns the text. Any InternalError raised
 * along the way is rethrown by runPipeline as a TressloError for this source alone.
 */
#include "api/Pipeline.h"

#include "api/FrontEnd.h"
#include "api/LayoutSafetyCheck.h"
#include "core/InternalError.h"
#include "prettyprint/PrettyPrinter.h"
#include "prettyprint/TokenStreamCreator.h"
#include "prettyprint/WhitespaceLinter.h"
#include "rules/RulePipelines.h"
#include "tresslo/TressloError.h"

namespace tresslo::frontend {

namespace {

std::string run(Pipeline pipeline, const PipelineSettings& settings, syntax::Tree& tree, std::string_view source,
                const syntax::OperatorTable& operatorTable, const std::optional<std::filesystem::path>& assumingFileURL,
                const Selection& selection) {
  Context context = makeContext(settings.configuration, settings.findingConsumer, tree, source, assumingFileURL,
                                selection);
  syntax::Node* root = tree.root();
  if (pipeline == Pipeline::format) {
    // The format rules may replace the root, so later steps use the returned node rather than
    // tree.root().
    root = runFormatPipeline(context, tree, root);
  } else {
    runLintPipeline(context, tree, root);
  }
  // With printing disabled, formatting returns the text the rules produced and linting returns
  // nothing.
  if (settings.debugOptions.contains(DebugOptions::disablePrettyPrint))
    return pipeline == Pipeline::format ? root->text() : std::string();
  std::ostream* tokenStreamDump =
      settings.debugOptions.contains(DebugOptions::dumpTokenStream) ? settings.debugOutput : nullptr;
  // Moving comments gives the tree a new root, and a rewritten tree must be navigated from its new root.
  bool printsTreeRoot = root == tree.root();
  std::string printed;
  {
    PrettyPrinter printer(context, source,
                          TokenStreamCreator::buildStream(tree, root, context.configuration, selection, operatorTable),
                          pipeline == Pipeline::format ? PrintMode::format : PrintMode::whitespaceOnly,
                          tokenStreamDump);
    printed = printer.prettyPrint();
  }
  if (pipeline == Pipeline::lint) {
    // The linter reports what it finds through the context; a lint run's result is always the
    // empty string.
    WhitespaceLinter(root->text(), printed, context).lint();
    return {};
  }
  // The printer's memory is released by now, before the check lexes the printed text.
  if (auto offset = firstChangedToken(printsTreeRoot ? tree.root() : root, printed))
    throw LayoutChangedCodeError(*offset);
  return printed;
}

}  // namespace

std::string runPipeline(Pipeline pipeline, const PipelineSettings& settings, syntax::Tree& tree,
                        std::string_view source, const syntax::OperatorTable& operatorTable,
                        const std::optional<std::filesystem::path>& assumingFileURL, const Selection& selection) {
  try {
    return run(pipeline, settings, tree, source, operatorTable, assumingFileURL, selection);
  } catch (const InternalError& error) {
    throw TressloError::internalError(error.what());
  }
}

}  // namespace tresslo::frontend
