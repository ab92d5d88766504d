#include "model/Format.h"

#include "model/PreviewSamples.h"
#include "model/SampleHeader.h"

namespace vexlo::Format {

namespace {

FormatSample sampleWithHeader(const std::optional<PreviewSample>& sample) {
  if (!sample) return {};
  return {sampleHeader() + sample->body, sample->size, {}};
}

}  // namespace

FormatSample optionSample(ConfigKey key) { return sampleWithHeader(previewSample(key)); }

FormatSample ruleSample(RuleKey key) {
  if (isLinterOnly(key)) return {{}, {}, linterOnlyNotice(key)};
  return sampleWithHeader(previewSample(key));
}

QString linterOnlyNotice(RuleKey key) {
  return QStringLiteral("**`") + QString::fromUtf8(rawValue(key)) +
         QStringLiteral("`** is a linter-only rule.");
}

}  // namespace vexlo::Format
