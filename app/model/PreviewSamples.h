#pragma once

#include "model/ConfigKey.h"
#include "model/RuleKey.h"

#include <QSizeF>
#include <QString>

#include <optional>

namespace vexlo {

// The Swift source that demonstrates one option or rule, without the comment header, and the size in
// points of the popover that shows it.
struct PreviewSample {
  QString body;
  QSizeF size;
};

// Nothing for `rules`, which has no sample of its own.
std::optional<PreviewSample> previewSample(ConfigKey key);
// Nothing for the linter-only rules.
std::optional<PreviewSample> previewSample(RuleKey key);

}  // namespace vexlo
