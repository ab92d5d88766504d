/*
 * Parses a source, optionally folds its operators with the standard table, and writes the tree to
 * out. It then passes each parse diagnostic, converted with the file name for its location, to the
 * handler when one is given.
 */
#include "tresslo/SyntaxTreeDump.h"

#include "api/FrontEnd.h"
#include "syntax/OperatorFolder.h"
#include "syntax/Parse.h"
#include "syntax/TreeDump.h"

namespace tresslo {

bool dumpSyntaxTree(std::string_view source, const std::string& fileName, OperatorFolding folding, std::ostream& out,
                    const ParsingDiagnosticHandler& onDiagnostic) {
  syntax::Tree tree = syntax::parse(source);
  if (folding == OperatorFolding::folded) syntax::foldOperators(tree, syntax::OperatorTable::standard());
  syntax::dumpTree(*tree.root(), out);
  syntax::SourceLocationConverter converter(fileName, tree);
  for (const syntax::Diagnostic& diagnostic : tree.diagnostics())
    if (onDiagnostic) onDiagnostic(frontend::parsingDiagnostic(diagnostic, converter));
  // True only when parsing reported no diagnostics; the dump is written either way.
  return tree.diagnostics().empty();
}

}  // namespace tresslo
