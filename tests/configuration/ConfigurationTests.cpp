/*
 * Tests how the formatter's configuration is read, checked, written back and found on disk, all
 * through Configuration's static entry points. Most tests give JSON5 text to fromJson and compare
 * the result with a default Configuration edited field by field, or compare the thrown message
 * with an exact string. readError folds success and failure into one string so both can share a
 * table. The writing tests read the output of asJsonString back in, which checks the writer and
 * the reader against each other. The file-search fixture builds a fresh directory tree for each
 * test and removes it afterwards.
 */
#include "tresslo/Configuration.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>
#include <unistd.h>

#include "tresslo/ConfigurationReadError.h"
#include "tresslo/TressloError.h"

namespace tresslo {
namespace {

namespace fs = std::filesystem;

// Returns the ConfigurationReadError message when that type is thrown, what() for any other
// std::exception, and "accepted" when nothing is thrown. The read-error handler comes first, so
// errors of that type report message() rather than what().
std::string readError(std::string_view text) {
  try {
    Configuration::fromJson(text);
  } catch (const ConfigurationReadError& error) {
    return error.message();
  } catch (const std::exception& error) {
    return error.what();
  }
  return "accepted";
}

TEST(Configuration, DefaultRuleTableComesFromTheRuleList) {
  // The default table has 43 rules, 31 of them enabled, and a default-constructed Configuration
  // must hold exactly this table.
  const auto& rules = Configuration::defaultRuleEnablements();
  EXPECT_EQ(rules.size(), 43u);
  EXPECT_EQ(std::count_if(rules.begin(), rules.end(), [](const auto& entry) { return entry.second; }), 31);
  EXPECT_TRUE(rules.at("OrderedImports"));
  EXPECT_FALSE(rules.at("NeverForceUnwrap"));
  EXPECT_EQ(Configuration().rules, rules);
}

TEST(Configuration, DecodesRecords) {
  struct Case {
    const char* text;
    void (*adjust)(Configuration&);
  };
  // Each row pairs input text with a lambda that edits a default Configuration into the expected
  // result, so a row states only what differs from the defaults. A rules object replaces the whole
  // default table: {} gives no rules, and one entry gives a one-entry table.
  // reflowMultilineStringLiterals accepts a bare case name or an object with one case key, even
  // when an unrecognized key sits beside it. 1e2 reads as the whole number 100. A negative version
  // is accepted here, since only too-high versions are refused.
  const Case cases[] = {
      {"{}", [](Configuration&) {}},
      {"{\"version\": 0}", [](Configuration& c) { c.version = 0; }},
      {"{version: -3}", [](Configuration& c) { c.version = -3; }},
      {"{\"indentation\": {\"tabs\": 1}}", [](Configuration& c) { c.indentation = Indent::tabs(1); }},
      {"{\"rules\": {}}", [](Configuration& c) { c.rules.clear(); }},
      {"{\"rules\": {\"OrderedImports\": false}}", [](Configuration& c) { c.rules = {{"OrderedImports", false}}; }},
      {"{\"reflowMultilineStringLiterals\": \"always\"}",
       [](Configuration& c) { c.reflowMultilineStringLiterals = MultilineStringReflowBehavior::always; }},
      {"{\"reflowMultilineStringLiterals\": {\"always\": {}}}",
       [](Configuration& c) { c.reflowMultilineStringLiterals = MultilineStringReflowBehavior::always; }},
      {"{\"reflowMultilineStringLiterals\": {\"onlyLinesOverLength\": {}, \"other\": 1}}",
       [](Configuration& c) { c.reflowMultilineStringLiterals = MultilineStringReflowBehavior::onlyLinesOverLength; }},
      {"{lineLength: 1e2, tabWidth: 4, unknownKey: [1, {}]}",
       [](Configuration& c) { c.lineLength = 100, c.tabWidth = 4; }},
      {"// settings\n{\n  /* wide */ lineLength: 120,\n  noAssignmentInExpressions: {allowedFunctions: ['a', 'b',],},\n}",
       [](Configuration& c) {
         // The text above mixes line and block comments, unquoted keys, single-quoted strings and
         // trailing commas, and it must decode like plain JSON.
         c.lineLength = 120;
         c.noAssignmentInExpressions.allowedFunctions = {"a", "b"};
       }},
      {"{fileScopedDeclarationPrivacy: {accessLevel: 'fileprivate'}, multilineTrailingCommaBehavior: 'neverUsed'}",
       [](Configuration& c) {
         // String enumeration values are matched against their case names as written.
         c.fileScopedDeclarationPrivacy.accessLevel = AccessLevel::fileprivate;
         c.multilineTrailingCommaBehavior = MultilineTrailingCommaBehavior::neverUsed;
       }},
  };
  // Each row starts from a fresh default, so one row's edits never reach the next, and
  // SCOPED_TRACE labels any failure with the input text.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    Configuration expected;
    c.adjust(expected);
    EXPECT_EQ(Configuration::fromJson(c.text), expected);
  }
}

TEST(Configuration, RefusesIntegersOutsideTheirRangeWithTheKeyAndTheRange) {
  // Messages name the dotted key path and the range. The last row sits on bounds at once: the
  // lower bound for lineLength, maximumBlankLines and tabs, and the upper bound for tabWidth. It
  // must be accepted, so both ends of each range are inclusive.
  const std::pair<const char*, const char*> cases[] = {
      {"{\"maximumBlankLines\": -1}", "the key `maximumBlankLines` must be from 0 to 1000 but is -1"},
      {"{\"spacesBeforeEndOfLineComments\": -1}",
       "the key `spacesBeforeEndOfLineComments` must be from 0 to 1000 but is -1"},
      {"{\"lineLength\": 0}", "the key `lineLength` must be from 1 to 10000 but is 0"},
      {"{\"lineLength\": -80}", "the key `lineLength` must be from 1 to 10000 but is -80"},
      {"{\"tabWidth\": 0}", "the key `tabWidth` must be from 1 to 1000 but is 0"},
      {"{\"indentation\": {\"spaces\": -2}}", "the key `indentation.spaces` must be from 0 to 1000 but is -2"},
      {"{\"indentation\": {\"spaces\": 100000000}}",
       "the key `indentation.spaces` must be from 0 to 1000 but is 100000000"},
      {"{\"indentation\": {\"tabs\": -1}}", "the key `indentation.tabs` must be from 0 to 1000 but is -1"},
      {"{\"lineLength\": 1, \"maximumBlankLines\": 0, \"tabWidth\": 1000, \"indentation\": {\"tabs\": 0}}",
       "accepted"},
  };
  for (const auto& [text, message] : cases) EXPECT_EQ(readError(text), message) << text;
}

TEST(Configuration, ErrorsAndWarningsCarryTheLineAndColumnOfTheKey) {
  try {
    Configuration::fromJson("{\n  // team\n  indentation: {\n    spaces: true}}");
    ADD_FAILURE();
  } catch (const ConfigurationReadError& error) {
    EXPECT_EQ(std::make_pair(error.line(), error.column()), std::make_pair(4, 5));
  }
  std::vector<ConfigurationWarning> warnings;
  // Unknown keys do not stop reading: lineLength keeps its default of 100, and each unknown key
  // becomes a warning. A known rule such as NoBlockComments raises none.
  Configuration configuration =
      Configuration::fromJson("{\"lineLenght\": 80,\n \"rules\": {\"OrderedImport\": true, \"NoBlockComments\": true},"
                              " \"zzz\": 1}",
                              &warnings);
  EXPECT_EQ(configuration.lineLength, 100);
  EXPECT_EQ(warnings, (std::vector<ConfigurationWarning>{
                          {"lineLenght", 1, 2, "unknown key `lineLenght` (did you mean `lineLength`?)"},
                          {"zzz", 2, 61, "unknown key `zzz`"},
                          {"rules.OrderedImport", 2, 12, "unknown rule `OrderedImport` (did you mean `OrderedImports`?)"},
                      }));
}

TEST(Configuration, TheWrittenDocumentReadsBackWithoutWarnings) {
  std::vector<ConfigurationWarning> warnings;
  // The written default document must use only known keys and rule names, or reading it back would
  // add warnings.
  Configuration::fromJson(Configuration().asJsonString(), &warnings);
  EXPECT_TRUE(warnings.empty()) << warnings.front().message;
}

TEST(Configuration, ReportsWhatIsWrongAndWhere) {
  struct Case {
    const char* text;
    const char* message;
  };
  // Only the first problem is reported. A too-high version wins even when another key is
  // malformed, so the version is checked first. Type mismatches name the expected and found JSON
  // types, and value problems say "is invalid" with a reason. Fractions, 1e300 and numbers beyond
  // the integer range are refused with the number as printed, and array elements appear in the
  // path as [1].
  const Case cases[] = {
      {"{\"version\": 2}",
       "This version of the formatter does not support configuration version 2. The highest supported version is 1."},
      {"{\"version\": 2, \"lineLength\": \"x\"}",
       "This version of the formatter does not support configuration version 2. The highest supported version is 1."},
      {"{\"lineLength\": \"80\"}", "the key `lineLength` expected a number but found a string"},
      {"{\"lineLength\": 80.5}", "the key `lineLength` is invalid: expected a whole number but found 80.5"},
      {"{\"lineLength\": 1e300}", "the key `lineLength` is invalid: expected a whole number but found 1e+300"},
      {"{\"lineLength\": 18446744073709551615}",
       "the key `lineLength` is invalid: the number 18446744073709551615 is too large"},
      {"{\"respectsExistingLineBreaks\": 1}",
       "the key `respectsExistingLineBreaks` expected a boolean but found a number"},
      {"{\"indentation\": {}}", "the key `indentation` is invalid: One of \"tabs\" or \"spaces\" must be specified"},
      {"{\"indentation\": {\"tabs\": 1, \"spaces\": 2}}",
       "the key `indentation` is invalid: Only one of \"tabs\" or \"spaces\" may be specified"},
      {"{\"indentation\": {\"spaces\": true}}", "the key `indentation.spaces` expected a number but found a boolean"},
      {"{\"reflowMultilineStringLiterals\": {\"always\": {}, \"never\": {}}}",
       "the key `reflowMultilineStringLiterals` is invalid: Invalid number of keys found, expected one."},
      {"{\"reflowMultilineStringLiterals\": \"sometimes\"}",
       "the key `reflowMultilineStringLiterals` expected an object but found a string"},
      {"{\"fileScopedDeclarationPrivacy\": {}}",
       "the key `fileScopedDeclarationPrivacy` is missing its required key `accessLevel`"},
      {"{\"noAssignmentInExpressions\": {\"allowedFunctions\": [\"a\", 3]}}",
       "the key `noAssignmentInExpressions.allowedFunctions[1]` expected a string but found a number"},
      {"{\"multilineTrailingCommaBehavior\": \"AlwaysUsed\"}",
       "the key `multilineTrailingCommaBehavior` is invalid: expected one of \"alwaysUsed\", \"neverUsed\", "
       "\"keptAsWritten\" but found \"AlwaysUsed\""},
      {"{\"rules\": {\"OrderedImports\": \"yes\"}}", "the key `rules.OrderedImports` expected a boolean but found a string"},
      {"[]", "expected a JSON object but found an array"},
  };
  for (const auto& c : cases) EXPECT_EQ(readError(c.text), c.message) << c.text;
}

TEST(Configuration, VersionErrorIsATressloError) {
  try {
    // The version check throws TressloError, and equality compares the payload, so this pins both
    // the found version 7 and the highest supported version 1.
    Configuration::fromJson("{\"version\": 7}");
    FAIL();
  } catch (const TressloError& error) {
    EXPECT_EQ(error, TressloError::unsupportedConfigurationVersion(7, 1));
  }
}

TEST(Configuration, WritesEveryFieldSortedAndReadsItBack) {
  // changed alters fields of every shape: integers, the Indent variant, the rules map, an
  // enumeration, a string list and a boolean.
  Configuration changed;
  changed.version = 0;
  changed.lineLength = 42;
  changed.indentation = Indent::tabs(3);
  changed.rules = {{"Zeta", true}, {"Alpha", false}};
  changed.reflowMultilineStringLiterals = MultilineStringReflowBehavior::onlyLinesOverLength;
  changed.noAssignmentInExpressions.allowedFunctions = {"b", "a"};
  changed.indentBlankLines = true;
  // Both records must read back equal. The written object must have 23 top-level keys in sorted
  // order, and because ordered_json keeps the text's key order, is_sorted checks the writer rather
  // than the parser.
  for (const Configuration& record : {Configuration(), changed}) {
    std::string text = record.asJsonString();
    EXPECT_EQ(Configuration::fromJson(text), record);
    auto document = nlohmann::ordered_json::parse(text);
    EXPECT_EQ(document.size(), 23u);
    std::vector<std::string> keys;
    for (const auto& [key, value] : document.items()) keys.push_back(key);
    EXPECT_TRUE(std::is_sorted(keys.begin(), keys.end()));
  }
  std::string text = changed.asJsonString();
  // Nesting is indented two spaces per level, and rules are written sorted: Alpha comes before
  // Zeta although Zeta was assigned first. An enumeration is written as its bare case name.
  EXPECT_NE(text.find("\"indentation\": {\n    \"tabs\": 3\n  }"), std::string::npos) << text;
  EXPECT_NE(text.find("\"rules\": {\n    \"Alpha\": false,\n    \"Zeta\": true\n  }"), std::string::npos) << text;
  EXPECT_NE(text.find("\"reflowMultilineStringLiterals\": \"onlyLinesOverLength\""), std::string::npos);
}

TEST(Configuration, WritingInvalidUtf8Fails) {
  Configuration record;
  // A lone 0xFF byte is not valid UTF-8, so dumping fails and the JSON library's message is
  // wrapped with the configurationDumpFailed prefix.
  record.noAssignmentInExpressions.allowedFunctions = {"\xFF"};
  try {
    record.asJsonString();
    FAIL();
  } catch (const TressloError& error) {
    EXPECT_STREQ(error.what(), "dumping configuration failed: The JSON was not valid UTF-8");
  }
}

class ConfigurationFileSearch : public testing::Test {
 protected:
  void SetUp() override {
    // Adding the process id to the name keeps separate test processes from sharing a tree, and
    // TearDown removes the whole tree.
    root_ = fs::temp_directory_path() / ("tresslo-search-" + std::to_string(::getpid()));
    fs::create_directories(root_ / "a" / "b");
    std::ofstream(root_ / "a" / "b" / "x.swift") << "let x = 1\n";
  }
  void TearDown() override { fs::remove_all(root_); }
  // Writes a minimal {} configuration file named .tresslo into the given directory.
  void place(const fs::path& directory) { std::ofstream(directory / ".tresslo") << "{}"; }

