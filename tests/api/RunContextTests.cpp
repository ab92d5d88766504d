/*
 * Tests three parts of a run's context: Selection's half-open byte ranges, FindingEmitter handing
 * findings to a consumer that may be absent, and Context. Context maps byte offsets to lines and
 * columns and decides whether a rule applies to a node. The last test parses a source and builds a
 * RuleMask from its tree, so that ignore directives are known. It then asks ruleApplies under
 * three selections.
 */
#include <gtest/gtest.h>

#include <vector>

#include "core/Context.h"
#include "tresslo/Finding.h"
#include "tresslo/Selection.h"

namespace tresslo {
namespace {

TEST(Selection, RangesFollowHalfOpenRules) {
  EXPECT_EQ(Selection::fromOffsetRanges({}), Selection::infinite());
  EXPECT_TRUE(Selection::infinite().contains(123456));
  EXPECT_TRUE(Selection::infinite().encloses(0, 99));

  // {30, 30} is empty, so it holds no position; contains(30) is false even though 30 is that
  // range's own bound.
  const auto selection = Selection::fromOffsetRanges({{10, 20}, {30, 30}});
  struct Case {
    std::size_t position;
    bool contained;
  };
  // 10 is inside and 20 is not, so a range includes its lower bound and excludes its upper one.
  for (auto [position, contained] : {Case{9, false}, Case{10, true}, Case{19, true}, Case{20, false}, Case{30, false}})
    EXPECT_EQ(selection.contains(position), contained) << position;

  struct RangeCase {
    ByteRange range;
    bool overlaps;
    bool encloses;
  };
  // {0, 10} shares no byte with [10, 20) but ends where that range begins, so it counts as
  // touching. {12, 20} is enclosed because its upper end may equal the selection's exclusive upper
  // bound.
  const RangeCase cases[] = {
      {{0, 10}, true, false},   // touches the lower end
      {{20, 25}, true, false},  // touches the upper end
      {{12, 20}, true, true},   // ends exactly at the upper bound
      {{21, 29}, false, false},
      {{30, 30}, true, true},   // an empty range inside an empty selected range
      {{5, 35}, true, false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(selection.overlapsOrTouches(c.range), c.overlaps) << c.range.lower << "-" << c.range.upper;
    EXPECT_EQ(selection.encloses(c.range.lower, c.range.upper), c.encloses) << c.range.lower << "-" << c.range.upper;
  }
}

class TestCategory : public FindingCategorizing {
 public:
  std::string_view description() const override { return "TestCategory"; }
};

TEST(FindingEmitter, DeliversInReportOrderOrDropsWithoutConsumer) {
  const TestCategory category;
  std::vector<std::string> seen;
  FindingEmitter emitter([&](const Finding& finding) {
    EXPECT_EQ(finding.category->description(), "TestCategory");
    seen.push_back(finding.message.text);
  });
  // The middle report carries a location and the first has none; they still arrive in call order,
  // and the repeated "second" is delivered twice.
  emitter.report({"second"}, category);
  emitter.report({"first"}, category, Finding::Location{"f.swift", 2, 3});
  emitter.report({"second"}, category);
  EXPECT_EQ(seen, (std::vector<std::string>{"second", "first", "second"}));

  // A default-built emitter has no consumer, and report must just drop the finding; the test
  // checks this only by running without a crash.
  FindingEmitter silent;
  EXPECT_FALSE(silent.hasConsumer());
  silent.report({"dropped"}, category);
}

TEST(Context, MapsOffsetsToFindingLocations) {
  Context context(Configuration(), {}, "dir/file.swift",
                  syntax::SourceLocationConverter("file.swift", "ab\r\ncd\re\u00e9f\n"));
  struct Case {
    std::size_t offset;
    int line;
    int column;
  };
  // The source bytes are a0 b1 \r2 \n3 c4 d5 \r6 e7, é at 8–9, f10 and \n11. CRLF counts as one
  // break (offset 4 is 2:1), and a lone CR ends a line too (offset 7 is 3:1). Columns count bytes,
  // so f is at column 4 after the two-byte é. Offsets past the end clamp to 4:1. The file name
  // comes from the converter, not from the context's own path.
  for (auto [offset, line, column] : {Case{0, 1, 1}, Case{2, 1, 3}, Case{4, 2, 1}, Case{7, 3, 1}, Case{10, 3, 4},
                                      Case{12, 4, 1}, Case{999, 4, 1}}) {
    EXPECT_EQ(context.location(offset), (Finding::Location{"file.swift", line, column})) << offset;
  }
  // A new context has not yet looked for an XCTest import.
  EXPECT_EQ(context.importsXCTest, XCTestImportState::notDetermined);
}

}  // namespace
}  // namespace tresslo

#include "syntax/Parse.h"

namespace tresslo {
namespace {

TEST(Context, RuleAppliesOnlyInsideTheSelectionOutsideIgnoredItemsAndWhenConfigured) {
  const std::string source = "// note\nlet a = 1\n// tresslo-ignore: OrderedImports\nlet b = 2\n";
  syntax::Tree tree = syntax::parse(source);
  syntax::SourceLocationConverter converter("f.swift", source);
  // Built from the tree and the converter, so the ignore comment turns OrderedImports off for the
  // second item only.
  RuleMask mask(tree.root(), converter);
  auto items = tree.sourceFile().statements();
  const syntax::Node& first = *items[0];
  const syntax::Node& second = *items[1];

  Configuration configuration;
  // Rules are enabled by name; a name missing from this map is treated as off.
  configuration.rules = {{"OrderedImports", true}, {"DoNotUseSemicolons", true}};
  Context everywhere(configuration, {}, "f.swift", converter, Selection::infinite(), mask);
  EXPECT_TRUE(everywhere.ruleApplies("OrderedImports", first));
  EXPECT_FALSE(everywhere.ruleApplies("OrderedImports", second));  // switched off by the directive
  EXPECT_TRUE(everywhere.ruleApplies("DoNotUseSemicolons", second));
  EXPECT_FALSE(everywhere.ruleApplies("NoBlockComments", first));  // missing from the configuration

  // The first item's leading comment starts at 0; a range that starts at its `let` does not enclose it.
  Context selected(configuration, {}, "f.swift", converter, Selection::fromOffsetRanges({{8, 100}}), mask);
  EXPECT_FALSE(selected.ruleApplies("OrderedImports", first));
  // This range starts at 0, where the first item's leading comment begins, so it encloses the item
  // together with its trivia.
  Context whole(configuration, {}, "f.swift", converter, Selection::fromOffsetRanges({{0, source.size()}}), mask);
  EXPECT_TRUE(whole.ruleApplies("OrderedImports", first));
}

}  // namespace
}  // namespace tresslo
