#include <gtest/gtest.h>

#include "RuleTestSupport.h"

namespace tresslo {
namespace {

using testing::expectRewrites;

constexpr std::string_view sort = ": sort import statements lexicographically";
constexpr std::string_view duplicate = ": remove this duplicate import";
constexpr std::string_view top = ": place imports at the top of the file";

std::string at(std::string_view position, std::string_view message) {
  return std::string(position) + std::string(message);
}

TEST(OrderedImports, GroupsSortsAndMovesImportsUp) {
  expectRewrites(
      "OrderedImports",
      {{"import B\nimport A\n@testable import C\nimport A\n",
        "import A\nimport B\n\n@testable import C\n",
        {"4:1: place regular imports before testable imports", at("2:1", sort), at("4:1", duplicate)}},
       {"@_implementationOnly import I\nimport struct M.S\nimport R\n",
        "import R\n\nimport struct M.S\n\n@_implementationOnly import I\n",
        {"2:1: place declaration imports before implementationOnly imports",
         "3:1: place regular imports before implementationOnly imports",
         "3:1: place regular imports before declaration imports"}},
       // A name that is a prefix of another sorts first; the sort finding comes once per group.
       {"import FooBar\nimport Foo\nimport Bar\n",
        "import Bar\nimport Foo\nimport FooBar\n",
        {at("2:1", sort)}},
       {"import B\nfunc f() {}\nimport A\n",
        "import A\nimport B\n\nfunc f() {}\n",
        {at("3:1", top), at("3:1", sort)}},
       // Lines that end up below all statements go in front of the end of the file.
       {"import B\nlet x = 1; let y = 2\n\n// note\n\nimport A\n",
        "import A\nimport B\n\nlet x = 1; let y = 2\n\n// note\n",
        {at("6:1", top), at("6:1", sort)}},
       {"#!/usr/bin/env swift\nimport B\nimport A\n",
        "#!/usr/bin/env swift\nimport A\nimport B\n",
        {at("3:1", sort)}},
       {"import A\n\n\nimport B\nlet x = 1\n", "import A\nimport B\n\nlet x = 1\n", {}},
       {"let x = 1\n\n\nlet y = 2\n", "let x = 1\n\n\nlet y = 2\n", {}}});
}

TEST(OrderedImports, KeepsCommentsWithTheirImports) {
  expectRewrites(
      "OrderedImports",
      {// A header is a comment followed by a blank line; a comment right above an import travels with it.
       {"// Copyright\n\nimport B\n// About A\nimport A // trailing\n\nlet x = 1\n",
        "// Copyright\n\n// About A\nimport A // trailing\nimport B\n\nlet x = 1\n",
        {at("5:1", sort)}},
       // A file-wide ignore comment stays first even right above an import.
       {"// tresslo-ignore-file: SomeRule\nimport B\nimport A\n",
        "// tresslo-ignore-file: SomeRule\n\nimport A\nimport B\n",
        {at("3:1", sort)}},
       // Comments between imports that belong to none of them go below the imports.
       {"import B\n\n// Loose\n\nimport A\n", "import A\nimport B\n\n// Loose\n", {at("5:1", sort)}}});
}

TEST(OrderedImports, MergesDuplicatesWithoutLosingComments) {
  expectRewrites(
      "OrderedImports",
      {{"import A // one\nimport A // two\n", "import A // one\nimport A // two\n", {at("2:1", duplicate)}},
       {"import A\nimport A // two\n", "import A // two\n", {at("2:1", duplicate)}},
       {"// about A\nimport A\n// again\nimport A\n",
        "// about A\n// again\nimport A\n",
        {at("4:1", duplicate)}},
       {"import A\n/* why */ import A;\n", "/* why */ \nimport A\n", {at("2:11", duplicate)}},
       {"/* first */ import A\nimport A // two\n",
        "/* first */ \nimport A // two\n",
        {at("2:1", duplicate)}}});
}

TEST(OrderedImports, LeavesIgnoredImportsInPlaceAndOrdersAroundThem) {
  expectRewrites("OrderedImports",
                 {{"import C\nimport B\n// tresslo-ignore: OrderedImports\nimport Z\nimport E\nimport D\n",
                   "import B\nimport C\n// tresslo-ignore: OrderedImports\nimport Z\n\nimport D\nimport E\n",
                   {at("2:1", sort), at("6:1", sort)}},
                  {"import B\n// tresslo-ignore: OrderedImports\nimport Z\n// tresslo-ignore: "
                   "OrderedImports\nimport Y\nimport A\n",
                   "import B\n// tresslo-ignore: OrderedImports\nimport Z\n// tresslo-ignore: "
                   "OrderedImports\nimport Y\n\nimport A\n",
                   {}},
                  // The source file starts where its first statement does, so a directive there switches the
                  // whole file off.
                  {"// tresslo-ignore: OrderedImports\nimport Z\nimport B\nimport A\n",
                   "// tresslo-ignore: OrderedImports\nimport Z\nimport B\nimport A\n",
                   {}}});
}

// Below an import, `/x/` opening a line would read as a division, so no import moves above such a line.
TEST(OrderedImports, KeepsALineOpeningWithARegexLiteralWhereItIs) {
  expectRewrites("OrderedImports",
                 {{"/x/.f()\n\nimport B\nimport A\n", "/x/.f()\n\nimport A\nimport B\n", {at("4:1", sort)}},
                  {"// c\n\n/x/.f()\nimport B\ng()\nimport A\n",
                   "// c\n\n/x/.f()\nimport A\nimport B\n\ng()\n",
                   {at("6:1", top), at("6:1", sort)}},
                  // Below an expression the same text is a division already, and moves like any code.
                  {"import B\n/x/.f()\nimport A\n", "import A\nimport B\n\n/x/.f()\n",
                   {at("3:1", top), at("3:1", sort)}}});
}

}  // namespace
}  // namespace tresslo
