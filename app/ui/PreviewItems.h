#pragma once

#include "model/ConfigKey.h"
#include "model/FormatItem.h"
#include "model/RuleKey.h"

#include <optional>

namespace vexlo {

class ConfigValue;

// The previews the editors' information buttons open: nothing when the option or rule has no sample.
namespace PreviewItems {

std::optional<FormatItem> optionPreview(ConfigKey key, const ConfigValue& value);
std::optional<FormatItem> rulePreview(RuleKey key, bool enabled);

}  // namespace PreviewItems
}  // namespace vexlo
