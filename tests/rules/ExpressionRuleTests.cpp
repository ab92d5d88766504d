/*
 * Tests expression-level rules with a table driver. The driver runs each row through the format
 * pipeline and the lint pipeline, then formats any changed output a second time to check that it
 * is stable. Each rule's rows list the input, the expected output (or unchanged) and the findings.
 * Some tests pass a Configuration that changes what the rule allows. The last test runs the
 * command-line binary with two rules enabled and checks how the statements those rules create are
 * printed.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

#include "RuleTestSupport.h"
#include "tests/cli/CliRunner.h"
#include "rules/RuleSet.h"

namespace tresslo {
namespace {

using testing::Pipeline;
using Findings = std::vector<std::string>;

// One row of a rule's table. Findings are "line:column: message", the rule's name left out, in the format
// pipeline's order (inner constructs first); the lint pipeline, which walks top-down, must report the same
// ones in any order and leave the text alone.
struct Row {
  std::string_view input;
  std::optional<std::string_view> output;  // none: the rule leaves the input as it is
  Findings findings;
};

// Lets rows write 'unchanged' for the output instead of std::nullopt.
constexpr std::nullopt_t unchanged = std::nullopt;

// Runs one engine rule alone over each row, through both pipelines, and formats the output once more, which
// must change nothing.
void expectRows(std::string_view rule, const std::vector<Row>& rows, Configuration configuration = {}) {
  // Replaces whatever rule map the caller set, so this rule runs alone; other configuration fields
  // passed in are kept.
  configuration.rules = {{std::string(rule), true}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.input);
    Findings expected;
    // Findings come back prefixed with the rule name and '@', for example
    // 'OmitExplicitReturns@1:19: ...', so the table entries are prefixed the same way.
    for (const auto& finding : row.findings) expected.push_back(std::string(rule) + "@" + finding);
    auto formatted =
        testing::runRulesWithConfiguration(Pipeline::format, row.input, RuleSet::engine(), configuration);
    std::string_view output = row.output.value_or(row.input);
    EXPECT_EQ(formatted.text, output);
    EXPECT_EQ(formatted.findings, expected);
    auto linted = testing::runRulesWithConfiguration(Pipeline::lint, row.input, RuleSet::engine(), configuration);
    // Lint leaves the text as it is, even for rows that format rewrites.
    EXPECT_EQ(linted.text, row.input);
    std::ranges::sort(expected);
    std::ranges::sort(linted.findings);
    EXPECT_EQ(linted.findings, expected);
    // Unchanged rows skip the second run, because the first format run already returned their
    // input.
    if (output != row.input) {
      auto again = testing::runRulesWithConfiguration(Pipeline::format, output, RuleSet::engine(), configuration);
      EXPECT_EQ(again.text, output);
    }
  }
}

// An empty tuple used as a function-type or closure result becomes 'Void'. A declaration's '-> ()'
// and '(Int)' are kept. An empty tuple holding a comment is still reported but left as written, so
// the comment is not lost, while one spanning just a newline is replaced. Nested function types
// give one finding per '()', here at 1:15 and then 1:22.
TEST(ReturnVoidInsteadOfEmptyTuple, ReplacesTheEmptyTupleOfFunctionTypesAndClosures) {
  expectRows("ReturnVoidInsteadOfEmptyTuple",
             {{"let f: (Int) -> () = { _ in }\n", "let f: (Int) -> Void = { _ in }\n",
               {"1:17: replace '()' with 'Void'"}},
              {"let g = { (x: Int) -> () in }\n", "let g = { (x: Int) -> Void in }\n",
               {"1:23: replace '()' with 'Void'"}},
              {"var h: (() -> ()) -> () = f\n", "var h: (() -> Void) -> Void = f\n",
               {"1:15: replace '()' with 'Void'", "1:22: replace '()' with 'Void'"}},
              {"let f: (Int) -> (/* nothing */) = g\n", unchanged, {"1:17: replace '()' with 'Void'"}},
              {"let f: (Int) -> (\n  ) = g\nfunc f() -> () {}\nlet t: (Int) -> (Int) = g\n",
               "let f: (Int) -> Void = g\nfunc f() -> () {}\nlet t: (Int) -> (Int) = g\n",
               {"1:17: replace '()' with 'Void'"}}});
}

