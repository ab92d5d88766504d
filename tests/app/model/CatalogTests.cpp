/*
 * Tests the catalog of rule and configuration keys. It covers titles derived from raw camel-case
 * names, exact lookup from a name to a RuleKey, default enablement, the linter-only flag, and
 * case-insensitive substring search through matches. The last test switches both the Qt and the
 * ICU default locale to ones with special case rules, and restores both afterwards.
 */
#include "model/CatalogText.h"
#include "model/ConfigKey.h"
#include "model/RuleKey.h"

#include <QLocale>

#include <gtest/gtest.h>
#include <unicode/locid.h>

#include <algorithm>
#include <string>
#include <vector>

namespace vexlo {
namespace {

// The rows expect a break before a capital that follows a lowercase letter, a run of capitals such
// as ASCII kept as one word, underscores turned into breaks with a leading one dropped, and an
// empty name giving an empty title.
TEST(CatalogTest, TitlesSpellOutTheRawValue) {
  const struct {
    std::string_view rawValue;
    const char* title;
  } cases[] = {
      {"tabWidth", "Tab Width"},
      {"indentation", "Indentation"},
      {"rules", "Rules"},
      {"lineBreakAroundMultilineExpressionChainComponents",
       "Line Break Around Multiline Expression Chain Components"},
      {"multiElementCollectionTrailingCommas", "Multi Element Collection Trailing Commas"},
      {"DontRepeatTypeInStaticProperties", "Dont Repeat Type In Static Properties"},
      {"NoVoidReturnOnFunctionSignature", "No Void Return On Function Signature"},
      {"IdentifiersMustBeASCII", "Identifiers Must Be ASCII"},
      {"_leading_underscores", "Leading Underscores"},
      {"", ""},
  };
  for (const auto& [rawValue, title] : cases) EXPECT_EQ(titleFromRawValue(rawValue), title) << rawValue;

  EXPECT_EQ(title(ConfigKey::spacesBeforeEndOfLineComments), "Spaces Before End Of Line Comments");
  EXPECT_EQ(title(RuleKey::IdentifiersMustBeASCII), "Identifiers Must Be ASCII");
}

TEST(CatalogTest, RuleKeysAreTheEngineRulesFoundByExactName) {
  // The counts tie the test to the key lists, so adding or removing a key must update them.
  ASSERT_EQ(allRuleKeys.size(), 43u);
  ASSERT_EQ(allConfigKeys.size(), 20u);
  // Each rule's raw value must look up that same rule.
  for (RuleKey rule : allRuleKeys) EXPECT_EQ(ruleKey(rawValue(rule)), rule) << rawValue(rule);

  EXPECT_EQ(ruleKey("OrderedImports"), RuleKey::OrderedImports);
  // Pins the enum's number, so a change in key order shows here.
  EXPECT_EQ(static_cast<int>(RuleKey::OrderedImports), 30);
  // Lookup is exact and case-sensitive; near misses and names sorting before and after every key
  // all fail.
  for (std::string_view name : {"orderedImports", "OrderedImport", "OrderedImportsX", "", "AAA", "ZZZ"}) {
    EXPECT_EQ(ruleKey(name), std::nullopt) << name;
  }
  EXPECT_EQ(rawValue(ConfigKey::lineBreakBeforeEachArgument), "lineBreakBeforeEachArgument");
}

TEST(CatalogTest, DefaultEnablementAndLinterOnlyColumn) {
  // 31 of the 43 rules are on by default.
  EXPECT_EQ(std::ranges::count_if(allRuleKeys, isEnabledByDefault), 31);
  EXPECT_FALSE(isEnabledByDefault(RuleKey::NoLeadingUnderscores));
  EXPECT_TRUE(isEnabledByDefault(RuleKey::OrderedImports));

  // Listed in allRuleKeys order, because copy_if keeps the order of its source.
  const std::vector<RuleKey> rulesWithPreview{
      RuleKey::AlwaysUseLiteralForEmptyCollectionInit,
      RuleKey::DoNotUseSemicolons,
      RuleKey::GroupNumericLiterals,
      RuleKey::NoAccessLevelOnExtensionDeclaration,
      RuleKey::NoAssignmentInExpressions,
      RuleKey::NoCasesWithOnlyFallthrough,
      RuleKey::NoEmptyLinesOpeningClosingBraces,
      RuleKey::NoEmptyTrailingClosureParentheses,
      RuleKey::NoLabelsInCasePatterns,
      RuleKey::NoParensAroundConditions,
      RuleKey::NoVoidReturnOnFunctionSignature,
      RuleKey::OmitExplicitReturns,
      RuleKey::OneCasePerLine,
      RuleKey::OneVariableDeclarationPerLine,
      RuleKey::OrderedImports,
      RuleKey::ReturnVoidInsteadOfEmptyTuple,
      RuleKey::UseEarlyExits,
      RuleKey::UseExplicitNilCheckInConditions,
      RuleKey::UseLetInEveryBoundCaseVariable,
      RuleKey::UseShorthandTypeNames,
      RuleKey::UseSingleLinePropertyGetter,
      RuleKey::UseTripleSlashForDocumentationComments,
      RuleKey::UseWhereClausesInForLoops,
  };
  std::vector<RuleKey> previewed;
  std::ranges::copy_if(allRuleKeys, std::back_inserter(previewed),
                       [](RuleKey rule) { return !isLinterOnly(rule); });
  EXPECT_EQ(previewed, rulesWithPreview);
}

std::vector<std::string_view> matchingRuleNames(QStringView searchText) {
  std::vector<std::string_view> names;
  for (RuleKey rule : allRuleKeys) {
    if (matches(rule, searchText)) names.push_back(rawValue(rule));
  }
  return names;
}

TEST(CatalogTest, SearchMatchesRawValuesIgnoringCase) {
  using Names = std::vector<std::string_view>;
  EXPECT_EQ(matchingRuleNames(u"force"), (Names{"NeverForceUnwrap", "NeverUseForceTry"}));
  EXPECT_EQ(matchingRuleNames(u"FORCE"), (Names{"NeverForceUnwrap", "NeverUseForceTry"}));
  // Raw values have no spaces, so a search with a space matches no rule.
  EXPECT_EQ(matchingRuleNames(u"force unwrap"), Names{});
  // Full case folding: the sharp s matches "ss".
  EXPECT_EQ(matchingRuleNames(u"aCCEß"), Names{"NoAccessLevelOnExtensionDeclaration"});

  // A fragment matches anywhere in the raw value regardless of case; "tab width" fails only
  // because of its space.
  EXPECT_TRUE(matches(ConfigKey::tabWidth, u"TABW"));
  EXPECT_FALSE(matches(ConfigKey::tabWidth, u"tab width"));
}

// Locales with their own rules for "i" (Turkish) or letter pairs such as "ch" (Czech) must not change how the
// ASCII names match.
TEST(CatalogTest, SearchIgnoresLocaleCaseRules) {
  const QLocale savedLocale;
  const icu::Locale savedIcuLocale = icu::Locale::getDefault();
  // One status is shared by both setDefault calls and the restore, and it is checked only once at
  // the end.
  UErrorCode status = U_ZERO_ERROR;
  for (const char* locale : {"tr_TR", "cs_CZ"}) {
    QLocale::setDefault(QLocale(QString::fromLatin1(locale)));
    icu::Locale::setDefault(icu::Locale(locale), status);

    EXPECT_TRUE(matches(RuleKey::IdentifiersMustBeASCII, u"identifiers")) << locale;
    EXPECT_TRUE(matches(RuleKey::IdentifiersMustBeASCII, u"ASCII")) << locale;
    EXPECT_TRUE(matches(RuleKey::IdentifiersMustBeASCII, u"ascii")) << locale;
    EXPECT_TRUE(matches(ConfigKey::lineLength, u"LINE")) << locale;
    EXPECT_TRUE(matches(ConfigKey::indentation, u"INDENTATION")) << locale;
    // "eac" ends inside "Each", between the c and the h, which Czech rules treat as one letter
    // "ch".
    EXPECT_TRUE(matches(ConfigKey::lineBreakBeforeEachArgument, u"eac")) << locale;
  }
  QLocale::setDefault(savedLocale);
  icu::Locale::setDefault(savedIcuLocale, status);
  EXPECT_TRUE(U_SUCCESS(status));
}

}  // namespace
}  // namespace vexlo
