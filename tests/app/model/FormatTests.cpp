/*
 * Tests the preview side: the sample header, each option's and rule's code sample and size, the
 * engine configuration built from one entry, and the previews the engine produces.
 * `Format::optionSample` and `ruleSample` give the code to show, and `optionConfiguration` turns
 * one entry into engine settings. `optionPreview` and `rulePreview` run the engine and return
 * formatted code or a message. The `rules` entry and linter-only rules have no code, and an engine
 * error for a value ends up in that preview's message.
 */
#include "model/Config.h"
#include "model/ConfigValueBool.h"
#include "model/ConfigValueNum.h"
#include "model/ConfigValueOptionsNum.h"
#include "model/Format.h"
#include "model/FormatOutputStream.h"
#include "model/PreviewSamples.h"
#include "model/SampleHeader.h"

#include <QLocale>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <algorithm>

namespace vexlo {
namespace {

TEST(FormatTest, SampleHeaderNamesAuthorAndDate) {
  // The default locale is process-wide, so it is saved and restored to keep this test's locale out
  // of later tests.
  const QLocale savedLocale;
  QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
  // The date is written day first, with two-digit day and month, and keeps that order even under a
  // US English locale.
  EXPECT_EQ(sampleHeader(u"Ilka Brennick", QDate(2026, 3, 7)),
            "//\n// Person.swift\n//\n// Created by Ilka Brennick on 07/03/2026\n//\n\nimport Foundation");
  QLocale::setDefault(savedLocale);
}

TEST(FormatTest, SamplesAreHeaderAndBody) {
  // Author and date vary between calls, so they are captured: the author must be one of
  // `sampleAuthors`, and the date must be today's in dd/MM/yyyy.
  const QRegularExpression header(
      "^//\n// Person.swift\n//\n// Created by (.+) on (.+)\n//\n\nimport Foundation\n\nclass Person");
  const FormatSample sample = Format::optionSample(ConfigKey::tabWidth);
  const auto match = header.match(sample.code);
  ASSERT_TRUE(match.hasMatch()) << sample.code.toStdString();
  EXPECT_NE(std::ranges::find(sampleAuthors, match.captured(1).toStdU16String()), sampleAuthors.end());
  EXPECT_EQ(match.captured(2), QLocale().toString(QDate::currentDate(), u"dd/MM/yyyy"));
  EXPECT_TRUE(sample.code.endsWith(previewSample(ConfigKey::tabWidth)->body));
  EXPECT_EQ(sample.size, QSizeF(520, 385));
  EXPECT_TRUE(sample.message.isEmpty());

  // The ordered-imports body starts with one line feed: its imports follow the header's import directly.
  EXPECT_TRUE(Format::ruleSample(RuleKey::OrderedImports)
                  .code.contains("import Foundation\n@testable import XCTest\n"));
}

TEST(FormatTest, RulesAndLinterOnlyRulesHaveNoCode) {
  // The `rules` entry yields an empty sample, and a linter-only rule yields a sample holding only
  // its notice.
  EXPECT_EQ(Format::optionSample(ConfigKey::rules), FormatSample{});
  EXPECT_EQ(Format::ruleSample(RuleKey::NoBlockComments),
            (FormatSample{{}, {}, "**`NoBlockComments`** is a linter-only rule."}));

  // Every other option needs both code and a non-empty drawing size.
  for (ConfigKey key : allConfigKeys) {
    if (key == ConfigKey::rules) continue;
    const FormatSample sample = Format::optionSample(key);
    EXPECT_FALSE(sample.code.isEmpty() || sample.size.isEmpty()) << rawValue(key);
  }
  // For rules, code and message exclude each other: code exactly when the rule is not linter-only,
  // and a message exactly when it is.
  for (RuleKey rule : allRuleKeys) {
    const FormatSample sample = Format::ruleSample(rule);
    EXPECT_EQ(sample.code.isEmpty(), isLinterOnly(rule)) << rawValue(rule);
    EXPECT_EQ(sample.message.isEmpty(), !isLinterOnly(rule)) << rawValue(rule);
  }
}

// Each write replaces the earlier output instead of appending, so "first" is gone, and non-ASCII
// text is kept intact.
TEST(FormatTest, OutputStreamKeepsTheLastWrite) {
  FormatOutputStream stream;
  EXPECT_EQ(stream.output, std::nullopt);
  stream.write("first");
  stream.write("let größe = 1\n");
  EXPECT_EQ(stream.output, QString("let größe = 1\n"));
}

}  // namespace
}  // namespace vexlo

