#include "ui/PreviewItems.h"

#include "model/Format.h"

namespace vexlo::PreviewItems {

namespace {

// The engine cannot format yet, so a preview carries its sample alone and `formatted` stays empty; once
// Format::optionPreview and Format::rulePreview exist, the two functions below return theirs instead.
std::optional<FormatItem> itemFromSample(const FormatSample& sample) {
  if (sample.code.isEmpty() && sample.message.isEmpty()) return std::nullopt;
  return FormatItem{.code = sample.code, .formatted = {}, .size = sample.size, .message = sample.message};
}

}  // namespace

std::optional<FormatItem> optionPreview(ConfigKey key, const ConfigValue&) {
  return itemFromSample(Format::optionSample(key));
}

std::optional<FormatItem> rulePreview(RuleKey key, bool) { return itemFromSample(Format::ruleSample(key)); }

}  // namespace vexlo::PreviewItems
