/*
 * Tests the Config model without touching files: its default entries, the text `jsonString`
 * writes, how `load` takes members from parsed JSON, the two written forms of the reflow option,
 * rule flags and search filtering. `describe` turns any non-rule entry into "on" or "off" followed
 * by its value as JSON, so expectations read like file text. Loads add up on one Config, and
 * several cases rely on that by loading files in sequence. A later file whose member is missing or
 * unusable switches the entry off but keeps the last good value.
 */
#include "model/Config.h"
#include "model/ConfigValueBool.h"
#include "model/ConfigValueKeyList.h"
#include "model/ConfigValueNum.h"
#include "model/ConfigValueOptions.h"
#include "model/ConfigValueOptionsNum.h"
#include "model/ConfigValueRules.h"
#include "model/ConfigValueSet.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vexlo {
namespace {

// Parses with nlohmann, which throws on bad syntax, and hands the result to `load`; `loadFile` and
// its file checks are not involved.
void loadText(Config& config, const char* fileText) { config.load(nlohmann::json::parse(fileText)); }

// "on <value>" or "off <value>", the value as the file would hold it.
std::string describe(const ConfigValue& value) {
  // Joins the state word with the JSON dump of the value: an entry that is on at 120 gives "on
  // 120", and a string value keeps its quotes.
  auto state = [](bool on, const nlohmann::json& written) {
    return std::string(on ? "on " : "off ") + written.dump();
  };
  // Builds the JSON array in iteration order; for the key list's std::set of names that is sorted
  // order.
  auto joined = [](const auto& texts) {
    auto list = nlohmann::json::array();
    for (const QString& text : texts) list.push_back(text.toStdString());
    return list;
  };
  // Tries each concrete entry class in turn. The rules entry matches none of them and would reach
  // the failure below, so callers pass only option entries.
  if (auto* entry = dynamic_cast<const ConfigValueBool*>(&value))
    return state(entry->on, entry->valueConstant);
  if (auto* entry = dynamic_cast<const ConfigValueNum*>(&value))
    return state(entry->on, entry->valueConstant);
  if (auto* entry = dynamic_cast<const ConfigValueOptions*>(&value)) {
    return state(entry->on, entry->valueConstant.toStdString());
  }
  if (auto* entry = dynamic_cast<const ConfigValueSet*>(&value)) {
    return state(entry->on, entry->valueConstant.toStdString());
  }
  if (auto* entry = dynamic_cast<const ConfigValueKeyList*>(&value)) {
    return state(entry->on, joined(entry->valueConstant));
  }
  if (auto* entry = dynamic_cast<const ConfigValueOptionsNum*>(&value)) {
    // Shown as a one-member object from the chosen key to the count, for example {"spaces":2}.
    return state(entry->on, {{entry->valueKey.toStdString(), entry->valueNum}});
  }
  ADD_FAILURE() << "unexpected entry class";
  return {};
}

TEST(ConfigTest, DefaultEntriesAreOffAtTheEngineDefaults) {
  Config config;
  // The 20 entries are the 19 options listed below plus `rules`, which is checked separately.
  ASSERT_EQ(config.entries().size(), 20u);
  const std::pair<ConfigKey, const char*> defaults[] = {
      {ConfigKey::fileScopedDeclarationPrivacy, R"(off "private")"},
      {ConfigKey::indentConditionalCompilationBlocks, "off true"},
      {ConfigKey::indentSwitchCaseLabels, "off false"},
      {ConfigKey::indentation, R"(off {"spaces":2})"},
      {ConfigKey::lineBreakAroundMultilineExpressionChainComponents, "off false"},
      {ConfigKey::lineBreakBeforeControlFlowKeywords, "off false"},
      {ConfigKey::lineBreakBeforeEachArgument, "off false"},
      {ConfigKey::lineBreakBeforeEachGenericRequirement, "off false"},
      {ConfigKey::lineBreakBetweenDeclarationAttributes, "off false"},
      {ConfigKey::lineLength, "off 100"},
      {ConfigKey::maximumBlankLines, "off 1"},
      {ConfigKey::multiElementCollectionTrailingCommas, "off true"},
      {ConfigKey::noAssignmentInExpressions, R"(off ["XCTAssertNoThrow"])"},
      {ConfigKey::prioritizeKeepingFunctionOutputTogether, "off false"},
      {ConfigKey::reflowMultilineStringLiterals, R"(off "never")"},
      {ConfigKey::respectsExistingLineBreaks, "off true"},
      {ConfigKey::spacesAroundRangeFormationOperators, "off false"},
      {ConfigKey::spacesBeforeEndOfLineComments, "off 2"},
      {ConfigKey::tabWidth, "off 8"},
  };
  for (const auto& [key, expected] : defaults) {
    // Each entry stores its own key, and it must match the map key it is filed under.
    EXPECT_EQ(config.entries().at(key)->key, key);
    EXPECT_EQ(describe(*config.entries().at(key)), expected) << rawValue(key);
  }

  const auto rules = config.entry<ConfigValueRules>(ConfigKey::rules);
  ASSERT_TRUE(rules);
  // The catalog holds 43 rules, each expected off and at its default enablement.
  ASSERT_EQ(rules->rules.size(), 43u);
  for (const auto& [rule, state] : rules->rules) {
    EXPECT_FALSE(state.on);
    EXPECT_EQ(state.enabled, isEnabledByDefault(rule)) << rawValue(rule);
  }
  // With every entry off, only the version member is written.
  EXPECT_EQ(config.jsonString(), "{\n  \"version\": 1\n}\n");
}

// Only entries that are on are written, with members sorted by key. `version` sorts after `rules`,
// so it comes last here.
TEST(ConfigTest, WritesOnEntriesWithSortedKeys) {
  Config config;
  auto lineLength = config.entry<ConfigValueNum>(ConfigKey::lineLength);
  lineLength->on = true;
  lineLength->valueConstant = 120;
  auto indentation = config.entry<ConfigValueOptionsNum>(ConfigKey::indentation);
  indentation->on = true;
  indentation->valueKey = "tabs";
  indentation->valueNum = 1;
  // Switching on a single rule writes a `rules` object naming only that rule.
  config.entry<ConfigValueRules>(ConfigKey::rules)->rules[RuleKey::OrderedImports] = {.on = true,
                                                                                      .enabled = false};

  EXPECT_EQ(config.jsonString().toStdString(), R"({
  "indentation": {
    "tabs": 1
  },
  "lineLength": 120,
  "rules": {
    "OrderedImports": false
  },
  "version": 1
}
)");
}