namespace vexlo {
namespace {

TEST(FormatPreviewTest, OptionValuesShapeTheEngineConfiguration) {
  using tresslo::Indent;
  auto entries = Config::defaultEntries();
  // Changes one default entry through `adjust` and builds the engine configuration from that entry
  // alone.
  auto configurationFor = [&](ConfigKey key, auto adjust) {
    auto value = entries.at(key);
    adjust(*value);
    return Format::optionConfiguration(key, *value);
  };
  auto setBool = [](bool on) { return [on](ConfigValue& value) { static_cast<ConfigValueBool&>(value).valueConstant = on; }; };
  auto setNum = [](std::int64_t n) { return [n](ConfigValue& value) { static_cast<ConfigValueNum&>(value).valueConstant = n; }; };

  // Some switches change the line length the preview uses. The generic-requirement preview uses
  // 150 when off and 60 when on; the argument preview uses 100 when off and 80 when on.
  EXPECT_EQ(configurationFor(ConfigKey::lineBreakBeforeEachGenericRequirement, setBool(false)).lineLength, 150);
  EXPECT_EQ(configurationFor(ConfigKey::lineBreakBeforeEachGenericRequirement, setBool(true)).lineLength, 60);
  EXPECT_EQ(configurationFor(ConfigKey::lineBreakBeforeEachArgument, setBool(true)).lineLength, 80);
  EXPECT_EQ(configurationFor(ConfigKey::lineBreakBeforeEachArgument, setBool(false)).lineLength, 100);
  // The tabWidth preview indents with tabs, and the count follows the value: 4 gives tabs(0) and
  // 16 gives tabs(2).
  EXPECT_EQ(configurationFor(ConfigKey::tabWidth, setNum(4)).indentation, Indent::tabs(0));
  EXPECT_EQ(configurationFor(ConfigKey::tabWidth, setNum(16)).indentation, Indent::tabs(2));
  EXPECT_EQ(configurationFor(ConfigKey::lineLength, setNum(42)).lineLength, 42);
  // The value counts whether or not the entry is on.
  auto tabs = configurationFor(ConfigKey::indentation, [](ConfigValue& value) {
    auto& entry = static_cast<ConfigValueOptionsNum&>(value);
    entry.on = false;
    entry.valueKey = "tabs";
    entry.valueNum = 1;
  });
  // Set on an entry that is off, tabs with count 1 still reaches the engine as tabs(1).
  EXPECT_EQ(tabs.indentation, Indent::tabs(1));
  // A value of another class leaves the defaults.
  EXPECT_EQ(Format::optionConfiguration(ConfigKey::lineLength, *entries.at(ConfigKey::indentation)),
            tresslo::Configuration());
}

// The engine runs in the app's process: a value it refuses or fails on ends in the preview's message, not in
// the app's end or a preview at other values.
TEST(FormatPreviewTest, AnEngineFailureBecomesThePreviewsMessage) {
  auto entries = Config::defaultEntries();
  auto& entry = static_cast<ConfigValueNum&>(*entries.at(ConfigKey::maximumBlankLines));
  // A value of -1 is outside the engine's range for this key.
  entry.valueConstant = -1;
  auto item = Format::optionPreview(ConfigKey::maximumBlankLines, entry);
  // The preview still returns an item, with no formatted text and the engine's complaint at the
  // end of the message.
  ASSERT_TRUE(item);
  EXPECT_TRUE(item->formatted.isEmpty());
  EXPECT_TRUE(item->message.endsWith("the key `maximumBlankLines` must be from 0 to 1000 but is -1"))
      << item->message.toStdString();

  // Back in range, the same entry previews normally, so the failure left nothing behind.
  entry.valueConstant = 1;
  item = Format::optionPreview(ConfigKey::maximumBlankLines, entry);
  ASSERT_TRUE(item);
  EXPECT_FALSE(item->formatted.isEmpty());
  EXPECT_TRUE(item->message.isEmpty());
}

TEST(FormatPreviewTest, NoPreviewForRulesAndANoticeForLinterOnlyRules) {
  auto entries = Config::defaultEntries();
  // `rules` gets no preview item at all, while a linter-only rule gets an item carrying only its
  // notice.
  EXPECT_EQ(Format::optionPreview(ConfigKey::rules, *entries.at(ConfigKey::rules)), std::nullopt);
  auto notice = Format::rulePreview(RuleKey::NoBlockComments, true);
  ASSERT_TRUE(notice);
  EXPECT_TRUE(notice->code.isEmpty() && notice->formatted.isEmpty() && notice->size.isEmpty());
  EXPECT_EQ(notice->message, "**`NoBlockComments`** is a linter-only rule.");
}

}  // namespace
}  // namespace vexlo

