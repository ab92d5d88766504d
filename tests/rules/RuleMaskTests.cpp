/*
 * Checks which rules the mask reports as disabled at chosen places in small parsed sources, driven
 * by tables of cases. Each case parses its source, builds a RuleMask over the tree and finds the
 * first occurrence of a piece of text. That offset becomes a location, and the rule state there is
 * compared with the expected one. Node directives are checked for which item they cover, how rule
 * names match and which comment forms count. File directives are checked for reach over the whole
 * file.
 */
#include "core/RuleMask.h"

#include <gtest/gtest.h>

#include "syntax/Parse.h"

namespace tresslo {
namespace {

// One table row; its name is streamed into the failure message so a failing row can be told apart
// from the others.
struct MaskCase {
  const char* name;
  const char* source;
  const char* rule;
  // The first occurrence of this text in the source is the location asked about.
  const char* at;
  // `on` stands for RuleState::default_, the state expected where no directive applies, and `off`
  // for RuleState::disabled.
  RuleState expected;
};

// The same converter is given to the mask and used for the lookup, so the offset found in the text
// and the location the mask knows agree.
RuleState stateAt(std::string_view source, std::string_view rule, std::string_view at) {
  syntax::Tree tree = syntax::parse(source);
  syntax::SourceLocationConverter converter("test.swift", tree);
  RuleMask mask(tree.root(), converter);
  // Only the first match counts: in "let a = 1;let b = 2", "let" gives offset 0, which is why rows
  // use "let a" or "let b" to pick a later statement.
  std::size_t offset = source.find(at);
  // A missing `at` text is reported as a failure naming that text.
  EXPECT_NE(offset, std::string_view::npos) << at;
  return mask.ruleState(rule, converter.location(static_cast<std::uint32_t>(offset)));
}

constexpr RuleState on = RuleState::default_;
constexpr RuleState off = RuleState::disabled;

// The directive sits between `let a` and `func f`; four rows use this source to check that the
// function and its body are off while the statements on either side stay on.
constexpr const char* kIgnoredFunction =
    "let a = 1\n// tresslo-ignore\nfunc f() {\n  let b = 2\n}\nlet c = 3\n";

TEST(RuleMaskTest, NodeDirectives) {
  const MaskCase cases[] = {
      {"a bare directive covers the item", kIgnoredFunction, "AnyRule", "func", off},
      {"and its body", kIgnoredFunction, "AnyRule", "let b", off},
      {"but not the item before", kIgnoredFunction, "AnyRule", "let a", on},
      {"nor the item after", kIgnoredFunction, "AnyRule", "let c", on},
      {"named rules are off", "// tresslo-ignore: DoNotUseSemicolons, OrderedImports\nlet a = 1\n",
       "OrderedImports", "let", off},
      {"names match case-sensitively", "// tresslo-ignore: DoNotUseSemicolons\nlet a = 1\n",
       "doNotUseSemicolons", "let", on},
      {"other rules stay on", "// tresslo-ignore: DoNotUseSemicolons\nlet a = 1\n", "NoBlockComments", "let",
       on},
      {"no space after the slashes", "//tresslo-ignore\nlet a = 1\n", "AnyRule", "let", off},
      {"spaces around the directive", "   // tresslo-ignore   \nlet a = 1\n", "AnyRule", "let", off},
      {"a colon without names is no directive", "// tresslo-ignore:\nlet a = 1\n", "AnyRule", "let", on},
      {"names that trim to nothing", "// tresslo-ignore:    \nlet a = 1\n", "AnyRule", "let", on},
      {"a block comment affects only the printer", "/* tresslo-ignore */\nlet a = 1\n", "AnyRule", "let", on},
      {"a documentation comment is no directive", "/// tresslo-ignore\nlet a = 1\n", "AnyRule", "let", on},
      {"directives on two lines add up: the first", "// tresslo-ignore: A\n// tresslo-ignore: B\nlet a = 1\n",
       "A", "let", off},
      {"directives on two lines add up: the second",
       "// tresslo-ignore: A\n// tresslo-ignore: B\nlet a = 1\n", "B", "let", off},
      {"a bare directive after a named one", "// tresslo-ignore: A\n// tresslo-ignore\nlet a = 1\n", "C",
       "let", off},
      {"blank lines before the item", "// tresslo-ignore\n\n\nlet a = 1\n", "AnyRule", "let", off},
      {"a block comment before it on its line", "let z = 0\n/* x */ // tresslo-ignore\nlet a = 1\n",
       "AnyRule", "let a", on},
      {"a trailing comment is no directive", "let z = 0 // tresslo-ignore\nlet a = 1\n", "AnyRule", "let a",
       on},
      {"range ends belong to the range", "// tresslo-ignore\nlet a = 1;let b = 2\n", "AnyRule", "let b", off},
      {"members", "struct S {\n  // tresslo-ignore: A\n  var x = 1\n  var y = 2\n}\n", "A", "var x", off},
      {"the next member is unaffected", "struct S {\n  // tresslo-ignore: A\n  var x = 1\n  var y = 2\n}\n",
       "A", "var y", on},
      {"case labels are not items", "switch x {\n// tresslo-ignore\ncase 1: a()\ndefault: b()\n}\n",
       "AnyRule", "a()", on},
  };
  // EXPECT rather than ASSERT, so every row runs and each failure carries the row's name.
  for (const auto& c : cases) EXPECT_EQ(stateAt(c.source, c.rule, c.at), c.expected) << c.name;
}

// Unlike node directives, a file directive counts only at the very start of the source and then
// masks its rules in every later item, nested bodies included.
TEST(RuleMaskTest, FileDirectives) {
  const MaskCase cases[] = {
      {"a bare file directive covers everything", "// tresslo-ignore-file\nlet a = 1\nfunc f() { b() }\n",
       "AnyRule", "b()", off},
      {"only at the start of the file, and it is no node directive",
       "let a = 1\n// tresslo-ignore-file\nlet b = 2\n", "AnyRule", "let b", on},
      {"named rules everywhere", "// tresslo-ignore-file: NoBlockComments\nlet a = 1\nfunc f() { b() }\n",
       "NoBlockComments", "b()", off},
      {"other rules stay on", "// tresslo-ignore-file: NoBlockComments\nlet a = 1\n", "OrderedImports", "let",
       on},
  };
  for (const auto& c : cases) EXPECT_EQ(stateAt(c.source, c.rule, c.at), c.expected) << c.name;
}

}  // namespace
}  // namespace tresslo
