#pragma once

#include "tresslo/Configuration.h"
#include "model/ConfigKey.h"
#include "model/ConfigValue.h"
#include "model/FormatItem.h"
#include "model/RuleKey.h"

#include <QSizeF>
#include <QString>

#include <optional>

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

// The engine configuration of an option's preview: the defaults with the entry's current value applied, whether
// or not the entry is on; the defaults when the engine refuses the value.
tresslo::Configuration optionConfiguration(ConfigKey key, const ConfigValue& value);
// The option's sample formatted with the entry's current value (whether or not the entry is on), everything
// else at the engine's defaults; nothing when there is no sample, the engine's error when it refuses the value or
// fails.
std::optional<FormatItem> optionPreview(ConfigKey key, const ConfigValue& value);
// The rule's sample formatted with the rule set to `enabled` and every other rule at its default; the notice
// for a linter-only rule.
std::optional<FormatItem> rulePreview(RuleKey key, bool enabled);

}  // namespace Format
}  // namespace vexlo
