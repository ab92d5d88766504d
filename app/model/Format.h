#pragma once

#include "model/ConfigKey.h"
#include "model/RuleKey.h"

#include <QSizeF>
#include <QString>

namespace vexlo {

// The source a preview formats, with the popover's size, or the notice shown instead of a preview.
struct FormatSample {
  // Header and body; empty when there is nothing to format.
  QString code;
  QSizeF size;
  // The linter-only notice (Markdown); empty otherwise.
  QString message;

  friend bool operator==(const FormatSample&, const FormatSample&) = default;
};

// Builds the previews of the catalog's options and rules.
namespace Format {

// Every option but `rules` has a sample; `rules` gets an empty one.
FormatSample optionSample(ConfigKey key);
// A linter-only rule gets the notice instead of code.
FormatSample ruleSample(RuleKey key);
// The notice shown for a linter-only rule.
QString linterOnlyNotice(RuleKey key);

}  // namespace Format
}  // namespace vexlo
