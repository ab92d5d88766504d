#pragma once

#include "cli/lsp/ConfigurationCache.h"
#include "cli/lsp/DocumentStore.h"
#include "tresslo/Finding.h"

namespace tresslo::cli::lsp {

// The protocol's diagnostics for a document: its syntax errors as errors, or else the linter's findings as
// warnings with their category as `code` and their notes as related information. A configuration that cannot
// be used is one error at the start of the document.
Json diagnosticsOf(const Document& document, ConfigurationCache& configurations, PositionEncoding encoding);

// One finding of the document as a warning; notes in the document become related information, others join the
// message.
Json findingDiagnostic(const Document& document, const Finding& finding, PositionEncoding encoding);

}  // namespace tresslo::cli::lsp
