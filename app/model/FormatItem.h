#pragma once

#include <QSizeF>
#include <QString>

namespace vexlo {

// One preview: the sample before and after formatting, or the notice of a linter-only rule.
struct FormatItem {
  // The sample handed to the engine; empty for a linter-only rule.
  QString code;
  // The engine's output for `code`; empty for a linter-only rule.
  QString formatted;
  // The popover's size in points; zero for a linter-only rule.
  QSizeF size;
  // Markdown notice shown instead of a preview; empty for a formatted preview.
  QString message;

  friend bool operator==(const FormatItem&, const FormatItem&) = default;
};

}  // namespace vexlo