// Loaded values come back out in each class's file form. The allowed-function list is written
// sorted with the duplicate "b" gone, and a reflow choice read in object form is written in object
// form.
TEST(ConfigTest, WritesEveryValueClassInItsFileForm) {
  Config config;
  loadText(config, R"({"fileScopedDeclarationPrivacy": {"accessLevel": "fileprivate"},
                       "noAssignmentInExpressions": {"allowedFunctions": ["b", "a", "b"]},
                       "reflowMultilineStringLiterals": {"onlyLinesOverLength": {}},
                       "respectsExistingLineBreaks": false, "tabWidth": 4})");
  EXPECT_EQ(config.jsonString().toStdString(), R"({
  "fileScopedDeclarationPrivacy": {
    "accessLevel": "fileprivate"
  },
  "noAssignmentInExpressions": {
    "allowedFunctions": [
      "a",
      "b"
    ]
  },
  "reflowMultilineStringLiterals": {
    "onlyLinesOverLength": {}
  },
  "respectsExistingLineBreaks": false,
  "tabWidth": 4,
  "version": 1
}
)");
}

// Each case loads the files in order into one Config and checks the entry afterwards.
TEST(ConfigTest, LoadingTakesUsableMembersAndFallsBackToTheLastValue) {
  // Examples from the table: 120.0 counts as 120 because it is integral, but 120.5 and the string
  // "120" are unusable. 18446744073709551615 does not fit a signed 64-bit value, so the entry
  // stays off at 100. The number 1 is not taken as a boolean, and "public" is not an offered
  // access level.
  const struct {
    // Files are loaded in order into one Config, so a two-file case shows what an unusable second
    // file does after a good first one. A non-object root such as [true] switches the entry off
    // and keeps true.
    std::vector<const char*> files;
    // For indentation, an object holding both keys is read as spaces. An object with an unknown
    // key or no key at all leaves the default of two spaces, switched off.
    ConfigKey key;
    // An allowed-function object with an extra member, or with a differently named member, is
    // rejected as a whole. The reflow choice is accepted in string or object form, but only as a
    // known name.
    const char* expected;
  } cases[] = {
      {{R"({"lineLength": 120})"}, ConfigKey::lineLength, "on 120"},
      {{R"({"lineLength": 120.0})"}, ConfigKey::lineLength, "on 120"},
      {{R"({"lineLength": 90})", R"({"lineLength": "120"})"}, ConfigKey::lineLength, "off 90"},
      {{R"({"lineLength": 90})", R"({"lineLength": 120.5})"}, ConfigKey::lineLength, "off 90"},
      {{R"({"lineLength": 90})", "{}"}, ConfigKey::lineLength, "off 90"},
      {{R"({"lineLength": 18446744073709551615})"}, ConfigKey::lineLength, "off 100"},
      {{R"({"indentSwitchCaseLabels": true})", "[true]"}, ConfigKey::indentSwitchCaseLabels, "off true"},
      {{R"({"indentSwitchCaseLabels": 1})"}, ConfigKey::indentSwitchCaseLabels, "off false"},
      {{R"({"fileScopedDeclarationPrivacy": {"accessLevel": "fileprivate"}})"},
       ConfigKey::fileScopedDeclarationPrivacy,
       R"(on "fileprivate")"},
      {{R"({"fileScopedDeclarationPrivacy": {"accessLevel": "public"}})"},
       ConfigKey::fileScopedDeclarationPrivacy,
       R"(off "private")"},
      {{R"({"fileScopedDeclarationPrivacy": {"level": "private"}})"},
       ConfigKey::fileScopedDeclarationPrivacy,
       R"(off "private")"},
      {{R"({"indentation": {"tabs": 1}})"}, ConfigKey::indentation, R"(on {"tabs":1})"},
      {{R"({"indentation": {"tabs": 1, "spaces": 4}})"}, ConfigKey::indentation, R"(on {"spaces":4})"},
      {{R"({"indentation": {"tabs": 3}})", R"({"indentation": {"tabs": "1"}})"},
       ConfigKey::indentation,
       R"(off {"tabs":3})"},
      {{R"({"indentation": {"columns": 3}})"}, ConfigKey::indentation, R"(off {"spaces":2})"},
      {{R"({"indentation": {}})"}, ConfigKey::indentation, R"(off {"spaces":2})"},
      {{R"({"noAssignmentInExpressions": {"allowedFunctions": ["b", "a"]}})"},
       ConfigKey::noAssignmentInExpressions,
       R"(on ["a","b"])"},
      {{R"({"noAssignmentInExpressions": {"allowedFunctions": ["a"], "other": [1]}})"},
       ConfigKey::noAssignmentInExpressions,
       R"(off ["XCTAssertNoThrow"])"},
      {{R"({"noAssignmentInExpressions": {"functions": ["a"]}})"},
       ConfigKey::noAssignmentInExpressions,
       R"(off ["XCTAssertNoThrow"])"},
      {{R"({"reflowMultilineStringLiterals": {"always": {}}})"},
       ConfigKey::reflowMultilineStringLiterals,
       R"(on "always")"},
      {{R"({"reflowMultilineStringLiterals": "always"})"},
       ConfigKey::reflowMultilineStringLiterals,
       R"(on "always")"},
      {{R"({"reflowMultilineStringLiterals": "sometimes"})"},
       ConfigKey::reflowMultilineStringLiterals,
       R"(off "never")"},
      {{R"({"reflowMultilineStringLiterals": {"sometimes": {}}})"},
       ConfigKey::reflowMultilineStringLiterals,
       R"(off "never")"},
  };
  // `files.back()` is the file that decides the outcome, so it labels the failure.
  for (const auto& [files, key, expected] : cases) {
    Config config;
    for (const char* file : files) loadText(config, file);
    EXPECT_EQ(describe(*config.entries().at(key)), expected) << files.back();
  }
}

