/*
 * Converts lint results into Language Server Protocol diagnostics. diagnosticsOf runs SwiftLinter
 * with the document's cached configuration; it collects each finding through findingDiagnostic and
 * each syntax error as an error, and turns any other exception into a single error at offset 0.
 * Engine positions, a 1-based line and UTF-8 column, become offsets in the document's
 * LineIndexedText and then protocol ranges in the given encoding.
 */
#include "cli/lsp/Diagnostics.h"

#include "tresslo/SwiftLinter.h"
#include "tresslo/TressloError.h"

namespace tresslo::cli::lsp {

namespace {

// Values of the protocol's DiagnosticSeverity.
enum Severity { error = 1, warning = 2 };

Json diagnostic(const LineIndexedText& text, std::size_t offset, Severity severity,
                const std::string& message, PositionEncoding encoding) {
  // One character wide, so that editors have something to underline.
  return {{"range", protocolRange(text, offset, text.nextCharacterOnLine(offset), encoding)},
          {"severity", severity},
          {"source", "tresslo"},
          {"message", message}};
}

// The offset of an engine location (1-based line, 1-based UTF-8 column).
std::size_t offsetOf(const LineIndexedText& text, const Finding::Location& location) {
  return text.offsetOfLineColumn(static_cast<std::size_t>(location.line),
                                 static_cast<std::size_t>(location.column));
}

}  // namespace

Json diagnosticsOf(const Document& document, ConfigurationCache& configurations, PositionEncoding encoding) {
  Json diagnostics = Json::array();
  try {
    // forDocument may throw UnusableConfiguration before any linting; the std::exception handler
    // below reports it as one error.
    SwiftLinter linter(configurations.forDocument(document.path), [&](const Finding& finding) {
      diagnostics.push_back(findingDiagnostic(document, finding, encoding));
    });
    // Syntax errors arrive through this callback while parsing; findings arrive through the
    // linter's callback given above.
    linter.lint(document.text.text(), document.path, {}, [&](const ParsingDiagnostic& syntaxError) {
      diagnostics.push_back(diagnostic(document.text, offsetOf(document.text, syntaxError.location), error,
                                       syntaxError.message, encoding));
    });
  } catch (const TressloError& failure) {
    // A tree with syntax errors is not linted; the errors collected are the answer.
    if (failure.kind() == TressloError::Kind::fileContainsInvalidSyntax) return diagnostics;
    // Any other engine error replaces whatever was collected with one error at the document's
    // start.
    return Json::array({diagnostic(document.text, 0, error, failure.what(), encoding)});
  } catch (const std::exception& failure) {
    return Json::array({diagnostic(document.text, 0, error, failure.what(), encoding)});
  }
  return diagnostics;
}

Json findingDiagnostic(const Document& document, const Finding& finding, PositionEncoding encoding) {
  const LineIndexedText& text = document.text;
  std::string message = finding.message.text;
  Json related = Json::array();
  // A note is placed only when it has a location in this document; for a document without a path,
  // every located note counts as being in it.
  for (const auto& note : finding.notes) {
    // Notes elsewhere have no text here to place them in; they join the message.
    if (!note.location || (document.path && note.location->file != document.path->string())) {
      message += "\n" + note.message.text;
      continue;
    }
    std::size_t offset = offsetOf(text, *note.location);
    // A related note gets an empty range at its offset.
    related.push_back(
        {{"location", {{"uri", document.uri}, {"range", protocolRange(text, offset, offset, encoding)}}},
         {"message", note.message.text}});
  }
  // A finding without a location is placed at offset 0.
  Json result =
      diagnostic(text, finding.location ? offsetOf(text, *finding.location) : 0, warning, message, encoding);
  // The category's description serves as the diagnostic code that editors show.
  result["code"] = std::string(finding.category->description());
  if (!related.empty()) result["relatedInformation"] = std::move(related);
  return result;
}

}  // namespace tresslo::cli::lsp
