/*
 * Tests the declaration-rewriting rules one rule at a time. Each expectRewrites call names a rule
 * and gives rows of input source, the expected rewritten source and the expected findings as
 * "line:column: message". A call can also pass a Configuration that changes how the rule behaves.
 * A row whose output equals its input and whose findings are empty marks a case the rule must
 * leave alone, including declarations silenced by a tresslo-ignore comment. The last test runs the
 * command-line binary through cli::runCli and enables one rule per case with a JSON configuration.
 */
#include <gtest/gtest.h>

#include <optional>

#include "RuleTestSupport.h"
#include "rules/RuleSet.h"
#include "tests/cli/CliRunner.h"

namespace tresslo {
namespace {

using testing::expectRewrites;
using testing::Pipeline;

TEST(FileScopedDeclarationPrivacy, ReplacesTheUnwantedKeywordAtFileScopeOnly) {
  // Every expected finding in this test is its "line:column" position joined to this message
  // suffix.
  constexpr auto toPrivate = ": replace 'fileprivate' with 'private' on file-scoped declarations";
  expectRewrites("FileScopedDeclarationPrivacy",
                 {{"/// f\nfileprivate func f() {}\nfileprivate(set) var v = 1\n",
                   "/// f\nprivate func f() {}\nprivate(set) var v = 1\n",
                   {std::string("2:1") + toPrivate, std::string("3:1") + toPrivate}},
                  {"struct S { fileprivate var a = 1 }\nfileprivate extension E {}\nfunc g() { fileprivate "
                   "struct T {} }\n",
                   "struct S { fileprivate var a = 1 }\nfileprivate extension E {}\nfunc g() { fileprivate "
                   "struct T {} }\n",
                   {}},
                  {"#if os(macOS)\n@objc fileprivate class C {}\n#else\nprivate typealias A = Int\n#endif\n",
                   "#if os(macOS)\n@objc private class C {}\n#else\nprivate typealias A = Int\n#endif\n",
                   {std::string("2:7") + toPrivate}},
                  {"import M\n// tresslo-ignore: FileScopedDeclarationPrivacy\nfileprivate let a = "
                   "1\nfileprivate enum E {}\n",
                   "import M\n// tresslo-ignore: FileScopedDeclarationPrivacy\nfileprivate let a = "
                   "1\nprivate enum E {}\n",
                   {std::string("4:1") + toPrivate}}});

  // With the access level configured as fileprivate, the rule runs the other way: 'private'
  // becomes 'fileprivate', and a declaration that is already 'fileprivate' produces no finding.
  Configuration wantsFileprivate;
  wantsFileprivate.fileScopedDeclarationPrivacy.accessLevel = AccessLevel::fileprivate;
  expectRewrites("FileScopedDeclarationPrivacy",
                 {{"private protocol P {}\nfileprivate struct S {}\n",
                   "fileprivate protocol P {}\nfileprivate struct S {}\n",
                   {"1:1: replace 'private' with 'fileprivate' on file-scoped declarations"}}},
                 wantsFileprivate);
}

// The finding is placed at the 'enum' keyword after any modifiers, so 1:8 follows 'public '. It
// carries one note per 'indirect' to remove, in source order, and a case declaration listing two
// cases gets a single note (4:3). A plain 'case b' among indirect ones keeps the enum as written.
// An enum already marked indirect also produces no finding, even though its case still carries
// 'indirect'.
TEST(FullyIndirectEnum, MovesIndirectFromEveryCaseToTheEnum) {
  expectRewrites(
      "FullyIndirectEnum",
      {{"public enum E {\n  indirect case a(E)\n  // b\n  indirect case b(E), c(E)\n}\n",
        "public indirect enum E {\n  case a(E)\n  // b\n  case b(E), c(E)\n}\n",
        {"1:8: declare enum 'E' itself as indirect when all cases are indirect (note@2:3: remove 'indirect' "
         "here) "
         "(note@4:3: remove 'indirect' here)"}},
       // Without modifiers the new one takes the keyword's place, comments and all.
       {"// E\nenum E { indirect /* x */ case a(E); func f() {} }\n",
        "// E\nindirect enum E { /* x */ case a(E); func f() {} }\n",
        {"2:1: declare enum 'E' itself as indirect when all cases are indirect (note@2:10: remove 'indirect' "
         "here)"}},
       {"enum E { indirect case a(E)\n case b }\n", "enum E { indirect case a(E)\n case b }\n", {}},
       {"indirect enum E { indirect case a(E) }\nenum F { func f() {} }\n",
        "indirect enum E { indirect case a(E) }\nenum F { func f() {} }\n",
        {}}});
}

// The modifier leaves the extension and goes onto each member that has no access level of its own.
// In the first row, 'f' and 'w' gain 'public', with 'w' getting it after its attribute, while
// 'private var v' keeps its own level. A private extension becomes 'fileprivate' on its members.
// An 'internal' extension simply loses the modifier, which is reported as redundant, and the
// comment that followed the modifier is kept.
TEST(NoAccessLevelOnExtensionDeclaration, MovesTheAccessLevelToTheMembers) {
  expectRewrites(
      "NoAccessLevelOnExtensionDeclaration",
      {{"/// E\npublic extension E {\n  func f() {}\n  private var v = 0\n  @inlinable static var w: Int { 1 "
        "}\n}\n",
        "/// E\nextension E {\n  public func f() {}\n  private var v = 0\n  @inlinable public static var w: "
        "Int { 1 }\n}\n",
        {"2:1: move this 'public' access modifier to precede each member inside this extension "
         "(note@3:3: add 'public' access modifier to this declaration) "
         "(note@5:3: add 'public' access modifier to this declaration)"}},
       {"private extension E { func f() {} }\n",
        "extension E { fileprivate func f() {} }\n",
        {"1:1: remove this 'private' access modifier and declare each member inside this extension as "
         "'fileprivate' "
         "(note@1:23: add 'fileprivate' access modifier to this declaration)"}},
       {"internal /* i */ extension E {}\n",
        "/* i */ extension E {}\n",
        {"1:1: remove this redundant 'internal' access modifier from this extension"}},
       // Members in #if blocks are members too; a setter-only level is no access level of the member; nested
       // declarations keep theirs.
       {"package extension E {\n#if DEBUG\n  init() {}\n#endif\n  private(set) var a = 1\n  open func b() "
        "{}\n"
        "  struct S { func c() {} }\n}\n",
        "extension E {\n#if DEBUG\n  package init() {}\n#endif\n  package private(set) var a = 1\n  open "
        "func b() {}\n"
        "  package struct S { func c() {} }\n}\n",
        {"1:1: move this 'package' access modifier to precede each member inside this extension "
         "(note@3:3: add 'package' access modifier to this declaration) "
         "(note@5:3: add 'package' access modifier to this declaration) "
         "(note@7:3: add 'package' access modifier to this declaration)"}},
       // A member the rule may not change keeps the extension as written.
       {"public extension E {\n  // tresslo-ignore: NoAccessLevelOnExtensionDeclaration\n  func f() {}\n}\n",
        "public extension E {\n  // tresslo-ignore: NoAccessLevelOnExtensionDeclaration\n  func f() {}\n}\n",
        {}}});
}

TEST(NoVoidReturnOnFunctionSignature, RemovesVoidReturnClausesKeepingComments) {
  expectRewrites("NoVoidReturnOnFunctionSignature",
                 {{"func f() -> Void {}\nfunc g() throws -> () {}\n",
                   "func f() {}\nfunc g() throws {}\n",
                   {"1:13: remove the explicit return type 'Void' from this function",
                    "2:20: remove the explicit return type '()' from this function"}},
                  {"func f() -> Void? {}\nfunc g() -> Swift.Void {}\nlet h: () -> Void = {}\nprotocol P { "
                   "func i() -> Int }\n",
                   "func f() -> Void? {}\nfunc g() -> Swift.Void {}\nlet h: () -> Void = {}\nprotocol P { "
                   "func i() -> Int }\n",
                   {}},
                  {"func f() -> /* c */ Void {}\nfunc g() -> // c\n  Void\n{}\n",
                   "func f() /* c */{}\nfunc g() // c\n\n{}\n",
                   {"1:21: remove the explicit return type 'Void' from this function",
                    "3:3: remove the explicit return type 'Void' from this function"}}});
}

// Cases with an associated or raw value are moved into their own 'case' declaration, and each
// finding points at that case's name: in '  case a, b(Int)' the 'b' is at column 11. The second
// row splits off 'a(E)' and repeats the attributes and modifiers on the rest, while the plain 'b,
// c' stay together and 'case d, e' is untouched. A declaration holding only plain cases gets no
// finding. The new declarations start at column 1 here; the end-to-end test shows how the printer
// indents them.
TEST(OneCasePerLine, SplitsCasesWithValuesIntoTheirOwnDeclarations) {
  expectRewrites(
      "OneCasePerLine",
      {{"enum E {\n  case a, b(Int), c = 3\n}\n",
        "enum E {\n  case a\ncase b(Int)\ncase c = 3\n}\n",
        {"2:11: move 'b' to its own 'case' declaration", "2:19: move 'c' to its own 'case' declaration"}},
       {"enum E {\n  @available(*, deprecated) indirect case a(E), b, c; case d, e\n}\n",
        "enum E {\n  @available(*, deprecated) indirect case a(E)\n@available(*, deprecated) indirect case "
        "b, c; case d, e\n}\n",
        {"2:43: move 'a' to its own 'case' declaration"}},
       // Comments around the dropped comma go with the declaration that follows it.
       {"enum E {\n  case a(Int), // one\n    // two\n    b /* three */, /* four */ c(Int)\n}\n",
        "enum E {\n  case a(Int)// one\n    // two\n    case b /* three */\n/* four */ case c(Int)\n}\n",
        {"2:8: move 'a' to its own 'case' declaration", "4:31: move 'c' to its own 'case' declaration"}},
       {"enum E { case a, b\n case c(Int)\n // tresslo-ignore: OneCasePerLine\n case d(Int), e }\n",
        "enum E { case a, b\n case c(Int)\n // tresslo-ignore: OneCasePerLine\n case d(Int), e }\n",
        {}}});
}

// The declarations that are split sit in top-level code and in function and closure bodies; the
// struct member keeps its two bindings. The finding points at the whole declaration, and its
// message names the keyword used, 'var' or 'let'. A trailing type annotation is copied to the
// bindings that share it: in 'var a, b: Int, c = 3, d', both 'a' and 'b' get ': Int', while 'c'
// and 'd' keep only what they had. A trailing comment stays with the first binding.
TEST(OneVariableDeclarationPerLine, SplitsDeclarationsInStatementLists) {
  constexpr auto splitVar = ": split this variable declaration to introduce only one variable per 'var'";
  expectRewrites(
      "OneVariableDeclarationPerLine",
      {{"var a = 1, b = 2\n", "var a = 1\nvar b = 2\n", {std::string("1:1") + splitVar}},
       {"func f() {\n  @Wrapped private var a, b: Int, c = 3, d\n}\n",
        "func f() {\n  @Wrapped private var a: Int\n@Wrapped private var b: Int\n@Wrapped private var c = 3\n"
        "@Wrapped private var d\n}\n",
        {std::string("2:3") + splitVar}},
       {"let x = { let a = 1, // one\n  b = 2; return a + b }\n",
        "let x = { let a = 1// one\n  let b = 2; return a + b }\n",
        {"1:11: split this variable declaration to introduce only one variable per 'let'"}},
       {"struct S { var a = 1, b = 2 }\nvar c = 1\n// tresslo-ignore: OneVariableDeclarationPerLine\nvar d = "
        "1, e = 2\n",
        "struct S { var a = 1, b = 2 }\nvar c = 1\n// tresslo-ignore: OneVariableDeclarationPerLine\nvar d = "
        "1, e = 2\n",
        {}}});
}

// A lone plain 'get' block is unwrapped, and the finding points at the 'get' keyword (1:14). A
// getter paired with a setter, a 'mutating get', a 'get throws', an already bare body and a
// protocol requirement are left as written. Comments around the removed 'get {' and '}' stay in
// place, as the second row shows, so some lines keep leftover indentation.
TEST(UseSingleLinePropertyGetter, UnwrapsALonePlainGetter) {
  constexpr auto unwrap =
      ": remove 'get {...}' around the accessor and move its body directly into the computed property";
  expectRewrites(
      "UseSingleLinePropertyGetter",
      {{"var x: Int { get { 1 } }\n", "var x: Int { 1 }\n", {std::string("1:14") + unwrap}},
       {"struct S {\n  var y: Int {\n    // getter\n    get { // body\n      2\n    } // done\n  }\n}\n",
        "struct S {\n  var y: Int {\n    // getter\n      // body\n      2\n     // done\n  }\n}\n",
        {std::string("4:5") + unwrap}},
       {"var a: Int { get { 1 } set {} }\nvar b: Int { mutating get { 1 } }\nvar c: Int { get throws { 1 } "
        "}\n"
        "var d: Int { 1 }\nprotocol P { var e: Int { get } }\n",
        "var a: Int { get { 1 } set {} }\nvar b: Int { mutating get { 1 } }\nvar c: Int { get throws { 1 } "
        "}\n"
        "var d: Int { 1 }\nprotocol P { var e: Int { get } }\n",
        {}}});
}

// Through the real binary: what the rules split or unwrap prints one declaration a line, comments kept, and
// formatting the output again changes nothing.
TEST(DeclarationRules, PrintSplitDeclarationsOnLinesOfTheirOwn) {
  // One case per rule: the rule to enable, the source passed to the binary and the exact text the
  // binary must print.
  struct PrintCase {
    std::string_view rule;
    std::string source;
    std::string printed;
  };
  const PrintCase cases[] = {
      {"OneCasePerLine", "enum E {\n  case a, b(Int), /* c */ c = 3 // end\n}\n",
       "enum E {\n  case a\n  case b(Int)\n  /* c */ case c = 3  // end\n}\n"},
      {"OneVariableDeclarationPerLine", "func f() {\n  var a = 1, // one\n  b: Int; let c, d: Int\n}\n",
       "func f() {\n  var a = 1  // one\n  var b: Int; let c: Int\n  let d: Int\n}\n"},
      {"UseSingleLinePropertyGetter", "var x: Int {\n  // getter\n  get {\n    1\n  }\n}\n",
       "var x: Int {\n  // getter\n  1\n}\n"},
      {"NoVoidReturnOnFunctionSignature", "func f() -> /* none */ Void {}\n", "func f() /* none */ {}\n"},
      {"FullyIndirectEnum", "enum E {\n  indirect case a(E)\n}\n", "indirect enum E {\n  case a(E)\n}\n"},
  };
  // Each case enables only its own rule, using a JSON object such as {"rules": {"OneCasePerLine":
  // true}}.
  for (const auto& c : cases) {
    const std::string configuration = "{\"rules\": {\"" + std::string(c.rule) + "\": true}}";
    auto first = cli::runCli({"format", "--configuration", configuration}, c.source);
    // The binary's error output is streamed with the failure so a crash or configuration error can
    // be seen.
    EXPECT_EQ(first.exitCode, 0) << first.err;
    EXPECT_EQ(first.out, c.printed) << c.source;
    // Feeding the printed text back through the same configuration must return it unchanged, so
    // the split declarations are already in their final layout after one run.
    EXPECT_EQ(cli::runCli({"format", "--configuration", configuration}, first.out).out, first.out)
        << c.source;
  }
}

}  // namespace
}  // namespace tresslo