// The engine writes the string form and the app the object form; a save keeps whichever the file had, so a
// user's setting survives in either.
TEST(ConfigTest, TheReflowChoiceKeepsTheFormTheFileHad) {
  // `read` is whether loading switches the entry on; `written` is the member saved after choosing
  // "always". A string in the file keeps the string form, while an object, a missing member or a
  // number gives the object form.
  const struct {
    const char* file;
    bool read;
    nlohmann::json written;
  } cases[] = {
      {R"({"reflowMultilineStringLiterals": "onlyLinesOverLength"})", true, "always"},
      {R"({"reflowMultilineStringLiterals": {"onlyLinesOverLength": {}}})",
       true,
       {{"always", nlohmann::json::object()}}},
      {"{}", false, {{"always", nlohmann::json::object()}}},
      {R"({"reflowMultilineStringLiterals": 3})", false, {{"always", nlohmann::json::object()}}},
  };
  for (const auto& [file, read, written] : cases) {
    Config config;
    loadText(config, file);
    auto entry = config.entry<ConfigValueSet>(ConfigKey::reflowMultilineStringLiterals);
    EXPECT_EQ(entry->on, read) << file;
    entry->on = true;
    entry->valueConstant = "always";
    // Only this one member is compared, because other members of the saved text do not matter
    // here.
    EXPECT_EQ(nlohmann::json::parse(config.jsonString().toStdString())["reflowMultilineStringLiterals"], written)
        << file;
  }
  // Switching off and on again keeps the string form.
  Config config;
  // The string form must survive a save with the entry off and a reload of that text, which no
  // longer holds the member.
  loadText(config, R"({"reflowMultilineStringLiterals": "always"})");
  auto entry = config.entry<ConfigValueSet>(ConfigKey::reflowMultilineStringLiterals);
  entry->on = false;
  // The saved text leaves out the switched-off member, so this load is like the "{}" case above,
  // yet the string form it learned earlier is kept.
  config.load(nlohmann::json::parse(config.jsonString().toStdString()));
  entry->on = true;
  EXPECT_EQ(entry->jsonValue(), nlohmann::json("always"));
}