TEST(UseExplicitNilCheckInConditions, ComparesWithNilInsteadOfBindingToAWildcard) {
  constexpr auto message = ": compare this value using `!= nil` instead of binding and discarding it";
  auto at = [&](std::string_view position) { return std::string(position) + message; };
  expectRows("UseExplicitNilCheckInConditions",
             {{"if let _ = f() {}\n", "if f() != nil {}\n", {at("1:4")}},
              {"if let _ = a ? b : c {}\n", "if (a ? b : c) != nil {}\n", {at("1:4")}},
              {"guard let _ = try? f(), var _ = a ?? b else {}\n",
               "guard (try? f()) != nil, a ?? b != nil else {}\n", {at("1:7"), at("1:25")}},
              {"while let _ = a == b, let _ = x.y {}\n", "while (a == b) != nil, x.y != nil {}\n",
               {at("1:7"), at("1:23")}},
              {"if let _ = /* c */ v /* d */ {}\n", "if /* c */ v != nil /* d */ {}\n", {at("1:4")}},
              {"if x,\n   let _ = // c\n     v {}\n", "if x,\n   // c\n     v != nil {}\n", {at("2:4")}},
              {"if let x = f(), let _: Int = g(), case let _ = h() {}\n", unchanged, {}}});
}

// A body holding just 'return value' drops the 'return' in functions, computed properties, getter
// blocks, subscripts and closures, and comments after it move into its place. A body with another
// statement, a getter beside a setter and a bare 'return' are kept. In nested closures the inner
// return is reported first (1:39 before 1:30), matching the inner-first order of the format
// pipeline.
TEST(OmitExplicitReturns, DropsTheReturnOfASingleExpressionBody) {
  constexpr auto message = ": 'return' can be omitted because body consists of a single expression";
  auto at = [&](std::string_view position) { return std::string(position) + message; };
  expectRows("OmitExplicitReturns",
             {{"func f() -> Int { return 1 }\n", "func f() -> Int { 1 }\n", {at("1:19")}},
              {"func f() -> Int {\n  // one\n  return /* c */ 1\n}\n", "func f() -> Int {\n  // one\n  /* c */ 1\n}\n",
               {at("3:3")}},
              {"func f() -> Int {\n  return // c\n    1;\n}\n", "func f() -> Int {\n  // c\n    1;\n}\n", {at("2:3")}},
              {"var x: Int { return 1 }\nvar y: Int { get { return 2 } }\nsubscript(i: Int) -> Int { return i }\n",
               "var x: Int { 1 }\nvar y: Int { get { 2 } }\nsubscript(i: Int) -> Int { i }\n",
               {at("1:14"), at("2:20"), at("3:28")}},
              {"let f = { (x: Int) -> Int in return { return x }() }\n", "let f = { (x: Int) -> Int in { x }() }\n",
               {at("1:39"), at("1:30")}},
              {"func f() -> Int { a(); return 1 }\nvar x: Int { get { return 1 } set {} }\nfunc g() { return }\n",
               unchanged, {}}});
}

