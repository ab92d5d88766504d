#pragma once

#include <ostream>
#include <string>
#include <string_view>

#include "tresslo/ParsingDiagnosticHandler.h"

namespace tresslo {

// Whether operator sequences are shown as parsed (flat) or folded into nested binary expressions.
enum class OperatorFolding { unfolded, folded };

// Parses `source` and writes its syntax tree to `out` as an indented outline: each node with its kind under the
// name of the slot that holds it, each token with its kind, text and trivia. Every parse diagnostic goes to
// `onDiagnostic`, located in `fileName`. Returns whether the source parsed without one.
bool dumpSyntaxTree(std::string_view source, const std::string& fileName, OperatorFolding folding, std::ostream& out,
                    const ParsingDiagnosticHandler& onDiagnostic);

}  // namespace tresslo
