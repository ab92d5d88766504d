#pragma once

#include <functional>

#include "syntax/Diagnostic.h"
#include "syntax/SourceLocationConverter.h"

namespace tresslo {

// Receives each parse diagnostic of a source with its line and column in the named file.
using ParsingDiagnosticHandler = std::function<void(const syntax::Diagnostic&, const syntax::SourceLocation&)>;

}  // namespace tresslo