// Switching off, saving and reloading keeps the value 3, so switching on again writes 3 instead of
// the default 1.
TEST(ConfigTest, SwitchingAnEntryOnAgainWritesItsLastValue) {
  Config config;
  loadText(config, R"({"maximumBlankLines": 3})");
  auto entry = config.entry<ConfigValueNum>(ConfigKey::maximumBlankLines);
  entry->on = false;
  config.load(nlohmann::json::parse(config.jsonString().toStdString()));
  EXPECT_FALSE(entry->on);
  EXPECT_EQ(entry->valueConstant, 3);
  entry->on = true;
  EXPECT_EQ(entry->jsonValue(), nlohmann::json(3));
}

TEST(ConfigTest, RuleFlagsFollowTheFileRulesObject) {
  Config config;
  const auto rules = config.entry<ConfigValueRules>(ConfigKey::rules);
  using State = ConfigValueRules::RuleState;

  // A rule named in the file is switched on, with the file's boolean as its enablement.
  loadText(config, R"({"rules": {"NoBlockComments": false, "OrderedImports": true}})");
  EXPECT_EQ(rules->rules[RuleKey::NoBlockComments], (State{.on = true, .enabled = false}));
  EXPECT_EQ(rules->rules[RuleKey::OrderedImports], (State{.on = true, .enabled = true}));

  // Without a `rules` member, or with one of the wrong shape, the flags stay as they were.
  for (const char* file : {"{}", "[]", R"({"rules": {"NoBlockComments": 1}})", R"({"rules": []})"}) {
    // A missing `rules` member, a non-object root, a non-boolean flag or an array in place of the
    // object all leave NoBlockComments on and disabled, as the first load set it.
    loadText(config, file);
    EXPECT_EQ(rules->rules[RuleKey::NoBlockComments], (State{.on = true, .enabled = false})) << file;
  }

  // An empty object, or one naming no catalog rule, switches every rule off and keeps the flags.
  for (const char* file : {R"({"rules": {}})", R"({"rules": {"NotARule": true}})"}) {
    // Each pass reloads the starting state, so the second file is tested from the same flags as
    // the first.
    loadText(config, R"({"rules": {"NoBlockComments": false}})");
    loadText(config, file);
    EXPECT_EQ(rules->rules[RuleKey::NoBlockComments], (State{.on = false, .enabled = false})) << file;
    // Any usable `rules` object replaces the whole set of on flags, and an unknown rule name is
    // ignored. Both files therefore leave every rule off, while enablement stays false.
    EXPECT_EQ(std::ranges::count_if(rules->rules, [](const auto& rule) { return rule.second.on; }), 0)
        << file;
  }
}

