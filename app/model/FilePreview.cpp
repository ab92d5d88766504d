/*
 * Formats and lints one source text, collecting syntax errors, findings and a line diff of the
 * source against the output. An exception from the engine leaves only the syntax errors or an
 * error message.
 */
#include "model/FilePreview.h"

#include "tresslo/SwiftLinter.h"
#include "tresslo/TressloFormatter.h"
#include "model/FormatOutputStream.h"

namespace vexlo {

qsizetype FilePreview::changedLineCount() const {
  // Counts only added lines, so a replaced line counts once and a line that was only deleted
  // counts zero.
  return std::count_if(diff.begin(), diff.end(),
                       [](const DiffLine& line) { return line.kind == DiffLine::Kind::added; });
}

FilePreview previewFile(const QString& source, const tresslo::Configuration& configuration) {
  FilePreview preview;
  const QByteArray utf8 = source.toUtf8();
  // The view points into utf8, which lives until the function returns and so outlasts both engine
  // calls.
  const std::string_view text(utf8.constData(), static_cast<std::size_t>(utf8.size()));
  const tresslo::ParsingDiagnosticHandler onSyntaxError = [&](const tresslo::ParsingDiagnostic& diagnostic) {
    preview.syntaxErrors.append(
        {diagnostic.location.line, diagnostic.location.column, {}, QString::fromStdString(diagnostic.message)});
  };
  try {
    FormatOutputStream output;
    tresslo::TressloFormatter(configuration).format(text, output, std::nullopt, tresslo::Selection::infinite(), {},
                                                    onSyntaxError);
    preview.formatted = output.output.value_or(QString());
    tresslo::SwiftLinter(configuration, [&](const tresslo::Finding& finding) {
      SourceNote note;
      if (finding.location) {
        note.line = finding.location->line;
        note.column = finding.location->column;
      }
      if (finding.category) note.rule = QString::fromUtf8(finding.category->description());
      note.message = QString::fromStdString(finding.message.text);
      preview.findings.append(std::move(note));
    }).lint(text);
  } catch (const std::exception& failure) {
    // When syntax errors were reported before the throw, they stay as the reason; `error` is set
    // only when there are none.
    if (preview.syntaxErrors.isEmpty()) preview.error = QString::fromUtf8(failure.what());
    preview.formatted.clear();
    preview.findings.clear();
    return preview;
  }
  // The sort is stable, so findings at one place keep the linter's order. Findings with no
  // location sit at (0, 0) and sort first.
  std::stable_sort(preview.findings.begin(), preview.findings.end(),
                   [](const SourceNote& left, const SourceNote& right) {
                     return std::pair(left.line, left.column) < std::pair(right.line, right.column);
                   });
  preview.diff = diffLines(source.split(u'\n'), preview.formatted.split(u'\n'));
  return preview;
}

}  // namespace vexlo
