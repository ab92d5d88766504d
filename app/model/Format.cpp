#include "model/Format.h"

#include "tresslo/TressloFormatter.h"
#include "tresslo/Configuration.h"
#include "model/ConfigValueBool.h"
#include "model/ConfigValueKeyList.h"
#include "model/ConfigValueNum.h"
#include "model/ConfigValueOptions.h"
#include "model/ConfigValueOptionsNum.h"
#include "model/ConfigValueSet.h"
#include "model/FormatOutputStream.h"
#include "model/PreviewSamples.h"
#include "model/SampleHeader.h"

namespace vexlo::Format {

namespace {

FormatSample sampleWithHeader(const std::optional<PreviewSample>& sample) {
  if (!sample) return {};
  return {sampleHeader() + sample->body, sample->size, {}};
}

bool* booleanField(tresslo::Configuration& configuration, ConfigKey key) {
  switch (key) {
    case ConfigKey::indentConditionalCompilationBlocks: return &configuration.indentConditionalCompilationBlocks;
    case ConfigKey::indentSwitchCaseLabels: return &configuration.indentSwitchCaseLabels;
    case ConfigKey::lineBreakAroundMultilineExpressionChainComponents:
      return &configuration.lineBreakAroundMultilineExpressionChainComponents;
    case ConfigKey::lineBreakBeforeControlFlowKeywords: return &configuration.lineBreakBeforeControlFlowKeywords;
    case ConfigKey::lineBreakBeforeEachArgument: return &configuration.lineBreakBeforeEachArgument;
    case ConfigKey::lineBreakBeforeEachGenericRequirement: return &configuration.lineBreakBeforeEachGenericRequirement;
    case ConfigKey::lineBreakBetweenDeclarationAttributes: return &configuration.lineBreakBetweenDeclarationAttributes;
    case ConfigKey::multiElementCollectionTrailingCommas: return &configuration.multiElementCollectionTrailingCommas;
    case ConfigKey::prioritizeKeepingFunctionOutputTogether:
      return &configuration.prioritizeKeepingFunctionOutputTogether;
    case ConfigKey::respectsExistingLineBreaks: return &configuration.respectsExistingLineBreaks;
    case ConfigKey::spacesAroundRangeFormationOperators: return &configuration.spacesAroundRangeFormationOperators;
    default: return nullptr;
  }
}

std::int64_t* integerField(tresslo::Configuration& configuration, ConfigKey key) {
  switch (key) {
    case ConfigKey::lineLength: return &configuration.lineLength;
    case ConfigKey::maximumBlankLines: return &configuration.maximumBlankLines;
    case ConfigKey::spacesBeforeEndOfLineComments: return &configuration.spacesBeforeEndOfLineComments;
    default: return nullptr;
  }
}

}  // namespace

// A value of the wrong class leaves the defaults.
tresslo::Configuration optionConfiguration(ConfigKey key, const ConfigValue& value) {
  tresslo::Configuration configuration;
  if (bool* field = booleanField(configuration, key)) {
    const auto* entry = dynamic_cast<const ConfigValueBool*>(&value);
    if (!entry) return configuration;
    *field = entry->valueConstant;
    if (key == ConfigKey::lineBreakBeforeEachArgument && entry->valueConstant) configuration.lineLength = 80;
    if (key == ConfigKey::lineBreakBeforeEachGenericRequirement)
      configuration.lineLength = entry->valueConstant ? 60 : 150;
    return configuration;
  }
  if (std::int64_t* field = integerField(configuration, key)) {
    if (const auto* entry = dynamic_cast<const ConfigValueNum*>(&value)) *field = entry->valueConstant;
    return configuration;
  }
  switch (key) {
    case ConfigKey::tabWidth:
      if (const auto* entry = dynamic_cast<const ConfigValueNum*>(&value)) {
        configuration.tabWidth = entry->valueConstant;
        configuration.indentation = tresslo::Indent::tabs(entry->valueConstant / 8);
      }
      break;
    case ConfigKey::indentation:
      if (const auto* entry = dynamic_cast<const ConfigValueOptionsNum*>(&value)) {
        if (entry->valueKey == u"spaces") configuration.indentation = tresslo::Indent::spaces(entry->valueNum);
        if (entry->valueKey == u"tabs") configuration.indentation = tresslo::Indent::tabs(entry->valueNum);
      }
      break;
    case ConfigKey::fileScopedDeclarationPrivacy:
      if (const auto* entry = dynamic_cast<const ConfigValueOptions*>(&value)) {
        for (auto level : {tresslo::AccessLevel::private_, tresslo::AccessLevel::fileprivate})
          if (entry->valueConstant == QString::fromUtf8(tresslo::toString(level)))
            configuration.fileScopedDeclarationPrivacy.accessLevel = level;
      }
      break;
    case ConfigKey::reflowMultilineStringLiterals:
      if (const auto* entry = dynamic_cast<const ConfigValueSet*>(&value)) {
        for (auto behavior : {tresslo::MultilineStringReflowBehavior::never,
                              tresslo::MultilineStringReflowBehavior::onlyLinesOverLength,
                              tresslo::MultilineStringReflowBehavior::always})
          if (entry->valueConstant == QString::fromUtf8(tresslo::toString(behavior)))
            configuration.reflowMultilineStringLiterals = behavior;
      }
      break;
    case ConfigKey::noAssignmentInExpressions:
      if (const auto* entry = dynamic_cast<const ConfigValueKeyList*>(&value)) {
        configuration.noAssignmentInExpressions.allowedFunctions.clear();
        for (const QString& name : entry->valueConstant)
          configuration.noAssignmentInExpressions.allowedFunctions.push_back(name.toStdString());
      }
      break;
    default:
      break;
  }
  return configuration;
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
    return FormatItem{{}, {}, {}, QString::fromUtf8(error.what())};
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
  return preview(optionSample(key), optionConfiguration(key, value));
}

std::optional<FormatItem> rulePreview(RuleKey key, bool enabled) {
  tresslo::Configuration configuration;
  configuration.rules[std::string(rawValue(key))] = enabled;
  return preview(ruleSample(key), configuration);
}

}  // namespace vexlo::Format
