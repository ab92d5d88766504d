/*
 * Checks the preview samples looked up by config option and by rule: which keys have one, the
 * exact text of several bodies, which bodies contain tabs, and the size stored with each sample.
 * The tests walk allConfigKeys and allRuleKeys or pick single keys, so adding a key, changing a
 * linter-only rule or editing a sample body shows up here.
 */
#include "model/PreviewSamples.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace vexlo {
namespace {

TEST(PreviewSampleTest, EveryOptionButRulesAndEveryPreviewedRuleHasASample) {
  int count = 0;
  for (ConfigKey key : allConfigKeys) {
    const auto sample = previewSample(key);
    // Among the options only ConfigKey::rules has no sample; streaming rawValue names the failing
    // key in the test output.
    EXPECT_EQ(sample.has_value(), key != ConfigKey::rules) << rawValue(key);
    count += sample.has_value();
  }
  for (RuleKey rule : allRuleKeys) {
    const auto sample = previewSample(rule);
    // A rule has a sample exactly when isLinterOnly is false for it.
    EXPECT_EQ(sample.has_value(), !isLinterOnly(rule)) << rawValue(rule);
    count += sample.has_value();
  }
  // Options plus rules that have a sample; adding a key or changing a rule's linter-only status
  // changes this total.
  EXPECT_EQ(count, 42);
}

TEST(PreviewSampleTest, BodiesKeepTheirExactBytes) {
  EXPECT_EQ(previewSample(ConfigKey::tabWidth)->body,
            "\n\nclass Person: NSObject {\n\n  var name: String\n  var age: Int\n\n"
            "  init(name: String, age: Int) {\n    self.name = name\n    self.age = age\n  }\n}\n");
  // The same body is also checked by length: 142 characters.
  EXPECT_EQ(previewSample(ConfigKey::tabWidth)->body.size(), 142);

  // Same class as the tabWidth sample, but the two assignments inside init are indented with a
  // tab.
  EXPECT_EQ(previewSample(ConfigKey::indentation)->body,
            "\n\nclass Person: NSObject {\n\n  var name: String\n  var age: Int\n\n"
            "  init(name: String, age: Int) {\n\tself.name = name\n\tself.age = age\n  }\n}\n");

  // The base class plus two functions that assign inside an expression, one inside a return and
  // one inside an assertion call.
  EXPECT_EQ(previewSample(ConfigKey::noAssignmentInExpressions)->body,
            "\n\nclass Person: NSObject {\n\n  var name: String\n  var age: Int\n\n"
            "  init(name: String, age: Int) {\n    self.name = name\n    self.age = age\n  }\n\n"
            "  func badExample() {\n    return (age = 30)\n  }\n\n"
            "  func testAssignmentAllowed() {\n    XCTAssertNoThrow(age = 30)\n  }\n}\n");

  // The remaining samples are checked only by a telling prefix or fragment.
  EXPECT_TRUE(previewSample(RuleKey::OrderedImports)
                  ->body.startsWith("\n@testable import XCTest\n\nimport CoreData\n"));
  EXPECT_TRUE(
      previewSample(ConfigKey::maximumBlankLines)->body.startsWith("\n\n\nclass Person: NSObject {\n\n\n"));
  EXPECT_TRUE(previewSample(ConfigKey::lineBreakBeforeEachArgument)
                  ->body.startsWith("\n\nclass Person: NSObject {\n  var name: String\n"));
  EXPECT_TRUE(
      previewSample(RuleKey::UseEarlyExits)->body.contains("\n\t  if !name.isEmpty {\n\t\treturn true\n"));
  EXPECT_TRUE(previewSample(ConfigKey::reflowMultilineStringLiterals)
                  ->body.contains("      \\(name) is a developer\\\n       who enjoys coding,\\\n"));
}

TEST(PreviewSampleTest, OnlyThreeBodiesHoldTabsAndEveryBodyEndsWithTheClosingLine) {
  std::vector<QString> withTabs;
  // Keys without a sample are skipped; names of bodies holding a tab are collected in walking
  // order.
  auto check = [&withTabs](std::string_view name, const std::optional<PreviewSample>& sample) {
    if (!sample) return;
    EXPECT_TRUE(sample->body.endsWith("}\n")) << name;
    if (sample->body.contains(u'\t')) withTabs.push_back(QString::fromUtf8(name));
  };
  for (ConfigKey key : allConfigKeys) check(rawValue(key), previewSample(key));
  for (RuleKey rule : allRuleKeys) check(rawValue(rule), previewSample(rule));
  // Config keys are walked before rules, so this list's order follows allConfigKeys and then
  // allRuleKeys.
  EXPECT_EQ(withTabs, (std::vector<QString>{"indentation", "maximumBlankLines", "UseEarlyExits"}));
}

TEST(PreviewSampleTest, SizesComeWithTheSamples) {
  // Each sample carries its own width and height; for example 820 by 512 for
  // lineBreakBeforeEachArgument.
  EXPECT_EQ(previewSample(ConfigKey::lineBreakBeforeEachArgument)->size, QSizeF(820, 512));
  EXPECT_EQ(previewSample(ConfigKey::fileScopedDeclarationPrivacy)->size, QSizeF(520, 441));
  EXPECT_EQ(previewSample(RuleKey::NoParensAroundConditions)->size, QSizeF(420, 880));
  EXPECT_EQ(previewSample(RuleKey::UseWhereClausesInForLoops)->size, QSizeF(520, 560));
}

}  // namespace
}  // namespace vexlo