// Collects the raw key names that `entries(searchText)` yields, in the order it yields them.
std::vector<std::string_view> shownKeys(const Config& config, QStringView searchText) {
  std::vector<std::string_view> keys;
  for (const auto& [key, value] : config.entries(searchText)) keys.push_back(rawValue(key));
  return keys;
}

TEST(ConfigTest, EntriesMatchingASearchTextAreSortedIgnoringCase) {
  using Keys = std::vector<std::string_view>;
  Config config;
  // The sort ignores case, so "indentation" comes before "indentConditionalCompilationBlocks":
  // lowercased, "indenta" sorts before "indentc". A case-sensitive order would put uppercase 'C'
  // first.
  EXPECT_EQ(shownKeys(config, u""), (Keys{"fileScopedDeclarationPrivacy",
                                          "indentation",
                                          "indentConditionalCompilationBlocks",
                                          "indentSwitchCaseLabels",
                                          "lineBreakAroundMultilineExpressionChainComponents",
                                          "lineBreakBeforeControlFlowKeywords",
                                          "lineBreakBeforeEachArgument",
                                          "lineBreakBeforeEachGenericRequirement",
                                          "lineBreakBetweenDeclarationAttributes",
                                          "lineLength",
                                          "maximumBlankLines",
                                          "multiElementCollectionTrailingCommas",
                                          "noAssignmentInExpressions",
                                          "prioritizeKeepingFunctionOutputTogether",
                                          "reflowMultilineStringLiterals",
                                          "respectsExistingLineBreaks",
                                          "rules",
                                          "spacesAroundRangeFormationOperators",
                                          "spacesBeforeEndOfLineComments",
                                          "tabWidth"}));
  EXPECT_EQ(shownKeys(config, u"tab"), Keys{"tabWidth"});
  // `rules` matches "case" too, and "unwrap" below, although neither is in its key, so its search
  // covers more than the key name.
  EXPECT_EQ(shownKeys(config, u"case"), (Keys{"indentSwitchCaseLabels", "rules"}));
  const Keys line{"lineBreakAroundMultilineExpressionChainComponents",
                  "lineBreakBeforeControlFlowKeywords",
                  "lineBreakBeforeEachArgument",
                  "lineBreakBeforeEachGenericRequirement",
                  "lineBreakBetweenDeclarationAttributes",
                  "lineLength",
                  "maximumBlankLines",
                  "reflowMultilineStringLiterals",
                  "respectsExistingLineBreaks",
                  "rules",
                  "spacesBeforeEndOfLineComments"};
  EXPECT_EQ(shownKeys(config, u"line"), line);
  // Mixed-case search text gives the same list, so matching ignores case as well as sorting.
  EXPECT_EQ(shownKeys(config, u"LiNe"), line);
  EXPECT_EQ(shownKeys(config, u"unwrap"), Keys{"rules"});
  EXPECT_EQ(shownKeys(config, u"nothing like it"), Keys{});
}

TEST(ConfigTest, ResetGivesFreshDefaultEntries) {
  Config config;
  loadText(config, R"({"lineLength": 80, "rules": {"OrderedImports": false}})");
  const auto oldEntry = config.entries().at(ConfigKey::lineLength);
  config.reset();
  // `reset` builds new entry objects instead of clearing the old ones, so a pointer taken before
  // it differs from the one fetched after and must be fetched again.
  EXPECT_NE(config.entries().at(ConfigKey::lineLength), oldEntry);
  EXPECT_EQ(config.jsonString(), "{\n  \"version\": 1\n}\n");
}

}  // namespace
}  // namespace vexlo