// Assignments used as values are reported, such as inside an 'if' condition (1:5) or a
// parenthesized initializer (4:10). An assignment standing as its own statement or after 'try' is
// not. A bare XCTAssertNoThrow call and a trailing closure may hold assignments, but
// 'obj.XCTAssertNoThrow' is reported at 2:22. 'return x = 1' is rewritten into the assignment
// followed by a bare 'return' on a new line, with extra parentheses stripped; '((x = 1))' reports
// at 2:12. A comment inside the parentheses keeps that row unchanged.
TEST(NoAssignmentInExpressions, ReportsAssignmentsUsedAsValuesAndSplitsReturns) {
  constexpr auto message = ": move this assignment expression into its own statement";
  auto at = [&](std::string_view position) { return std::string(position) + message; };
  expectRows("NoAssignmentInExpressions",
             {{"if (x = y) {}\nx = y\ntry x = f()\nlet a = (b += 1)\n", unchanged, {at("1:5"), at("4:10")}},
              {"XCTAssertNoThrow(x = try f())\nobj.XCTAssertNoThrow(x = 1)\nf(g { x = 1 })\n", unchanged,
               {at("2:22")}},
              {"func f() {\n  return x = 1\n}\n", "func f() {\n  x = 1\nreturn\n}\n", {at("2:10")}},
              {"func f() {\n  // set\n  return /* c */ x += 1; g() // done\n}\n",
               "func f() {\n  // set\n  /* c */ x += 1\nreturn; g() // done\n}\n", {at("3:18")}},
              {"let c = { return x = 1 // c\n}\n", "let c = { x = 1\nreturn // c\n}\n", {at("1:18")}},
              {"func f() {\n  return ((x = 1))\n}\n", "func f() {\n  x = 1\nreturn\n}\n", {at("2:12")}},
              {"func f() {\n  return (x = 1 /* c */)\n}\n", unchanged, {at("2:11")}}});
  // Setting allowedFunctions replaces the default list. 'check' and 'a.b' then accept assignments,
  // even one nested as 'f(x = 1)' inside 'a.b', while XCTAssertNoThrow is reported at 3:18.
  Configuration configuration;
  configuration.noAssignmentInExpressions.allowedFunctions = {"check", "a.b"};
  expectRows("NoAssignmentInExpressions",
             {{"check(x = 1)\na.b(f(x = 1))\nXCTAssertNoThrow(x = 1)\n", unchanged, {at("3:18")}}}, configuration);
}

// An empty collection initializer becomes a literal. When the binding has no annotation, the type
// moves onto it (': [Int] = []') and goes before any comment after the name. When an annotation
// already exists, or in a default argument, only the value changes. 'Array<Int>()', calls with
// arguments or a trailing closure, a comment inside the parentheses, '[1]()' and a binding
// annotated 'Any' are kept.
TEST(AlwaysUseLiteralForEmptyCollectionInit, WritesEmptyLiteralsWithTheTypeAnnotated) {
  expectRows("AlwaysUseLiteralForEmptyCollectionInit",
             {{"let x = [Int]()\n", "let x: [Int] = []\n", {"1:9: replace '[Int]()' with ': [Int] = []'"}},
              {"let d = [String: Int]() // c\n", "let d: [String: Int] = [:] // c\n",
               {"1:9: replace '[String: Int]()' with ': [String: Int] = [:]'"}},
              {"var d: [String: Int]? = [String: Int]()\n", "var d: [String: Int]? = [:]\n",
               {"1:25: replace '[String: Int]()' with '[:]'"}},
              {"func f(x: [Int] = [Int](), y: Array<Int> = [Int]()) {}\n", "func f(x: [Int] = [], y: Array<Int> = []) {}\n",
               {"1:19: replace '[Int]()' with '[]'", "1:44: replace '[Int]()' with '[]'"}},
              {"let x /* c */ = [[Int]]()\n", "let x: [[Int]] /* c */ = []\n",
               {"1:17: replace '[[Int]]()' with ': [[Int]] = []'"}},
              {"let a = Array<Int>(), b = [Int](repeating: 0, count: 2), c = Set<Int>(), d = [1]()\n"
               "let e: Any = [Int](), f = [Int](/* c */), g = [a, b](), h = [Int]() { }\n",
               unchanged, {}}});
}