  fs::path root_;
};

TEST_F(ConfigurationFileSearch, FindsTheNearestFileUpward) {
  const fs::path b = root_ / "a" / "b";
  // With no .tresslo file in the tree yet, the search finds nothing.
  EXPECT_EQ(Configuration::urlForConfigurationFileApplyingTo(b / "x.swift"), std::nullopt);
  place(root_ / "a");
  // Each spelling of a start inside b finds a/.tresslo: the file, the directory, a trailing slash,
  // a file that does not exist, and a path through .. and . segments.
  for (const fs::path& start : {b / "x.swift", b, fs::path(b.string() + "/"), b / "missing.swift",
                                root_ / "a" / "b" / ".." / "b" / "." / "x.swift"})
    EXPECT_EQ(Configuration::urlForConfigurationFileApplyingTo(start), root_ / "a" / ".tresslo") << start;
  place(b);
  // A file in b itself is nearer and wins. A start that is a directory checks that directory
  // before its parents.
  EXPECT_EQ(Configuration::urlForConfigurationFileApplyingTo(b), b / ".tresslo");
  EXPECT_EQ(Configuration::urlForConfigurationFileApplyingTo(root_ / "a"), root_ / "a" / ".tresslo");
}

TEST_F(ConfigurationFileSearch, SkipsDirectoriesNamedLikeTheFile) {
  // A directory named .tresslo is not a configuration file, so the search keeps going up to root.
  fs::create_directory(root_ / "a" / "b" / ".tresslo");
  place(root_);
  EXPECT_EQ(Configuration::urlForConfigurationFileApplyingTo(root_ / "a" / "b" / "x.swift"), root_ / ".tresslo");
}

TEST_F(ConfigurationFileSearch, ReadsAFileOrNamesTheReadFailure) {
  std::ofstream(root_ / ".tresslo") << "{lineLength: 90,}";
  // fromFile accepts JSON5, here a trailing comma. A missing file throws ConfigurationReadError
  // instead of yielding defaults.
  EXPECT_EQ(Configuration::fromFile(root_ / ".tresslo").lineLength, 90);
  EXPECT_THROW(Configuration::fromFile(root_ / "absent"), ConfigurationReadError);
}

}  // namespace
}  // namespace tresslo
