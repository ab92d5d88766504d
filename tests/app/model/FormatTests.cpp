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
  const QLocale savedLocale;
  QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
  EXPECT_EQ(sampleHeader(u"Ilka Brennick", QDate(2026, 3, 7)),
            "//\n// Person.swift\n//\n// Created by Ilka Brennick on 07/03/2026\n//\n\nimport Foundation");
  QLocale::setDefault(savedLocale);
}

TEST(FormatTest, SamplesAreHeaderAndBody) {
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
  EXPECT_EQ(Format::optionSample(ConfigKey::rules), FormatSample{});
  EXPECT_EQ(Format::ruleSample(RuleKey::NoBlockComments),
            (FormatSample{{}, {}, "**`NoBlockComments`** is a linter-only rule."}));

  for (ConfigKey key : allConfigKeys) {
    if (key == ConfigKey::rules) continue;
    const FormatSample sample = Format::optionSample(key);
    EXPECT_FALSE(sample.code.isEmpty() || sample.size.isEmpty()) << rawValue(key);
  }
  for (RuleKey rule : allRuleKeys) {
    const FormatSample sample = Format::ruleSample(rule);
    EXPECT_EQ(sample.code.isEmpty(), isLinterOnly(rule)) << rawValue(rule);
    EXPECT_EQ(sample.message.isEmpty(), !isLinterOnly(rule)) << rawValue(rule);
  }
}

TEST(FormatTest, OutputStreamKeepsTheLastWrite) {
  FormatOutputStream stream;
  EXPECT_EQ(stream.output, std::nullopt);
  stream.write("first");
  stream.write("let größe = 1\n");
  EXPECT_EQ(stream.output, QString("let größe = 1\n"));
}

}  // namespace
}  // namespace vexlo