TEST(UseShorthandTypeNames, ShortensLongFormsWhereTheShorthandReadsTheSame) {
  auto use = [](std::string_view position, std::string_view name) {
    return std::string(position) + ": use shorthand syntax for this '" + std::string(name) + "' type";
  };
  // Generic forms become '[T]', 'T?' and '[K: V]', with inner types rewritten first, so 'Array' at
  // 1:28 is reported before 'Dictionary' at 1:8. Function, 'any' and composition types are wrapped
  // in parentheses before '?'. The spacing inside the dictionary is kept ('String :'). Among the
  // unchanged rows are an Optional 'var' with no initial value, qualified names, member and
  // metatype uses, and types with comments or a trailing comma.
  expectRows(
      "UseShorthandTypeNames",
      {{"let a: Array<Int> = []\n", "let a: [Int] = []\n", {use("1:8", "Array")}},
       {"let o: Optional<Int> = nil\nfunc f(x: Optional<Int>) {}\n", "let o: Int? = nil\nfunc f(x: Int?) {}\n",
        {use("1:8", "Optional"), use("2:11", "Optional")}},
       {"var d: Dictionary<String , Array<Int>> = [:]\n", "var d: [String : [Int]] = [:]\n",
        {use("1:28", "Array"), use("1:8", "Dictionary")}},
       {"let f: Optional<() -> Void> = nil\nlet p: Optional<any P>\nlet q: Optional<A & B>\n",
        "let f: (() -> Void)? = nil\nlet p: (any P)?\nlet q: (A & B)?\n",
        {use("1:8", "Optional"), use("2:8", "Optional"), use("3:8", "Optional")}},
       {"let x = Array<Int>()\nlet y = Dictionary<String, Optional<Int>>(minimumCapacity: 2)\n",
        "let x = [Int]()\nlet y = [String: Int?](minimumCapacity: 2)\n",
        {use("1:9", "Array"), use("2:28", "Optional"), use("2:9", "Dictionary")}},
       {"let a: Array<Int /* c */> = b\n", "let a: [Int /* c */] = b\n", {use("1:8", "Array")}},
       {"var x: Optional<Int> { didSet {} }\nvar y: Optional<Int> { nil }\n",
        "var x: Optional<Int> { didSet {} }\nvar y: Int? { nil }\n", {use("2:8", "Optional")}}});
  // The places where the shorthand would read differently, or would drop a comment.
  expectRows("UseShorthandTypeNames",
             {{"var o: Optional<Int>\nstruct S { var p: Optional<Int>, q: Optional<Int> }\n", unchanged, {}},
              {"let a: Swift.Array<Int>\nlet i: Array<Int>.Index\nlet t = Array<Int>.self\nlet k = \\Optional<Int>.some\n",
               unchanged, {}},
              {"let a = Array<A & B>()\nlet b = Array<Int.Type>()\nlet c = Optional<Int>(5)\nlet d = f(Array<Int>)\n",
               unchanged, {}},
              {"let a: Array</* c */ Int>\nlet b: Optional<Int /* c */>\nlet c: Dictionary<A, B,>\nlet d: any Optional<P>\n",
               unchanged, {}}});
}

// Run through the binary, the comment left where 'return' was sits on its own line with '1'
// re-indented below it, and the one-line body of 'g' is expanded so the split-off assignment and
// its 'return' each get an indented line.
TEST(ExpressionRulesEndToEnd, StatementsTheRulesMakePrintOnLinesOfTheirOwn) {
  auto result = cli::runCli(
      {"format", "--configuration", R"({"rules": {"NoAssignmentInExpressions": true, "OmitExplicitReturns": true}})"},
      "func f() -> Int {\n  return // c\n    1\n}\nfunc g() { return x = 1 }\n");
  EXPECT_EQ(result.exitCode, 0) << result.err;
  EXPECT_EQ(result.out, "func f() -> Int {\n  // c\n  1\n}\nfunc g() {\n  x = 1\n  return\n}\n");
}

}  // namespace
}  // namespace tresslo
