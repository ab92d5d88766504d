#include "model/Config.h"

#include "model/ConfigValueBool.h"
#include "model/ConfigValueKeyList.h"
#include "model/ConfigValueNum.h"
#include "model/ConfigValueOptions.h"
#include "model/ConfigValueOptionsNum.h"
#include "model/ConfigValueRules.h"
#include "model/ConfigValueSet.h"

#include <nlohmann/json.hpp>

#include "tresslo/Configuration.h"

#include <QFile>
#include <QSaveFile>

#include <algorithm>

namespace vexlo {

// Members of the file outside the catalog, kept as read.
struct Config::OtherMembers {
  nlohmann::json topLevel = nlohmann::json::object();
  // Entries of the `rules` member whose names are not catalog rules.
  nlohmann::json rules = nlohmann::json::object();
};

namespace {

constexpr std::string_view versionKey = "version";

// Raw values are ASCII; the C library's tolower would follow the process locale.
std::string asciiLowercased(std::string_view text) {
  std::string lower(text);
  for (char& character : lower) {
    if (character >= 'A' && character <= 'Z') character = static_cast<char>(character - 'A' + 'a');
  }
  return lower;
}

bool isCatalogMember(std::string_view name) {
  return name == versionKey ||
         std::ranges::any_of(allConfigKeys, [name](ConfigKey key) { return rawValue(key) == name; });
}

bool rulesShown(const ConfigValueRules& value, QStringView searchText) {
  if (searchText.isEmpty()) return !value.rules.empty();
  return std::ranges::any_of(value.rules,
                             [searchText](const auto& rule) { return matches(rule.first, searchText); });
}

// The parser's message without its exception id, for example "parse error at line 2, column 3: ...".
QString readableMessage(const nlohmann::json::exception& error) {
  std::string_view message = error.what();
  if (const auto idEnd = message.find("] "); idEnd != std::string_view::npos)
    message.remove_prefix(idEnd + 2);
  return QString::fromUtf8(message);
}

}  // namespace

Config::Config() : entries_(defaultEntries()), otherMembers_(std::make_unique<OtherMembers>()) {}

Config::~Config() = default;

Config::Entries Config::defaultEntries() {
  using enum ConfigKey;
  // The app assumes the engine's own defaults for every key the file leaves out.
  const tresslo::Configuration engine;
  auto text = [](std::string_view value) { return QString::fromUtf8(value.data(), static_cast<qsizetype>(value.size())); };
  std::set<QString> allowedFunctions;
  for (const auto& name : engine.noAssignmentInExpressions.allowedFunctions) allowedFunctions.insert(text(name));
  std::shared_ptr<ConfigValue> values[] = {
      std::make_shared<ConfigValueOptions>(fileScopedDeclarationPrivacy, "accessLevel",
                                           text(tresslo::toString(engine.fileScopedDeclarationPrivacy.accessLevel)),
                                           std::set<QString>{"private", "fileprivate"}),
      std::make_shared<ConfigValueBool>(indentConditionalCompilationBlocks, engine.indentConditionalCompilationBlocks),
      std::make_shared<ConfigValueBool>(indentSwitchCaseLabels, engine.indentSwitchCaseLabels),
      std::make_shared<ConfigValueOptionsNum>(
          indentation, engine.indentation.kind == tresslo::Indent::Kind::tabs ? "tabs" : "spaces",
          QStringList{"spaces", "tabs"}, engine.indentation.count),
      std::make_shared<ConfigValueBool>(lineBreakAroundMultilineExpressionChainComponents,
                                        engine.lineBreakAroundMultilineExpressionChainComponents),
      std::make_shared<ConfigValueBool>(lineBreakBeforeControlFlowKeywords, engine.lineBreakBeforeControlFlowKeywords),
      std::make_shared<ConfigValueBool>(lineBreakBeforeEachArgument, engine.lineBreakBeforeEachArgument),
      std::make_shared<ConfigValueBool>(lineBreakBeforeEachGenericRequirement,
                                        engine.lineBreakBeforeEachGenericRequirement),
      std::make_shared<ConfigValueBool>(lineBreakBetweenDeclarationAttributes,
                                        engine.lineBreakBetweenDeclarationAttributes),
      std::make_shared<ConfigValueNum>(lineLength, engine.lineLength),
      std::make_shared<ConfigValueNum>(maximumBlankLines, engine.maximumBlankLines),
      std::make_shared<ConfigValueBool>(multiElementCollectionTrailingCommas, engine.multiElementCollectionTrailingCommas),
      std::make_shared<ConfigValueKeyList>(noAssignmentInExpressions, "allowedFunctions", std::move(allowedFunctions)),
      std::make_shared<ConfigValueBool>(prioritizeKeepingFunctionOutputTogether,
                                        engine.prioritizeKeepingFunctionOutputTogether),
      std::make_shared<ConfigValueSet>(reflowMultilineStringLiterals,
                                       text(tresslo::toString(engine.reflowMultilineStringLiterals)),
                                       std::set<QString>{"always", "never", "onlyLinesOverLength"}),
      std::make_shared<ConfigValueBool>(respectsExistingLineBreaks, engine.respectsExistingLineBreaks),
      std::make_shared<ConfigValueRules>(),
      std::make_shared<ConfigValueBool>(spacesAroundRangeFormationOperators, engine.spacesAroundRangeFormationOperators),
      std::make_shared<ConfigValueNum>(spacesBeforeEndOfLineComments, engine.spacesBeforeEndOfLineComments),
      std::make_shared<ConfigValueNum>(tabWidth, engine.tabWidth),
  };
  Entries entries;
  for (auto& value : values) entries.emplace(value->key, std::move(value));
  return entries;
}

std::vector<Config::Entry> Config::entries(QStringView searchText) const {
  std::vector<Entry> shown;
  for (const auto& [key, value] : entries_) {
    const bool isShown = key == ConfigKey::rules
                             ? rulesShown(static_cast<const ConfigValueRules&>(*value), searchText)
                             : searchText.isEmpty() || matches(key, searchText);
    if (isShown) shown.emplace_back(key, value);
  }
  std::ranges::stable_sort(shown, {},
                           [](const Entry& entry) { return asciiLowercased(rawValue(entry.first)); });
  return shown;
}

void Config::reset() {
  entries_ = defaultEntries();
  otherMembers_ = std::make_unique<OtherMembers>();
}

void Config::load(const nlohmann::json& file) {
  for (const auto& [key, value] : entries_) value->load(file);

  otherMembers_ = std::make_unique<OtherMembers>();
  if (!file.is_object()) return;
  for (const auto& [name, value] : file.items()) {
    if (!isCatalogMember(name)) otherMembers_->topLevel[name] = value;
  }
  if (const nlohmann::json* rules = ConfigValueRules::readableRuleTable(file)) {
    for (const auto& [name, enabled] : rules->items()) {
      if (!ruleKey(name)) otherMembers_->rules[name] = enabled;
    }
  }
}

QString Config::jsonString() const {
  nlohmann::json file = otherMembers_->topLevel;
  file[std::string(versionKey)] = 1;
  for (const auto& [key, value] : entries_) {
    if (auto member = value->jsonValue()) file[std::string(rawValue(key))] = std::move(*member);
  }
  if (!otherMembers_->rules.empty()) {
    nlohmann::json& rules = file[std::string(rawValue(ConfigKey::rules))];
    if (rules.is_null()) rules = nlohmann::json::object();
    rules.update(otherMembers_->rules);
  }
  try {
    return QString::fromStdString(file.dump(2) + '\n');
  } catch (const nlohmann::json::exception&) {
    return QStringLiteral("{}");
  }
}

void Config::loadFile(const QString& path) {
  QFile file(path);
  if (!file.exists()) {
    readError_.reset();
    return;
  }
  if (!file.open(QIODevice::ReadOnly)) {
    readError_ = file.errorString();
    return;
  }
  const QByteArray bytes = file.readAll();
  if (file.error() != QFileDevice::NoError) {
    readError_ = file.errorString();
    return;
  }
  nlohmann::json parsed;
  try {
    parsed = nlohmann::json::parse(bytes.begin(), bytes.end());
  } catch (const nlohmann::json::exception& error) {
    readError_ = readableMessage(error);
    return;
  }
  readError_.reset();
  load(parsed);
}

bool Config::saveFile(const QString& path) const {
  if (readError_) return false;
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly)) return false;
  const QByteArray text = jsonString().toUtf8();
  if (file.write(text) != text.size()) return false;
  return file.commit();
}

}  // namespace vexlo
