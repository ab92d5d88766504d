#include <gtest/gtest.h>

#include "RuleTestSupport.h"
#include "tests/cli/CliRunner.h"

namespace tresslo {
namespace {

using testing::expectRewrites;
using testing::Pipeline;
using Findings = std::vector<std::string>;

constexpr std::string_view combine =
    "combine this fallthrough-only 'case' and the following 'case' into a single 'case'";

TEST(NoCasesWithOnlyFallthrough, MergesRunsOfFallthroughOnlyCases) {
  const std::string c = std::string(combine);
  expectRewrites(
      "NoCasesWithOnlyFallthrough",
      {{"switch x {\ncase 1:\n  fallthrough\ncase 2:\n  fallthrough\ncase 3:\n  print()\n}\n",
        "switch x {\ncase 1, 2, 3:\n  print()\n}\n",
        {"2:1: " + c, "4:1: " + c}},
       // Items with a `where` clause and several items per case keep their order.
       {"switch x {\ncase 1, 2: fallthrough\ncase 3 where y: f()\n}\n",
        "switch x {\ncase 1, 2, 3 where y: f()\n}\n",
        {"2:1: " + c}},
       // A `default` cannot take patterns: the fallthrough-only cases merge among themselves.
       {"switch x {\ncase 1: fallthrough\ncase 2: fallthrough\ndefault: f()\n}\n",
        "switch x {\ncase 1, 2: fallthrough\ndefault: f()\n}\n",
        {"2:1: " + c}},
       {"switch x {\ncase 1: fallthrough\ndefault: f()\n}\n", "", {}},
       // Binding cases neither merge nor take others.
       {"switch x {\ncase let y: fallthrough\ncase 2: f()\n}\n", "", {}},
       {"switch x {\ncase 1: fallthrough\ncase let y: f(y)\n}\n", "", {}},
       // Something that is not a case ends the run.
       {"switch x {\ncase 1: fallthrough\n#if A\ncase 2: f()\n#endif\n}\n", "", {}},
       // A comment on the line of the label or of the `fallthrough` keeps the case.
       {"switch x {\ncase 1: // one\n  fallthrough\ncase 2: f()\n}\n", "", {}},
       {"switch x {\ncase 1:\n  fallthrough /* on purpose */\ncase 2: f()\n}\n", "", {}},
       // Comments on lines of their own, above `fallthrough` or a merged case, stay in front of its items.
       {"switch x {\ncase 1:\n  // one is two\n  fallthrough\n// two\ncase 2:\n  f()\n}\n",
        "switch x {\ncase 1, \n// one is two\n// two\n2:\n  f()\n}\n",
        {"2:1: " + c}}});
}

TEST(NoLabelsInCasePatterns, RemovesLabelsThatRepeatTheBoundName) {
  const std::string remove = "remove the label 'x' from this 'case' pattern";
  expectRewrites("NoLabelsInCasePatterns",
                 {{"switch v {\ncase .a(x: let x, y: let z): break\n}\n",
                   "switch v {\ncase .a(let x, y: let z): break\n}\n",
                   {"2:9: " + remove}},
                  // Under a binding of the whole pattern the plain name is the bound one.
                  {"switch v {\ncase let .a(x: x), E.b(x: var x): break\n}\n",
                   "switch v {\ncase let .a(x), E.b(var x): break\n}\n",
                   {"2:13: " + remove, "2:24: " + remove}},
                  {"switch v {\ncase .a(x: x): break\n}\n", "", {}},
                  {"if case .a(x: let x) = v {}\n", "", {}},
                  {"switch v {\ncase .a(x /* same */: let x): break\n}\n",
                   "switch v {\ncase .a( /* same */ let x): break\n}\n",
                   {"2:9: " + remove}}});
}

TEST(NoParensAroundConditions, RemovesParenthesesThatChangeNothing) {
  const std::string remove = "remove the parentheses around this expression";
  expectRewrites(
      "NoParensAroundConditions",
      {{"if (a) {}\n", "if a {}\n", {"1:4: " + remove}},
       {"if(a) {}\n", "if a {}\n", {"1:3: " + remove}},
       {"switch (x) {}\n", "switch x {}\n", {"1:8: " + remove}},
       {"guard (x) else {}\nrepeat {} while(x)\nguard (y)else {}\n",
        "guard x else {}\nrepeat {} while x\nguard y else {}\n",
        {"1:7: " + remove, "2:16: " + remove, "3:7: " + remove}},
       {"while (a), b, (c) {}\n", "while a, b, c {}\n", {"1:7: " + remove, "1:15: " + remove}},
       {"if a {} else if ((b)) {}\n", "if a {} else if b {}\n", {"1:17: " + remove, "1:18: " + remove}},
       // The statement would take a brace outside brackets for its body.
       {"if (f { $0 }) {}\nif ({ true }()) {}\nif (xs.map { $0 }.isEmpty) {}\n", "", {}},
       {"if (g(f { $0 })) {}\n", "if g(f { $0 }) {}\n", {"1:4: " + remove}},
       // Tuples, labels and comments inside the parentheses stay.
       {"switch (a, b) {}\nif (x: a) {}\nif (/* c */ x) {}\nif (x // c\n) {}\n", "", {}}});
}

TEST(UseEarlyExits, TurnsIfElseWithAnEarlyExitIntoAGuard) {
  const std::string replace =
      "replace this 'if/else' block with a 'guard' statement containing the early exit";
  expectRewrites("UseEarlyExits",
                 {{"func f() {\n  if x {\n    a()\n  } else {\n    return\n  }\n}\n",
                   "func f() {\n  guard x else {\n    return\n  }\n    a()\n}\n",
                   {"2:3: " + replace}},
                  {"if x { a(); b() } else { log(); throw E() }\n",
                   "guard x else { log(); throw E() }\na(); b() \n",
                   {"1:1: " + replace}},
                  {"for y in ys {\n  if x{ a() } else { continue }\n}\n",
                   "for y in ys {\n  guard x else { continue }\na() \n}\n",
                   {"2:3: " + replace}},
                  {"if x { a() } else { log() }\n", "", {}},
                  {"if x { a() } else if y { return }\n", "", {}},
                  {"if x { a() } else {}\n", "", {}},
                  // Moved after the guard, the `defer` would run at the end of the enclosing scope.
                  {"if x { defer { a() }; b() } else { return }\n", "", {}},
                  // The comments of the dropped braces and `else` stay in front of what follows them.
                  {"if x { // x holds\n  a()\n  // done\n} else /* no */ {\n  return\n}\nb()\n",
                   "guard x \n/* no */\nelse {\n  return\n}\n// x holds\n  a()\n// done\nb()\n",
                   {"1:1: " + replace}},
                  // With no statement after the `if` to take a comment from before `}`, the `if` stays.
                  {"if x {\n  a()\n  // done\n} else {\n  return\n}\n", "", {}}});
}

TEST(UseLetInEveryBoundCaseVariable, MovesTheKeywordInside) {
  const std::string moveLet =
      "move this 'let' keyword inside the 'case' pattern, before each of the bound variables";
  expectRewrites(
      "UseLetInEveryBoundCaseVariable",
      {{"switch p {\ncase let .pair(a, b): break\ncase var (x, y): break\ncase let x: break\n}\n",
        "switch p {\ncase .pair(let a, let b): break\ncase (var x, var y): break\ncase let x: break\n}\n",
        {"2:6: " + moveLet,
         "3:6: move this 'var' keyword inside the 'case' pattern, before each of the bound variables"}},
       {"if case let .a(b, .c(d), _, 1) = v {}\nfor case let .a(x)? in xs {}\n",
        "if case .a(let b, .c(let d), _, 1) = v {}\nfor case .a(let x)? in xs {}\n",
        {"1:9: " + moveLet, "2:10: " + moveLet}},
       {"guard case let E.a(x?)! = v else {}\n",
        "guard case E.a(let x?)! = v else {}\n",
        {"1:12: " + moveLet}},
       // A name the binder cannot put a keyword in front of keeps the pattern as written.
       {"switch p {\ncase let .a(x as Int): break\ncase let .b(f(x)): break\n}\n", "", {}},
       {"switch p {\ncase let /* both */ .a(x, y): break\n}\n",
        "switch p {\ncase  /* both */ .a(let x, let y): break\n}\n",
        {"2:6: " + moveLet}}});
}

TEST(UseWhereClausesInForLoops, MovesTheFilterIntoTheHeader) {
  expectRewrites(
      "UseWhereClausesInForLoops",
      {{"for x in xs {\n  guard x > 0 else { continue }\n  use(x)\n}\n",
        "for x in xs where x > 0 {\n  use(x)\n}\n",
        {"2:3: replace this 'guard' statement with a 'where' clause"}},
       {"for x in xs {\n  if x > 0 {\n    use(x)\n  }\n}\n",
        "for x in xs where x > 0 {\n    use(x)\n}\n",
        {"2:3: replace this 'if' statement with a 'where' clause"}},
       // The next statement becomes the first: no blank line is left after `{`.
       {"for x in xs {\n  guard x > 0 else { continue }\n\n  use(x)\n}\n",
        "for x in xs where x > 0 {\n  use(x)\n}\n",
        {"2:3: replace this 'guard' statement with a 'where' clause"}},
       {"for x in xs {\n  guard x > 0 else { return }\n  use(x)\n}\n", "", {}},
       {"for x in xs {\n  guard let y = x else { continue }\n  use(y)\n}\n", "", {}},
       {"outer: for x in xs {\n  for y in x {\n    guard y > 0 else { continue outer }\n  }\n}\n", "", {}},
       {"for x in xs where x > 1 {\n  guard x > 2 else { continue }\n}\n", "", {}},
       {"for x in xs {\n  if x > 0 {\n    use(x)\n  } else {}\n}\nfor x in xs {\n  if x > 0 {}\n  f()\n}\n",
        "",
        {}},
       {"for x in xs {\n  guard x.contains { $0 } else { continue }\n}\n", "", {}},
       // The comments of the dropped `guard` go in front of the next statement, or of `}`.
       {"for x in xs {\n  // skip the negatives\n  guard x > 0 else { continue } // none\n  use(x)\n}\n",
        "for x in xs where x > 0 {\n// skip the negatives\n// none\n  use(x)\n}\n",
        {"3:3: replace this 'guard' statement with a 'where' clause"}},
       {"for x in xs {\n  if x > 0 { // kept\n  }\n}\n",
        "for x in xs where x > 0 {\n// kept\n}\n",
        {"2:3: replace this 'if' statement with a 'where' clause"}}});
}

// Building a replacement in the lint pipeline must leave the original tree as the walk found it: a later
// handler still finds the `@Test` function around the force unwrap and stays silent.
TEST(StatementRules, LintLeavesTheTreeNavigableForLaterHandlers) {
  auto run = testing::runRules(Pipeline::lint,
                               "@Test func t() {\n  if x {\n    _ = b!\n  } else {\n    return\n  }\n}\n",
                               RuleSet::engine(), {{"UseEarlyExits", true}, {"NeverForceUnwrap", true}});
  EXPECT_EQ(run.findings, Findings{"UseEarlyExits@2:3: replace this 'if/else' block with a 'guard' statement "
                                   "containing the early exit"});
}

// Through the real binary: moved statements and kept comments print on lines of their own, and a second
// run changes nothing.
TEST(StatementRules, PrintMovedStatementsAndKeptCommentsOnLinesOfTheirOwn) {
  const std::string configuration =
      R"({"rules": {"NoCasesWithOnlyFallthrough": true, "UseEarlyExits": true, "UseWhereClausesInForLoops": true}})";
  const std::string source =
      "func f() {\n  if x { a() } else { return }\n  switch x {\n  case 1:\n    // one is two\n    "
      "fallthrough\n"
      "  case 2:\n    g()\n  default:\n    break\n  }\n  for y in ys {\n    guard y > 0 else { continue }  "
      "// none\n"
      "    use(y)\n  }\n}\n";
  const std::string expected =
      "func f() {\n  guard x else { return }\n  a()\n  switch x {\n  case 1,\n    // one is two\n    2:\n    "
      "g()\n"
      "  default:\n    break\n  }\n  for y in ys where y > 0 {\n    // none\n    use(y)\n  }\n}\n";
  auto first = cli::runCli({"format", "--configuration", configuration}, source);
  EXPECT_EQ(first.exitCode, 0) << first.err;
  EXPECT_EQ(first.out, expected);
  EXPECT_EQ(cli::runCli({"format", "--configuration", configuration}, first.out).out, expected);
}

}  // namespace
}  // namespace tresslo
