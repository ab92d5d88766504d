#pragma once

#include "model/LineDiff.h"

#include "tresslo/Configuration.h"

#include <QList>
#include <QString>

namespace vexlo {

// A place in the previewed file with something to say about it: a lint finding, or a syntax error.
struct SourceNote {
  // 1-based; 0 when the engine gave no place.
  int line = 0;
  int column = 0;
  // The rule's name; empty for a syntax error.
  QString rule;
  QString message;

  friend bool operator==(const SourceNote&, const SourceNote&) = default;
};

// A file formatted and linted with one configuration. With syntax errors nothing else is filled in.
struct FilePreview {
  QString formatted;
  QList<DiffLine> diff;
  QList<SourceNote> findings;
  QList<SourceNote> syntaxErrors;
  // Set when the engine failed for another reason.
  QString error;

  bool isFormatted() const { return syntaxErrors.isEmpty() && error.isEmpty(); }
  qsizetype changedLineCount() const;
};

// Formats and lints `source` with `configuration`, and compares the result with the source line by line. Runs
// on any thread.
FilePreview previewFile(const QString& source, const tresslo::Configuration& configuration);

}  // namespace vexlo
