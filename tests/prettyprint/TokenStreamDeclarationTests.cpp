/*
 * Checks how declarations are laid out by formatting sample sources and comparing them with the
 * expected text. Most tests go through verifyCases, which for each LayoutCase builds the layout
 * configuration for its line length, lets the optional configure function change it, and hands the
 * expected text and the input to verifyFormat. The cases narrow the width or flip one setting to
 * show where a declaration breaks first and which parts never break.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string_view>
#include <vector>

#include "FormatTestSupport.h"

namespace tresslo {
namespace {

// One formatting example: input is the source as written and expected the text it must format to.
struct LayoutCase {
  std::string_view input;
  std::string_view expected;
  // Column limit given to layoutConfiguration; cases lower it to force breaks.
  int lineLength = 100;
  // Left empty when the case needs the default settings.
  std::function<void(Configuration&)> configure = nullptr;
};

void verifyCases(const std::vector<LayoutCase>& cases) {
  for (const LayoutCase& layoutCase : cases) {
    Configuration configuration = layoutConfiguration(layoutCase.lineLength);
    // Applied after the width is set, so a configure function can override anything
    // layoutConfiguration chose.
    if (layoutCase.configure) layoutCase.configure(configuration);
    // verifyFormat takes the expected text before the input, the reverse of the field order in
    // LayoutCase.
    verifyFormat(layoutCase.expected, layoutCase.input, configuration);
  }
}

// At 30 columns the where clause goes to its own line before the inheritance list breaks; the
// 10-column case shows actor LongActorName kept on one line while struct and its name are split.
TEST(TokenStreamDeclarations, TypeDeclarations) {
  verifyCases({
      // The `where` clause breaks first, then the inheritance list; the introducer stays together.
      {"public final class Foo<T>: Bar where T: Baz {}\n",
       "public final class Foo<T>: Bar\nwhere T: Baz {}\n", 30},
      {"public final class Foo: Barrrrrrr, Bazzzzzzz where T: Baz {}\n",
       "public final class Foo:\n  Barrrrrrr, Bazzzzzzz\nwhere T: Baz {}\n", 30},
      {"struct   A{}\n", "struct A {}\n"},
      {"enum E {\n// note\n}\n", "enum E {\n  // note\n}\n"},
      {"actor A<T>: P {}\nprotocol P<T>: Q {}\nextension A: P where T: Q {}\n",
       "actor A<T>: P {}\nprotocol P<T>: Q {}\nextension A: P where T: Q {}\n"},
      {"extension Outer.Inner {}\n", "extension Outer.Inner {}\n"},
      // Only `actor` keeps its name on its line: anything else on the next line is not an actor.
      {"actor LongActorName {}\nstruct LongStructName {}\n",
       "actor LongActorName\n{}\nstruct\n  LongStructName\n{}\n", 10},
  });
}

// An extension whose type the parser could not find still formats.
TEST(TokenStreamDeclarations, ExtensionWithoutTypeNeverFails) {
  // Each incomplete extension must format at 20 columns without throwing.
  for (std::string_view source : {"extension {}\n", "extension : P {}\n", "extension where T: P {}\n"}) {
    EXPECT_NO_THROW(formatted(source, layoutConfiguration(20))) << source;
  }
  verifyFormat("extension {}\n", "extension {}\n");
  // The space before the colon is removed even though no type name precedes it.
  verifyFormat("extension: P {}\n", "extension : P {}\n");
}

// A `where` without requirements (incomplete code) is reproduced as written.
TEST(TokenStreamDeclarations, WhereWithoutRequirements) {
  verifyFormat("extension Foo where {}\n", "extension Foo where {}\n");
  // The three spaces before where collapse to one, and the empty clause is kept.
  verifyFormat("func f() where {}\n", "func f()   where {}\n");
}

// Width decides which rule shows: at 20 columns a function with a body puts ) on its own line,
// while the protocol requirement at 30 keeps ) after its last parameter.
TEST(TokenStreamDeclarations, Functions) {
  verifyCases({
      // A body puts `)` on its own line once the parameters break; a requirement without output does not.
      {"func function(first: Int, second: Int) {}\n", "func function(\n  first: Int,\n  second: Int\n) {}\n",
       20},
      {"protocol P { func f(aaaaaa: Int, bbbbbb: Int) }\n",
       "protocol P {\n  func f(\n    aaaaaa: Int, bbbbbb: Int)\n}\n", 30},
      {"struct S { static func == (lhs: S, rhs: S) -> Bool { x } }\n",
       "struct S { static func == (lhs: S, rhs: S) -> Bool { x } }\n"},
      {"prefix func -(x: S) -> S { x }\n", "prefix func - (x: S) -> S { x }\n"},
      {"func f<T>(_ value: T, named name: String = x) async throws -> Int {}\n",
       "func f<T>(_ value: T, named name: String = x) async throws -> Int {}\n"},
      {"func f<T, U>(a: T) where T: P, U: Q {}\n", "func f<T, U>(a: T)\nwhere T: P, U: Q {}\n", 25},
      {"func ffff(aaaa: Int) async throws -> Result {}\n",
       "func ffff(aaaa: Int)\n  async throws -> Result\n{}\n", 30},
      {"init?<T>(aaaaa: T, bbbbb: Int) {}\ndeinit {}\n",
       "init?<T>(\n  aaaaa: T,\n  bbbbb: Int\n) {}\ndeinit {}\n", 20},
      {"subscript(index: Int) -> Element { x }\n", "subscript(\n  index: Int\n) -> Element { x }\n", 20},
      {"public subscript<T>(key: T) -> T { get { x } set { y } }\n",
       "public subscript<T>(key: T) -> T {\n  get { x }\n  set { y }\n}\n"},
      {"macro m(_ value: Int) -> Int = #externalMacro\n", "macro m(_ value: Int) -> Int = #externalMacro\n"},
      {"macro m(_ value: Int) -> Int = #externalMacro\n",
       "macro m(_ value: Int)\n  -> Int = #externalMacro\n", 25},
      // A trailing comma is followed by the closing delimiter, with no space between.
      {"func f<T, U,>(a: T, b: U,) {}\n", "func f<T, U,>(a: T, b: U,) {}\n"},
      // The comma the printer adds counts on the last parameter's line.
      {"func f(aaaaaaaaaaaa: Int, bbbbbbbbbbbbb: Int) {}\n",
       "func f(\n  aaaaaaaaaaaa: Int,\n  bbbbbbbbbbbbb:\n    Int,\n) {}\n", 20,
       [](Configuration& configuration) {
         // With the added comma, two spaces plus bbbbbbbbbbbbb: Int, would take 21 columns, one
         // past 20, so Int moves to its own, further indented line.
         configuration.multilineTrailingCommaBehavior = MultilineTrailingCommaBehavior::alwaysUsed;
       }},
  });
}

// Keeping the output together moves the break inside the parentheses instead of before async or
// ->.
TEST(TokenStreamDeclarations, FunctionOutputKeptTogether) {
  auto prioritize = [](Configuration& configuration) {
    configuration.prioritizeKeepingFunctionOutputTogether = true;
  };
  // The first case is the Functions test's input at the same 30 columns, which there broke before
  // async; here the parameters break instead.
  verifyCases({
      {"func ffff(aaaa: Int) async throws -> Result {}\n",
       "func ffff(\n  aaaa: Int\n) async throws -> Result {}\n", 30, prioritize},
      {"func foo(a: Int, b: Int) -> Int\n", "func foo(\n  a: Int, b: Int\n) -> Int\n", 30, prioritize},
      // Without parameters there is nothing to break inside.
      {"func f() -> Int {}\n", "func f()\n  -> Int\n{}\n", 10, prioritize},
  });
}

// Arguments fill each line by default, while lineBreakBeforeEachArgument gives each parameter or
// generic parameter its own line; the enum case at 20 columns shows an associated value's
// parameters breaking with ) left on the last parameter's line.
TEST(TokenStreamDeclarations, ArgumentStyleLists) {
  auto eachArgument = [](Configuration& configuration) { configuration.lineBreakBeforeEachArgument = true; };
  verifyCases({
      {"func f(aaaa: Int, bbbb: Int, cccc: Int) {}\n",
       "func f(\n  aaaa: Int, bbbb: Int,\n  cccc: Int\n) {}\n", 25},
      {"func f(aaaa: Int, bbbb: Int, cccc: Int) {}\n",
       "func f(\n  aaaa: Int,\n  bbbb: Int,\n  cccc: Int\n) {}\n", 25, eachArgument},
      {"struct S<Aaaaaa, Bbbbbb, Cccccc> {}\n", "struct S<\n  Aaaaaa,\n  Bbbbbb,\n  Cccccc\n> {}\n", 20,
       eachArgument},
      {"enum E { case aaaa(xxxx: Int, yyyy: String), bbbb = 1 }\n",
       "enum E {\n  case aaaa(\n    xxxx: Int,\n    yyyy: String),\n    bbbb = 1\n}\n", 20},
  });
}

TEST(TokenStreamDeclarations, GenericRequirements) {
  // Does for the requirements after where what lineBreakBeforeEachArgument does for arguments.
  auto eachRequirement = [](Configuration& configuration) {
    configuration.lineBreakBeforeEachGenericRequirement = true;
  };
  // One source at 25 columns: by default the requirements fill the lines after where, and with the
  // setting each takes a line.
  const std::string_view source = "func f<T>(a: T) where T: Equatable, T == Int, T: P {}\n";
  verifyCases({
      {source, "func f<T>(a: T)\nwhere\n  T: Equatable, T == Int,\n  T: P\n{}\n", 25},
      {source, "func f<T>(a: T)\nwhere\n  T: Equatable,\n  T == Int,\n  T: P\n{}\n", 25, eachRequirement},
  });
}

// Accessor blocks with get and set or with observers expand onto lines, while a single accessor or
// computed body, an empty block and a protocol requirement stay inline; at 15 columns the second
// binding wraps indented and a type annotation moves its type to the next line.
TEST(TokenStreamDeclarations, VariablesAndAccessors) {
  verifyCases({
      {"protocol P { var x: Int { get set } }\n", "protocol P { var x: Int { get set } }\n"},
      {"var x: Int { get { a } set { b } }\n", "var x: Int {\n  get { a }\n  set { b }\n}\n"},
      {"var x: Int { willSet { a } didSet { b } }\n", "var x: Int {\n  willSet { a }\n  didSet { b }\n}\n"},
      {"var x: Int { a }\n", "var x: Int { a }\n"},
      {"var x: Int {}\n", "var x: Int {}\n"},
      {"var x: Int { get async throws { a } }\n", "var x: Int { get async throws { a } }\n"},
      // The second binding is indented when it wraps.
      {"let aaaa = 1, bbbb = 2\n", "let aaaa = 1,\n  bbbb = 2\n", 15},
      {"let aaaaaaaaaa: Int = 1\n", "let aaaaaaaaaa:\n  Int = 1\n", 15},
      {"private(set) static var x = y\nasync let z = w\n",
       "private(set) static var x = y\nasync let z = w\n"},
      {"let (a, b): (Int, Int) = c\n", "let (a, b): (Int, Int) = c\n"},
  });
}

// The same source prints inline at 100 columns, one attribute per line with
// lineBreakBetweenDeclarationAttributes, and split only after @available at 30 columns.
TEST(TokenStreamDeclarations, Attributes) {
  auto separateLines = [](Configuration& configuration) {
    configuration.lineBreakBetweenDeclarationAttributes = true;
  };
  const std::string_view source = "@available(iOS 15, *) @MainActor func f() {}\n";
  verifyCases({
      {source, "@available(iOS 15, *) @MainActor func f() {}\n"},
      {source, "@available(iOS 15, *)\n@MainActor\nfunc f() {}\n", 100, separateLines},
      {source, "@available(iOS 15, *)\n@MainActor func f() {}\n", 30},
      {"@available(*, deprecated, message: \"use g\") func f() {}\n",
       "@available(\n  *, deprecated,\n  message: \"use g\"\n) func f() {}\n", 25},
      {"@objc(doSomething:with:) func f() {}\n", "@objc(doSomething:with:) func f() {}\n"},
      {"@backDeployed(before: iOS 17, macOS 14) func f() {}\n",
       "@backDeployed(before: iOS 17, macOS 14) func f() {}\n"},
      {"func f(_ g: @escaping @Sendable () -> Void, h: inout Int) {}\n",
       "func f(_ g: @escaping @Sendable () -> Void, h: inout Int) {}\n"},
      {"@_specialize(exported: true, where T == Int) func f<T>(_ x: T) {}\n",
       "@_specialize(\n  exported: true, where T == Int\n) func f<T>(_ x: T) {}\n", 40},
      {"#sourceLocation(file: \"a.swift\", line: 10)\n", "#sourceLocation(file: \"a.swift\", line: 10)\n",
       10},
      // Parameters keep elective separators whatever the setting.
      {"func f(_ g: @escaping @Sendable () -> Void) {}\n", "func f(_ g: @escaping @Sendable () -> Void) {}\n",
       100, separateLines},
  });
}

// Macro declarations separate their attributes by the argument setting instead.
TEST(TokenStreamDeclarations, MacroAttributes) {
  // Here lineBreakBeforeEachArgument puts each attribute on its own line, and
  // lineBreakBetweenDeclarationAttributes leaves them on one line.
  auto eachArgument = [](Configuration& configuration) { configuration.lineBreakBeforeEachArgument = true; };
  auto separateLines = [](Configuration& configuration) {
    configuration.lineBreakBetweenDeclarationAttributes = true;
  };
  const std::string_view source = "@freestanding(expression) @available(*) macro m() = #externalMacro\n";
  verifyCases({
      {source, "@freestanding(expression)\n@available(*)\nmacro m() = #externalMacro\n", 100, eachArgument},
      {source, "@freestanding(expression) @available(*) macro m() = #externalMacro\n", 100, separateLines},
  });
}

// Even at 10 columns the import path stays on one line.
TEST(TokenStreamDeclarations, ImportsAreNeverBroken) {
  verifyCases({
      {"import Foundation.Very.Long.Module.Name\n", "import Foundation.Very.Long.Module.Name\n", 10},
      {"@_exported import func Darwin.C.qsort\n", "@_exported import func Darwin.C.qsort\n", 10},
  });
}

TEST(TokenStreamDeclarations, ConditionalCompilation) {
  // Turns off indentation of the code between #if and #endif, so those lines stay at column 0.
  auto flush = [](Configuration& configuration) { configuration.indentConditionalCompilationBlocks = false; };
  // Includes an #elseif with nothing between it and #else.
  const std::string_view source = "#if os(macOS)\nlet a = b\n#elseif DEBUG\n#else\nlet a = c\n#endif\n";
  verifyCases({
      {source, "#if os(macOS)\n  let a = b\n#elseif DEBUG\n#else\n  let a = c\n#endif\n"},
      {source, "#if os(macOS)\nlet a = b\n#elseif DEBUG\n#else\nlet a = c\n#endif\n", 100, flush},
      {"struct S {\n#if DEBUG\nvar x: Int\n#endif\n}\n",
       "struct S {\n  #if DEBUG\n    var x: Int\n  #endif\n}\n"},
      // The condition is never broken.
      {"#if os(macOS) || os(Linux)\nlet a = b\n#endif\n",
       "#if os(macOS) || os(Linux)\n  let a =\n    b\n#endif\n", 10},
      // Attributes inside a `#if` keep their own lines.
      {"#if DEBUG\n@MainActor\n#endif\nfunc f() {}\n", "#if DEBUG\n  @MainActor\n#endif\nfunc f() {}\n"},
      // `#endif` ends its line whatever the options, and a line break between attributes adds no blank line.
      {"#if DEBUG\n@MainActor\n#endif\nfunc f() {}\n", "#if DEBUG\n  @MainActor\n#endif\nfunc f() {}\n", 100,
       [](Configuration& configuration) { configuration.respectsExistingLineBreaks = false; }},
      {"#if DEBUG\n@MainActor\n#endif\nfunc f() {}\n", "#if DEBUG\n  @MainActor\n#endif\nfunc\n  f()\n{\n}\n",
       1, [](Configuration& configuration) { configuration.lineBreakBetweenDeclarationAttributes = true; }},
  });
}

// A space is added before the colon of an operator declaration, and a precedence group puts each
// of its attributes on its own line.
TEST(TokenStreamDeclarations, OperatorsAndPrecedenceGroups) {
  verifyCases({
      {"infix operator <>: AdditionPrecedence\n", "infix operator <> : AdditionPrecedence\n"},
      {"precedencegroup G { higherThan: A, B associativity: left assignment: true }\n",
       "precedencegroup G {\n  higherThan: A, B\n  associativity: left\n  assignment: true\n}\n"},
  });
}

// Every case must come back unchanged at the default width.
TEST(TokenStreamDeclarations, TypeSyntax) {
  verifyCases({
      {"typealias T = [Int: String]\ntypealias U = (a: Int, b: some P & Q)\n",
       "typealias T = [Int: String]\ntypealias U = (a: Int, b: some P & Q)\n"},
      {"typealias Handler<T> = (Result<T, Error>) async throws -> Void where T: P\n",
       "typealias Handler<T> = (Result<T, Error>) async throws -> Void where T: P\n"},
      {"func f() -> Outer.Inner.Type {}\n", "func f() -> Outer.Inner.Type {}\n"},
      {"func f<each T>(_ t: repeat each T) {}\n", "func f<each T>(_ t: repeat each T) {}\n"},
      {"associatedtype Element: Equatable = Int where Element: Hashable\n",
       "associatedtype Element: Equatable = Int where Element: Hashable\n"},
  });
}

}  // namespace
}  // namespace tresslo