namespace vexlo {
namespace {

TEST(FormatPreviewTest, EveryOptionAndRuleWithASampleIsFormattedByTheEngine) {
  auto entries = Config::defaultEntries();
  for (ConfigKey key : allConfigKeys) {
    if (key == ConfigKey::rules) continue;
    // Every option except `rules` must format its sample at default values without a message.
    auto item = Format::optionPreview(key, *entries.at(key));
    ASSERT_TRUE(item) << rawValue(key);
    EXPECT_FALSE(item->formatted.isEmpty()) << rawValue(key);
    EXPECT_TRUE(item->message.isEmpty());
  }
  for (RuleKey key : allRuleKeys) {
    auto item = Format::rulePreview(key, true);
    ASSERT_TRUE(item) << rawValue(key);
    // Formatted text is empty exactly for linter-only rules.
    EXPECT_EQ(item->formatted.isEmpty(), isLinterOnly(key)) << rawValue(key);
  }
}

// A rewriting rule's preview must show what the rule does: its sample formats differently with the rule off.
TEST(FormatPreviewTest, EveryRewritingRuleChangesItsOwnSample) {
  for (RuleKey key : allRuleKeys) {
    // Linter-only rules have no sample to change, so they are skipped.
    if (isLinterOnly(key)) continue;
    auto on = Format::rulePreview(key, true);
    auto off = Format::rulePreview(key, false);
    ASSERT_TRUE(on && off) << rawValue(key);
    EXPECT_TRUE(on->message.isEmpty() && off->message.isEmpty()) << rawValue(key) << ": " << on->message.toStdString();
    // Each preview draws its own header (a random author), so only the code below it is compared.
    const auto body = [](const QString& text) { return text.mid(text.indexOf(QStringLiteral("\n\n"))); };
    EXPECT_NE(body(on->formatted), body(off->formatted)) << rawValue(key);
  }
}

TEST(FormatPreviewTest, EachArgumentOnItsOwnLineWhenTheSwitchIsOn) {
  auto entries = Config::defaultEntries();
  auto& entry = static_cast<ConfigValueBool&>(*entries.at(ConfigKey::lineBreakBeforeEachArgument));
  entry.valueConstant = true;
  auto item = Format::optionPreview(ConfigKey::lineBreakBeforeEachArgument, entry);
  ASSERT_TRUE(item);
  // Each parameter sits on its own line, indented one level deeper, and the closing parenthesis
  // returns to the function's indent.
  EXPECT_TRUE(item->formatted.contains(u"  func greet(\n    message: String,\n    punctuation: String,\n"
                                       u"    repeatCount: Int,\n    isExcited: Bool\n  ) -> String {"))
      << item->formatted.toStdString();
}

}  // namespace
}  // namespace vexlo
