/*
 * Checks that every value the app's editors can produce is read by the formatting engine as the
 * same setting. The check runs both through the saved JSON text and through the configuration the
 * preview builds. `eachEditorValue` picks the editor from the C++ type of the engine field. It
 * sets the entry to each value in turn and hands a callback the engine value that setting should
 * mean. `expectTheEngineReadsWhatTheAppSaves` supplies that callback for one key, and including
 * the key list runs it for every key. A second test checks that the default entries, when written,
 * parse to the engine's own defaults.
 */
#include "model/Config.h"
#include "model/ConfigValueBool.h"
#include "model/ConfigValueKeyList.h"
#include "model/ConfigValueNum.h"
#include "model/ConfigValueOptions.h"
#include "model/ConfigValueOptionsNum.h"
#include "model/ConfigValueRules.h"
#include "model/ConfigValueSet.h"
#include "model/Format.h"

#include "tresslo/Configuration.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <type_traits>

namespace vexlo {
namespace {

// Scans the engine's list of values for the one whose string form equals `text`. An unknown name
// records a failure and returns a value-initialised Choice, so the run continues.
template <typename Choice>
Choice choiceNamed(const QString& text) {
  for (Choice choice : tresslo::ChoiceList<Choice>::values) {
    if (text == QString::fromUtf8(tresslo::toString(choice))) return choice;
  }
  ADD_FAILURE() << "no engine choice " << text.toStdString();
  return {};
}

// Stays false for any type, so the static_assert below fires only when the final branch is
// instantiated for a field type that no branch handles.
template <typename>
constexpr bool unsupportedField = false;

// Puts every value the entry's editor can produce into the switched-on entry in turn and calls `check` with the
// engine value it stands for.
template <typename Field, typename Check>
void eachEditorValue(Config& config, ConfigKey key, Check check) {
  // Each branch switches its entry on first, because an entry that is off writes nothing into
  // `jsonString`.
  if constexpr (std::is_same_v<Field, bool>) {
    auto entry = config.entry<ConfigValueBool>(key);
    entry->on = true;
    // The comma operator sets the value and then runs the check, once for each value.
    for (bool value : {false, true}) entry->valueConstant = value, check(value);
  } else if constexpr (std::is_same_v<Field, std::int64_t>) {
    auto entry = config.entry<ConfigValueNum>(key);
    entry->on = true;
    for (std::int64_t value : {1, 8, 100, 1000}) entry->valueConstant = value, check(value);
  } else if constexpr (std::is_same_v<Field, tresslo::Indent>) {
    auto entry = config.entry<ConfigValueOptionsNum>(key);
    entry->on = true;
    // Every kind the editor offers is crossed with the counts 0, 1 and 4, giving three checks per
    // kind.
    for (const QString& kind : entry->valueOptions) {
      for (std::int64_t count : {0, 1, 4}) {
        entry->valueKey = kind;
        entry->valueNum = count;
        check(tresslo::Indent{choiceNamed<tresslo::Indent::Kind>(kind), count});
      }
    }
  } else if constexpr (std::is_same_v<Field, tresslo::FileScopedDeclarationPrivacyConfiguration>) {
    auto entry = config.entry<ConfigValueOptions>(key);
    entry->on = true;
    for (const QString& level : entry->valueOptions) {
      entry->valueConstant = level;
      check(Field{choiceNamed<tresslo::AccessLevel>(level)});
    }
  } else if constexpr (std::is_same_v<Field, tresslo::NoAssignmentInExpressionsConfiguration>) {
    auto entry = config.entry<ConfigValueKeyList>(key);
    entry->on = true;
    // The sets are empty, a single name, and names that need sorting, non-ASCII text and a double
    // quote that JSON must escape.
    for (std::set<QString> names : {std::set<QString>{}, {"a"}, {"XCTAssertNoThrow", "Zeta", "größe", "say\"hi\""}}) {
      // Filled from the set, so `expected` lists the names in the set's sorted order.
      Field expected{{}};
      for (const QString& name : names) expected.allowedFunctions.push_back(name.toStdString());
      entry->valueConstant = std::move(names);
      check(expected);
    }
  } else if constexpr (std::is_same_v<Field, tresslo::MultilineStringReflowBehavior>) {
    auto entry = config.entry<ConfigValueSet>(key);
    for (bool fileHadString : {false, true}) {
      // First loads the member either as the string form or as null, which is not a usable value.
      // The saved form then follows what the file had, and both forms must reach the engine as the
      // same choice.
      config.load({{std::string(rawValue(key)), fileHadString ? nlohmann::json("never") : nlohmann::json()}});
      entry->on = true;
      for (const QString& choice : entry->valueOptions)
        entry->valueConstant = choice, check(choiceNamed<Field>(choice));
    }
  } else if constexpr (std::is_same_v<Field, tresslo::RuleEnablements>) {
    auto entry = config.entry<ConfigValueRules>(key);
    for (bool flip : {false, true}) {
      tresslo::RuleEnablements expected;
      for (auto& [rule, state] : entry->rules) {
        // With `flip` false every rule is at its default enablement, and with it true every rule
        // is at the opposite, so both states of each rule are written and checked.
        state = {.on = true, .enabled = isEnabledByDefault(rule) != flip};
        expected.emplace(std::string(rawValue(rule)), state.enabled);
      }
      check(expected);
    }
  } else {
    static_assert(unsupportedField<Field>, "an option type without an editor");
  }
}

// What the app saves, the engine reads back as the editor's value; the preview configures the engine the same way.
template <typename Field>
void expectTheEngineReadsWhatTheAppSaves(ConfigKey key, Field tresslo::Configuration::*field) {
  Config config;
  int checked = 0;
  // Counts the callbacks, so a key whose editor yields fewer than two values fails the check
  // below.
  eachEditorValue<Field>(config, key, [&](const Field& expected) {
    ++checked;
    const std::string saved = config.jsonString().toStdString();
    // `fromJson` may throw on text it refuses; the throw becomes a test failure showing the saved
    // text instead of ending the run.
    try {
      EXPECT_TRUE(tresslo::Configuration::fromJson(saved).*field == expected) << saved;
    } catch (const std::exception& error) {
      ADD_FAILURE() << error.what() << "\n" << saved;
    }
    // The preview path builds the engine configuration straight from the entry, without going
    // through JSON, and must agree with the saved path.
    EXPECT_TRUE(Format::optionConfiguration(key, *config.entries().at(key)).*field == expected) << saved;
  });
  EXPECT_GT(checked, 1) << rawValue(key);
}

TEST(ConfigRoundTripTest, TheEngineReadsEveryEditorValueOfEveryOptionAsSaved) {
// Defines CONFIG_KEY as one check per key and then includes the key list, so every listed key is
// checked; the engine Configuration needs a member with each key's name.
#define CONFIG_KEY(Name) expectTheEngineReadsWhatTheAppSaves(ConfigKey::Name, &tresslo::Configuration::Name);
#include "model/ConfigKeys.def"
}

// The entries start at the engine's own defaults, so an entry switched on without a change saves nothing new.
TEST(ConfigRoundTripTest, EveryEntrySwitchedOnUnchangedSavesTheEngineDefaults) {
  Config config;
  for (const auto& [key, entry] : config.entries()) {
    // Only an entry whose `valueJson` yields a member is checked. That member is saved alone and
    // must parse to a Configuration equal to a default-constructed one.
    if (auto member = entry->valueJson())
      EXPECT_EQ(tresslo::Configuration::fromJson(nlohmann::json{{std::string(rawValue(key)), *member}}.dump()),
                tresslo::Configuration())
          << rawValue(key);
  }
}

}  // namespace
}  // namespace vexlo
