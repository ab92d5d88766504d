/*
 * Builds each catalog option's starting entry from a default-constructed engine configuration. The
 * ConfigKeys.def list expands into one switch case per key, and each case passes the engine's
 * member to the makeEntry overload chosen by that member's type. The overload picks the
 * ConfigValue subclass. It fills in the choices from the engine's choice lists and the inner key
 * from the engine's configuration type.
 */
#include "model/ConfigEntryDefaults.h"

#include "model/ConfigValueBool.h"
#include "model/ConfigValueKeyList.h"
#include "model/ConfigValueNum.h"
#include "model/ConfigValueOptions.h"
#include "model/ConfigValueOptionsNum.h"
#include "model/ConfigValueRules.h"
#include "model/ConfigValueSet.h"

#include "tresslo/Configuration.h"

namespace vexlo {

namespace {

// Converts using the view's own length, so the text need not end in a null byte.
QString text(std::string_view value) {
  return QString::fromUtf8(value.data(), static_cast<qsizetype>(value.size()));
}

template <typename Choice>
QStringList choiceTexts() {
  QStringList texts;
  // The order follows the engine's ChoiceList; choiceSet then re-sorts by QString order.
  for (Choice choice : tresslo::ChoiceList<Choice>::values) texts.append(text(tresslo::toString(choice)));
  return texts;
}

template <typename Choice>
std::set<QString> choiceSet() {
  const QStringList texts = choiceTexts<Choice>();
  return {texts.begin(), texts.end()};
}

// One overload per engine option type the catalog edits; an option of any other type does not compile into
// the catalog.
std::shared_ptr<ConfigValue> makeEntry(ConfigKey key, bool value) {
  return std::make_shared<ConfigValueBool>(key, value);
}

std::shared_ptr<ConfigValue> makeEntry(ConfigKey key, std::int64_t value) {
  return std::make_shared<ConfigValueNum>(key, value);
}

// For indentation, the kind becomes the choice and the count becomes the number, and every kind is
// offered.
std::shared_ptr<ConfigValue> makeEntry(ConfigKey key, const tresslo::Indent& value) {
  return std::make_shared<ConfigValueOptionsNum>(key, text(tresslo::toString(value.kind)),
                                                 choiceTexts<tresslo::Indent::Kind>(), value.count);
}

std::shared_ptr<ConfigValue> makeEntry(ConfigKey key, const tresslo::FileScopedDeclarationPrivacyConfiguration& value) {
  return std::make_shared<ConfigValueOptions>(
      key, text(tresslo::FileScopedDeclarationPrivacyConfiguration::accessLevelKey),
      text(tresslo::toString(value.accessLevel)), choiceSet<tresslo::AccessLevel>());
}

std::shared_ptr<ConfigValue> makeEntry(ConfigKey key, const tresslo::NoAssignmentInExpressionsConfiguration& value) {
  std::set<QString> names;
  for (const auto& name : value.allowedFunctions) names.insert(text(name));
  return std::make_shared<ConfigValueKeyList>(
      key, text(tresslo::NoAssignmentInExpressionsConfiguration::allowedFunctionsKey), std::move(names));
}

std::shared_ptr<ConfigValue> makeEntry(ConfigKey key, tresslo::MultilineStringReflowBehavior value) {
  return std::make_shared<ConfigValueSet>(key, text(tresslo::toString(value)),
                                          choiceSet<tresslo::MultilineStringReflowBehavior>());
}

// Rules start empty; the engine's rule enablements are not read here.
std::shared_ptr<ConfigValue> makeEntry(ConfigKey, const tresslo::RuleEnablements&) {
  return std::make_shared<ConfigValueRules>();
}

}  // namespace

std::shared_ptr<ConfigValue> defaultEntry(ConfigKey key) {
  // The app assumes the engine's own defaults for every key the file leaves out.
  static const tresslo::Configuration engine;
  switch (key) {
#define CONFIG_KEY(Name) \
  case ConfigKey::Name: return makeEntry(ConfigKey::Name, engine.Name);
#include "model/ConfigKeys.def"
  }
  // Reached only for a value that matches none of the listed keys.
  return nullptr;
}

}  // namespace vexlo
