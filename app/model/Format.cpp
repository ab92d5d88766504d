#include "model/Format.h"

#include "tresslo/TressloFormatter.h"
#include "tresslo/Configuration.h"
#include "model/FormatOutputStream.h"
#include "model/PreviewSamples.h"
#include "model/SampleHeader.h"

#include <nlohmann/json.hpp>

namespace vexlo::Format {

namespace {

FormatSample sampleWithHeader(const std::optional<PreviewSample>& sample) {
  if (!sample) return {};
  return {sampleHeader() + sample->body, sample->size, {}};
}

}  // namespace

namespace {

// The engine reads the member the entry would save, so the preview and the file cannot disagree. Throws the
// engine's read error for a value it refuses; an entry of another option leaves the defaults.
tresslo::Configuration readOptionConfiguration(ConfigKey key, const ConfigValue& value) {
  tresslo::Configuration configuration;
  const std::optional<nlohmann::json> member = value.key == key ? value.valueJson() : std::nullopt;
  if (!member) return configuration;
  configuration = tresslo::Configuration::fromJson(nlohmann::json{{std::string(rawValue(key)), *member}}.dump());
  // The previews of these options show their effect at a line length or indentation of their own.
  if (key == ConfigKey::lineBreakBeforeEachArgument && configuration.lineBreakBeforeEachArgument)
    configuration.lineLength = 80;
  if (key == ConfigKey::lineBreakBeforeEachGenericRequirement)
    configuration.lineLength = configuration.lineBreakBeforeEachGenericRequirement ? 60 : 150;
  if (key == ConfigKey::tabWidth) configuration.indentation = tresslo::Indent::tabs(configuration.tabWidth / 8);
  return configuration;
}

FormatItem messageItem(const std::exception& error) { return FormatItem{{}, {}, {}, QString::fromUtf8(error.what())}; }

}  // namespace

// A value the engine refuses leaves the defaults.
tresslo::Configuration optionConfiguration(ConfigKey key, const ConfigValue& value) {
  try {
    return readOptionConfiguration(key, value);
  } catch (const std::exception&) {
    return {};
  }
}

namespace {

std::optional<FormatItem> preview(const FormatSample& sample, const tresslo::Configuration& configuration) {
  if (!sample.message.isEmpty()) return FormatItem{{}, {}, {}, sample.message};
  if (sample.code.isEmpty() || (sample.size.width() == 0 && sample.size.height() == 0)) return std::nullopt;
  FormatOutputStream output;
  try {
    const QByteArray source = sample.code.toUtf8();
    tresslo::TressloFormatter(configuration).format(std::string_view(source.constData(), source.size()), output);
  } catch (const std::exception& error) {
    // The engine runs in the app's process: its failure becomes the preview's text, never the app's end.
    return messageItem(error);
  }
  if (!output.output) return std::nullopt;
  return FormatItem{sample.code, *output.output, sample.size, {}};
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

std::optional<FormatItem> optionPreview(ConfigKey key, const ConfigValue& value) {
  const FormatSample sample = optionSample(key);
  if (sample.code.isEmpty()) return preview(sample, {});
  try {
    return preview(sample, readOptionConfiguration(key, value));
  } catch (const std::exception& error) {
    // A value the engine refuses shows why instead of a preview at other values.
    return messageItem(error);
  }
}

std::optional<FormatItem> rulePreview(RuleKey key, bool enabled) {
  tresslo::Configuration configuration;
  configuration.rules[std::string(rawValue(key))] = enabled;
  return preview(ruleSample(key), configuration);
}

}  // namespace vexlo::Format
