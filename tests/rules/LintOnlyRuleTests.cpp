/*
 * Table tests for rules that only report. expectFindings gets a rule's name and a list of cases,
 * each pairing a Swift source with every finding it must yield, written as line:column: message.
 * Columns are 1-based and count UTF-8 bytes, so they pin the exact token a rule anchors on. The
 * sources mix flagged and unflagged forms. Several also add an XCTest import or a test attribute
 * to show which rules stand down in test code.
 */
#include <gtest/gtest.h>

#include "RuleTestSupport.h"
#include "rules/RuleSet.h"

namespace tresslo {
namespace {

using testing::expectFindings;

TEST(NoBlockComments, ReportsEachPlainBlockCommentAtItsPiece) {
  expectFindings("NoBlockComments",
                 {{"/* a */\nlet x = 1 /* b */\n", {"1:1: replace this block comment with line comments",
                                                    "2:11: replace this block comment with line comments"}},
                  {"let y = /* c */ 2\n", {"1:9: replace this block comment with line comments"}},
                  {"/** doc */\nlet x = 1 // line\n", {}}});
}

// Force unwraps anchor at the unwrapped expression and force casts at the cast's operand, both at
// column 9; as? and plain as pass. An XCTest import, even of a submodule, silences the whole file.
// A @Test function body is silent too, but the same code in plain u() is reported, with 'b' at
// 2:20.
TEST(NeverForceUnwrap, ReportsOutsideTestsOnly) {
  expectFindings("NeverForceUnwrap",
                 {{"let a = b!.c\nlet d = e as! [T]\nlet f = g as? T\nlet h = i as T\n",
                   {"1:9: do not force unwrap 'b'", "2:9: do not force cast to '[T]'"}},
                  {"import XCTest\nlet a = b!\n", {}},
                  {"import XCTest.XCTestCase\nlet a = b as! T\n", {}},
                  {"@Test func t() { let a = b! }\nfunc u() { let a = b! }\n", {"2:20: do not force unwrap 'b'"}}});
}

// Only try! is reported. The qualified @Testing.Test attribute marks a test function just as @Test
// does.
TEST(NeverUseForceTry, ReportsTryBangOutsideTestsOnly) {
  expectFindings("NeverUseForceTry",
                 {{"let a = try! f()\nlet b = try? f()\nlet c = try f()\n", {"1:9: do not use force try"}},
                  {"import XCTest\nlet a = try! f()\n", {}},
                  {"@Testing.Test func t() { _ = try! f() }\n", {}}});
}

// The finding sits on the type, not the name: 'var label: ' takes 11 columns, so 'UILabel!' is at
// 1:12. An @IBOutlet declaration and XCTest files are exempt. In a list, only the implicitly
// unwrapped binding is reported.
TEST(NeverUseImplicitlyUnwrappedOptionals, ReportsTheTypeUnlessAnOutlet) {
  expectFindings("NeverUseImplicitlyUnwrappedOptionals",
                 {{"var label: UILabel!\n", {"1:12: use 'UILabel' or 'UILabel?' instead of 'UILabel!'"}},
                  {"@IBOutlet var label: UILabel!\nvar a: Int?, b: [Int]!\n",
                   {"2:17: use '[Int]' or '[Int]?' instead of '[Int]!'"}},
                  {"import XCTest\nvar label: UILabel!\n", {}}});
}

// These pass: '_x', an override property, and parameterless test_ methods in a class of an XCTest
// file, even under #if. @Test functions, 'Émile' and a backticked @Test name also pass. A test_
// method is reported if it takes a parameter, sits at top level, or appears without the import.
// Backticked names are reported bare but anchored at the backtick, so '`Down`' is at 2:19.
TEST(AlwaysUseLowerCamelCase, ChecksNamesWithTheirExemptions) {
  expectFindings(
      "AlwaysUseLowerCamelCase",
      {{"let MyValue = 1, _x = 2\nvar my_value = 3\nlet (Aa, b) = t\nclass C { override var URL: Int }\n",
        {"1:5: rename the constant 'MyValue' using lowerCamelCase",
         "2:5: rename the variable 'my_value' using lowerCamelCase",
         "3:6: rename the constant 'Aa' using lowerCamelCase"}},
       {"import XCTest\nclass T {\n  func test_a() {}\n  func test_b(x: Int) {}\n#if os(macOS)\n  func test_c() -> Void {}\n"
        "#endif\n}\nfunc test_d() {}\n@Test func e_f() {}\n",
        {"4:8: rename the function 'test_b' using lowerCamelCase",
         "9:6: rename the function 'test_d' using lowerCamelCase"}},
       {"class T { func test_a() {} }\n", {"1:16: rename the function 'test_a' using lowerCamelCase"}},
       {"func f(A_b c_d: Int) {}\nenum E { case Up, `Down` }\nif let X = y, var z_z = w {}\n"
        "let g = { (P: Int, q r_r: Int) in }\nlet h = { S, t in }\n",
        {"1:8: rename the argument label 'A_b' using lowerCamelCase",
         "1:12: rename the function parameter 'c_d' using lowerCamelCase",
         "2:15: rename the enum case 'Up' using lowerCamelCase",
         "2:19: rename the enum case 'Down' using lowerCamelCase",
         "3:8: rename the constant 'X' using lowerCamelCase",
         "3:19: rename the variable 'z_z' using lowerCamelCase",
         "4:12: rename the closure parameter 'P' using lowerCamelCase",
         "4:22: rename the closure parameter 'r_r' using lowerCamelCase",
         "5:11: rename the closure parameter 'S' using lowerCamelCase"}},
       {"let Émile = 1\nfunc + (A: Int) {}\n@Test func `Fails on bad input`() {}\nlet `Type` = 1\n",
        {"2:9: rename the argument label 'A' using lowerCamelCase", "4:5: rename the constant 'Type' using lowerCamelCase"}}});
}

// Only overloads whose sole parameter is a closure, @escaping or not, form a group; f(c: Int)
// stays out. Each group yields one finding on its first member, with a note for every other
// member. Static and instance methods group apart, as do nested and top-level functions.
// Interleaved groups are reported in the order of their first members.
TEST(AmbiguousTrailingClosureOverload, GroupsOverloadsPerScopeAndStaticness) {
  expectFindings(
      "AmbiguousTrailingClosureOverload",
      {{"func f(a: () -> Void) {}\nfunc f(b: @escaping () -> Void) {}\nfunc f(c: Int) {}\nfunc f(d: () -> Void) {}\n",
        {"1:6: rename 'f(a:)' so it is no longer ambiguous when called with a trailing closure "
         "(note@2:6: ambiguous overload 'f(b:)' is here) (note@4:6: ambiguous overload 'f(d:)' is here)"}},
       {"struct S {\n  static func f(a: () -> Void) {}\n  func f(b: () -> Void) {}\n  func g(a: () -> Void) {\n"
        "    func h(a: () -> Void) {}\n    func h(b: () -> Void) {}\n  }\n}\nfunc h(c: () -> Void) {}\n",
        {"5:10: rename 'h(a:)' so it is no longer ambiguous when called with a trailing closure "
         "(note@6:10: ambiguous overload 'h(b:)' is here)"}},
       {"func z(a: () -> Void) {}\nfunc y(a: () -> Void) {}\nfunc z(b: () -> Void) {}\nfunc y(b: () -> Void) {}\n",
        {"1:6: rename 'z(a:)' so it is no longer ambiguous when called with a trailing closure "
         "(note@3:6: ambiguous overload 'z(b:)' is here)",
         "2:6: rename 'y(a:)' so it is no longer ambiguous when called with a trailing closure "
         "(note@4:6: ambiguous overload 'y(b:)' is here)"}}});
}

// 'extension A: ' takes 13 columns, so the finding on @retroactive is at 1:14. The same attribute
// on a member yields nothing.
TEST(AvoidRetroactiveConformances, ReportsOnlyTheConformanceAttribute) {
  expectFindings("AvoidRetroactiveConformances",
                 {{"extension A: @retroactive P, Q {}\n", {"1:14: do not declare retroactive conformances"}},
                  {"extension A: P {}\n", {}},
                  {"extension A { @retroactive func f() {} }\n", {}}});
}

// A static or class property whose name ends in the enclosing type's name is reported at the
// declaration's start, which is column 3 after two spaces. Instance properties, names without the
// suffix, and a static outside any type pass. For an extension of A.URL, the suffix checked is the
// last component, URL.
TEST(DontRepeatTypeInStaticProperties, ReportsNamesEndingInTheTypeName) {
  expectFindings(
      "DontRepeatTypeInStaticProperties",
      {{"struct Color {\n  static let redColor: Color\n  static let red = Color()\n  let blueColor: Color\n"
        "  static var greenColor = Color.init()\n  static let darkColor: Self, other = 1\n}\n",
        {"2:3: remove the suffix 'Color' from the name of the variable 'redColor'",
         "5:3: remove the suffix 'Color' from the name of the variable 'greenColor'",
         "6:3: remove the suffix 'Color' from the name of the variable 'darkColor'"}},
       {"extension UIColor { static var blueColor: UIColor }\n"
        "class URLSession { class var sharedSession = URLSession(), a: Int }\n"
        "extension A.URL { static let homeURL: A.URL }\nstatic let topColor: Color = x\n",
        {"1:21: remove the suffix 'Color' from the name of the variable 'blueColor'",
         "2:20: remove the suffix 'Session' from the name of the variable 'sharedSession'",
         "3:19: remove the suffix 'URL' from the name of the variable 'homeURL'"}}});
}

// Columns count bytes: ñ takes two, so '𝛼β' starts at 1:11 rather than 1:10. The characters are
// listed in order, joined by ', ', and backticks are dropped from the quoted name.
TEST(IdentifiersMustBeASCII, ListsTheNonASCIICharacters) {
  expectFindings("IdentifiersMustBeASCII",
                 {{"let café = 1\n", {"1:5: remove non-ASCII characters from 'café': é"}},
                  {"for (ñu, 𝛼β) in x {}\n", {"1:6: remove non-ASCII characters from 'ñu': ñ",
                                              "1:11: remove non-ASCII characters from '𝛼β': 𝛼, β"}},
                  {"let `naïve` = 1, plain = 2\n", {"1:5: remove non-ASCII characters from 'naïve': ï"}}});
}

// The suggestion uppercases the first letter after any leading underscores, so '_bar' becomes
// '_Bar', and non-ASCII letters are included. A name made only of underscores, one without letter
// case, or a backticked name with a space passes.
TEST(TypeNamesShouldBeCapitalized, SuggestsTheCapitalizedName) {
  expectFindings(
      "TypeNamesShouldBeCapitalized",
      {{"struct foo {}\nclass _bar {}\nenum Baz {}\n",
        {"1:8: rename the struct 'foo' using UpperCamelCase; for example, 'Foo'",
         "2:7: rename the class '_bar' using UpperCamelCase; for example, '_Bar'"}},
       {"actor émile {}\nprotocol p { associatedtype e }\ntypealias t = Int\nstruct __ {}\nstruct 名前 {}\n",
        {"1:7: rename the actor 'émile' using UpperCamelCase; for example, 'Émile'",
         "2:10: rename the protocol 'p' using UpperCamelCase; for example, 'P'",
         "2:29: rename the associated type 'e' using UpperCamelCase; for example, 'E'",
         "3:11: rename the type alias 't' using UpperCamelCase; for example, 'T'"}},
       {"struct `a b` {}\n", {}}});
}

// Internal parameter names count: '_b' is at 1:30, behind the label 'a'. So do generic parameters,
// enum cases, associated value names and closure parameters. A bare '_' wildcard passes.
TEST(NoLeadingUnderscores, ChecksEachDeclaredName) {
  expectFindings("NoLeadingUnderscores",
                 {{"func _f(_ x: Int, _y: Int, a _b: Int) {}\n",
                   {"1:6: remove the leading '_' from the name '_f'", "1:19: remove the leading '_' from the name '_y'",
                    "1:30: remove the leading '_' from the name '_b'"}},
                  {"struct _S<_T> { let _v = 1 }\nenum E { case _a(_ _p: Int, Int) }\n",
                   {"1:8: remove the leading '_' from the name '_S'", "1:11: remove the leading '_' from the name '_T'",
                    "1:21: remove the leading '_' from the name '_v'", "2:15: remove the leading '_' from the name '_a'",
                    "2:20: remove the leading '_' from the name '_p'"}},
                  {"let f = { (_x: Int) in }\nfunc f(_: Int) {}\n", {"1:12: remove the leading '_' from the name '_x'"}}});
}

// Only the labelled #colorLiteral form and the exact one-argument #imageLiteral form are reported.
// #file is not a playground literal.
TEST(NoPlaygroundLiterals, ReportsOnlyTheExactPlaygroundForms) {
  expectFindings(
      "NoPlaygroundLiterals",
      {{"let c = #colorLiteral(red: 1, green: 0, blue: 0, alpha: 1)\nlet d = #colorLiteral(1, 0, 0, 1)\n",
        {"1:9: replace '#colorLiteral' with a call to an initializer on 'NSColor' or 'UIColor'"}},
       {"let f = #fileLiteral(resourceName: \"a\")\nlet i = #imageLiteral(resourceName: \"b\")\n"
        "let j = #imageLiteral(resourceName: \"b\", x: 1)\nlet k = #file\n",
        {"1:9: replace '#fileLiteral' with a call to a method such as 'Bundle.url(forResource:withExtension:)'",
         "2:9: replace '#imageLiteral' with a call to an initializer on 'NSImage' or 'UIImage'"}}});
}

// The finding sits at the call's start, and only when a closure argument appears beside a trailing
// closure. Two closure arguments without a trailing closure pass.
TEST(OnlyOneTrailingClosureArgument, ReportsClosureArgumentsBesideATrailingClosure) {
  expectFindings("OnlyOneTrailingClosureArgument",
                 {{"f(a: { 1 }) { 2 }\nf(a: 1) { 2 }\nf(a: { 1 }, b: { 2 })\n",
                   {"1:1: revise this function call to avoid using both closure arguments and a trailing closure"}}});
}

// Only a forEach statement with a single trailing closure is reported, anchored at 'forEach'
// (column 4, after 'xs.'). A function argument, use inside an expression, a second labelled
// trailing closure, and map all pass.
TEST(ReplaceForEachWithForLoop, ReportsForEachStatementsOnly) {
  expectFindings("ReplaceForEachWithForLoop",
                 {{"xs.forEach { print($0) }\nxs.forEach(body)\nlet n = xs.forEach { }.count\n"
                   "a.b.forEach { _ in } other: { }\nxs.map { $0 }\n",
                   {"1:4: replace use of '.forEach { ... }' with for-in loop"}}});
}

// A finding needs the struct's sole explicit init to match the memberwise one. A second init,
// public access, throws, a changed label or an extra statement each mean no finding. Static
// properties take no parameter, and assignment order may differ. Property defaults must be
// repeated as parameter defaults, which case six fails because b's 2 is missing. A private init
// matches private members.
TEST(UseSynthesizedInitializer, ReportsOnlyWhenEveryInitializerIsTheSynthesizedOne) {
  // Each use converts this to std::string, since '+' cannot join a string literal with a
  // string_view.
  const std::string_view message = "remove this explicit initializer, which is identical to the compiler-synthesized initializer";
  // The anchor is the init's start, access modifier included, so 5:3 points at 'private'.
  expectFindings(
      "UseSynthesizedInitializer",
      {{"struct S {\n  var a: Int\n  init(a: Int) { self.a = a }\n}\n", {"3:3: " + std::string(message)}},
       {"struct S {\n  var a: Int\n  init(a: Int) { self.a = a }\n  init() { a = 0 }\n}\n", {}},
       {"struct S {\n  var a: Int\n  public init(a: Int) { self.a = a }\n}\n", {}},
       {"struct S {\n  private var a: Int\n  private(set) var b: [Int] = []\n  static let c = 1\n"
        "  private init(a: Int, b: [Int] = []) { self.b = b; self.a = a }\n}\n",
        {"5:3: " + std::string(message)}},
       {"struct S {\n  private(set) var a: Int\n  init(a: Int) { self.a = a }\n}\n", {"3:3: " + std::string(message)}},
       {"struct S {\n  var a: Int = 1\n  var b: Int = 2\n  init(a: Int = 1, b: Int) { self.a = a; self.b = b }\n}\n", {}},
       {"struct S {\n  var a: Int\n  init(a: Int) throws { self.a = a }\n}\nstruct T {\n  var a: Int\n"
        "  init(x a: Int) { self.a = a }\n}\nstruct U {\n  var a: Int\n  init(a: Int) { self.a = a; print(a) }\n}\n",
        {}}});
}

}  // namespace
}  // namespace tresslo
