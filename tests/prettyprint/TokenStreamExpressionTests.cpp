/*
 * Checks how expressions are laid out, mostly through tables of FormatCase entries passed to
 * verifyFormats, each giving a name, a configuration, the source and the expected text. changed
 * builds the layout configuration for a width and applies one setting change to it, and reflowing
 * uses it to pick how multi-line string literals are reflowed. Narrow widths, down to a single
 * column, force breaks so each case shows where a construct may break and which whitespace must
 * survive. The last test only requires that incomplete code formats without throwing.
 */
#include <gtest/gtest.h>

#include <span>

#include "FormatTestSupport.h"

namespace tresslo {
namespace {

// Accepts any callable taking a Configuration reference; it runs once on the configuration built
// for lineLength, which is then returned by value.
template <class Change>
Configuration changed(int lineLength, Change change) {
  Configuration configuration = layoutConfiguration(lineLength);
  change(configuration);
  return configuration;
}

// The lambda captures behavior by reference; changed calls it before reflowing returns, while
// behavior is still alive.
Configuration reflowing(int lineLength, MultilineStringReflowBehavior behavior) {
  return changed(lineLength, [&](Configuration& c) { c.reflowMultilineStringLiterals = behavior; });
}

// The first two cases format one call at 30 columns: by default the arguments fill the lines after
// the parenthesis, and with the setting each gets a line and ) moves to its own line.
TEST(TokenStreamExpressionTest, CallsAndSubscripts) {
  // A single collection argument keeps [ beside its label and ]) together on the last line, and a
  // written trailing comma that is kept is followed directly by the closing bracket.
  const FormatCase cases[] = {
      {"arguments fill the lines after the parenthesis", layoutConfiguration(30),
       "result = compute(firstArgument, secondArgument, third)\n",
       "result = compute(\n  firstArgument,\n  secondArgument, third)\n"},
      {"lineBreakBeforeEachArgument puts every argument on its own line",
       changed(30, [](Configuration& c) { c.lineBreakBeforeEachArgument = true; }),
       "result = compute(first, second, third, fourth)\n",
       "result = compute(\n  first,\n  second,\n  third,\n  fourth\n)\n"},
      {"a trailing closure keeps ) beside {", layoutConfiguration(30), "foo(someArgument) { print(value) }\n",
       "foo(someArgument) {\n  print(value)\n}\n"},
      {"several trailing closures break their bodies", layoutConfiguration(100), "f { a } label: { b }\n",
       "f {\n  a\n} label: {\n  b\n}\n"},
      {"a single collection argument stays on the label's line", layoutConfiguration(30),
       "configure(bar: [1, 2, 3, 4, 5, 6, 7, 8])\n", "configure(bar: [\n  1, 2, 3, 4, 5, 6, 7, 8,\n])\n"},
      {") breaks before a member access once the arguments break", layoutConfiguration(25),
       "foooooo(barrrrrr, bazzzzzzzz).quxxxx\n", "foooooo(\n  barrrrrr, bazzzzzzzz\n).quxxxx\n"},
      {"subscript arguments", layoutConfiguration(25), "subscriptable[firstIndex, secondIndex] = 3\n",
       "subscriptable[\n  firstIndex, secondIndex\n] = 3\n"},
      {"declaration name arguments break between labels", layoutConfiguration(15), "x = f(a:bbbbbbbbb:c:)\n",
       "x = f(\n  a:bbbbbbbbb:\n  c:)\n"},
      {"macro expansion arguments", layoutConfiguration(25), "#stringify(firstValue + secondValue, 3)\n",
       "#stringify(\n  firstValue\n    + secondValue, 3)\n"},
      {"a trailing comma kept as written is followed by no space", layoutConfiguration(100),
       "foo(a, b,)\nx = y[a, b,]\nt = (a, b,)\n", "foo(a, b,)\nx = y[a, b,]\nt = (a, b,)\n"},
      {"a trailing comma the printer drops leaves no space",
       changed(100,
               [](Configuration& c) {
                 // neverUsed removes written trailing commas even when the list fits on one line,
                 // leaving no space before the closing bracket.
                 c.multilineTrailingCommaBehavior = MultilineTrailingCommaBehavior::neverUsed;
               }),
       "foo(a, b,)\nx = y[a, b,]\n", "foo(a, b)\nx = y[a, b]\n"},
  };
  verifyFormats(cases);
}

// At 25 columns a long chain breaks before a dot rather than inside a component's parentheses.
TEST(TokenStreamExpressionTest, MemberChains) {
  // Returns a configuration for the given width with
  // lineBreakAroundMultilineExpressionChainComponents on, so cases can pair it with the default at
  // the same width.
  auto aroundComponents = [](int lineLength) {
    return changed(lineLength,
                   [](Configuration& c) { c.lineBreakAroundMultilineExpressionChainComponents = true; });
  };
  // At 25 columns the same chain breaks inside the arguments by default, but with the setting the
  // component whose arguments break is set off on lines of its own, with ) and the following
  // .dddddd each starting a line.
  const FormatCase cases[] = {
      {"a chain that fits stays together", layoutConfiguration(100), "foo.bar.baz(x).qux(y)\n",
       "foo.bar.baz(x).qux(y)\n"},
      {"a long chain breaks before a dot", layoutConfiguration(25),
       "aaaa.bbbbbb.cccccc(x).dddddd(y).eeeeee(z)\n", "aaaa.bbbbbb.cccccc(x)\n  .dddddd(y).eeeeee(z)\n"},
      {"a component whose arguments break is set off on its own lines", aroundComponents(25),
       "aaaa.bbbbbb.cccccc(xxxxx, yyyyyyy, zzzzzzz).dddddd(y)\n",
       "aaaa.bbbbbb\n  .cccccc(\n    xxxxx, yyyyyyy,\n    zzzzzzz\n  )\n  .dddddd(y)\n"},
      {"without the setting the same chain breaks inside the arguments", layoutConfiguration(25),
       "aaaa.bbbbbb.cccccc(xxxxx, yyyyyyy, zzzzzzz).dddddd(y)\n",
       "aaaa.bbbbbb.cccccc(\n  xxxxx, yyyyyyy, zzzzzzz\n).dddddd(y)\n"},
  };
  verifyFormats(cases);
}

// Range operators lose their spaces unless removing them would change the lexing, as for a ..< -b
// or a ... .max.
TEST(TokenStreamExpressionTest, Operators) {
  // Keeps spaces on both sides of range operators, which are otherwise removed.
  auto spacedRanges = changed(100, [](Configuration& c) { c.spacesAroundRangeFormationOperators = true; });
  // total = firstValue + secondValue is 32 columns, past 20, so the first break is after =; the
  // rest, indented two spaces, still takes 26 columns, so it also breaks before +.
  const FormatCase cases[] = {
      {"assignments break after = first", layoutConfiguration(20), "total = firstValue + secondValue\n",
       "total =\n  firstValue\n  + secondValue\n"},
      {"logical operators stack", layoutConfiguration(30),
       "isValid = aaaaaaaaa && bbbbbbbbbbb || ccccccccccc\n",
       "isValid =\n  aaaaaaaaa && bbbbbbbbbbb\n  || ccccccccccc\n"},
      {"compound assignment", layoutConfiguration(25), "value += someFunction(argument) * otherFactor\n",
       "value +=\n  someFunction(argument)\n  * otherFactor\n"},
      {"range operators lose their spaces", layoutConfiguration(100), "r = 0 ..< n\nr = a ... b\n",
       "r = 0..<n\nr = a...b\n"},
      {"a force unwrap beside a range operator lexes alone", layoutConfiguration(100),
       "r = data[a! ..< b!]\nr = data[a!..<b!]\n", "r = data[a!..<b!]\nr = data[a!..<b!]\n"},
      {"range operators keep spaces where removing them would change the lexing", layoutConfiguration(100),
       "r = a ..< -b\nr = a^^ ... b\nr = a ... .max\n", "r = a ..< -b\nr = a^^ ... b\nr = a ... .max\n"},
      {"spacesAroundRangeFormationOperators", spacedRanges, "r = 0..<n\n", "r = 0 ..< n\n"},
      {"no line break beside a range operator without spaces", layoutConfiguration(20),
       "r = (aaaa + bbbb)...(cccc + dddd)\n", "r =\n  (aaaa + bbbb)...(cccc\n  + dddd)\n"},
      {"ternaries break before ? and :", layoutConfiguration(30),
       "value = condition ? firstAlternative : secondAlternative\n",
       "value =\n  condition\n  ? firstAlternative\n  : secondAlternative\n"},
      {"a parenthesized ternary indents inside the parentheses", layoutConfiguration(30),
       "value = (condition ? firstAlternative : secondAlternative)\n",
       "value =\n  (condition\n    ? firstAlternative\n    : secondAlternative)\n"},
      {"casts break before the keyword", layoutConfiguration(25),
       "converted = someValue as! SomeVeryLongTypeName\n",
       "converted =\n  someValue\n  as! SomeVeryLongTypeName\n"},
      {"try stays with the name it applies to", layoutConfiguration(20), "x = try foo.bar(argument)\n",
       "x = try foo.bar(\n  argument)\n"},
      {"a user newline after await is not kept", layoutConfiguration(30), "x = await\n  foo()\n",
       "x = await foo()\n"},
      {"keyword expressions", layoutConfiguration(100), "x = consume y\nz = copy y\nrepeat each xs\n",
       "x = consume y\nz = copy y\nrepeat each xs\n"},
      {"a function type written as an expression", layoutConfiguration(100),
       "f = (Int, String)   ->   Bool\n", "f = (Int, String) -> Bool\n"},
  };
  verifyFormats(cases);
}

// At 30 columns a broken array or dictionary gains a trailing comma after its last element, while
// the broken tuple does not.
TEST(TokenStreamExpressionTest, TuplesCollectionsAndKeyPaths) {
  // A comment-only array keeps its comment on its own line, empty collections lose their inner
  // spaces, and at 20 columns \.someProperty stays whole while later components move to new lines.
  const FormatCase cases[] = {
      {"array elements", layoutConfiguration(30), "items = [firstElement, secondElement, thirdElement]\n",
       "items = [\n  firstElement, secondElement,\n  thirdElement,\n]\n"},
      {"an array holding only a comment", layoutConfiguration(30), "empty = [\n  // nothing yet\n]\n",
       "empty = [\n  // nothing yet\n]\n"},
      {"dictionary elements", layoutConfiguration(30),
       "lookup = [\"first\": firstValue, \"second\": secondValue]\n",
       "lookup = [\n  \"first\": firstValue,\n  \"second\": secondValue,\n]\n"},
      {"empty collections stay together", layoutConfiguration(30), "lookup = [ : ]\nlist = [ ]\nunit = ( )\n",
       "lookup = [:]\nlist = []\nunit = ()\n"},
      {"tuple elements", layoutConfiguration(30), "pair = (firstElement, secondElement, thirdElement)\n",
       "pair = (\n  firstElement, secondElement,\n  thirdElement\n)\n"},
      {"a comment after ( stays on its line", layoutConfiguration(30), "paren = ( // why\n  a + b)\n",
       "paren =\n  (  // why\n    a + b)\n"},
      {"\\.name is never split after the backslash", layoutConfiguration(20),
       "path = \\.someProperty.another.third\n", "path =\n  \\.someProperty\n  .another.third\n"},
      {"a key path subscript that is not last breaks before ]", layoutConfiguration(30),
       "p = \\Root.items[0].names[keyIndex].count\n",
       "p =\n  \\Root.items[0].names[\n    keyIndex\n  ].count\n"},
  };
  verifyFormats(cases);
}

// Signatures that fit stay after the opening brace; a long capture list and parameters break
// before the body, which then starts on its own line.
TEST(TokenStreamExpressionTest, Closures) {
  // Holds a closure's parameters and output together at 40 columns, used by the cases that check
  // where in goes.
  auto outputTogether =
      changed(40, [](Configuration& c) { c.prioritizeKeepingFunctionOutputTogether = true; });
  // The last two cases use 21 columns: the first closure's } is pushed to a new line and lines up
  // with f(, and the tabs case changes only the indentation of the trailing closure's body.
  const FormatCase cases[] = {
      {"signatures that fit stay on the brace's line", layoutConfiguration(100),
       "list.map { (a: Int) async throws -> Int in a }\nlist.map { a, b in a + b }\n"
       "list.map { [weak self] in self?.go() }\n",
       "list.map { (a: Int) async throws -> Int in a }\nlist.map { a, b in a + b }\n"
       "list.map { [weak self] in self?.go() }\n"},
      {"a long signature breaks before the body", layoutConfiguration(30),
       "handler = { [weak self, unowned owner] value in self?.use(value) }\n",
       "handler = {\n  [weak self, unowned owner]\n  value in self?.use(value)\n}\n"},
      {"parameters and output", outputTogether, "list.map { (first: Int, second: Int) -> Int in first }\n",
       "list.map {\n  (first: Int, second: Int) -> Int in\n  first\n}\n"},
      {"a line break before in stays outside the kept-together output", outputTogether,
       "list.map {\n  (first: Int, second: Int) -> Int\n  in\n  first\n}\n",
       "list.map {\n  (first: Int, second: Int) -> Int\n  in\n  first\n}\n"},
      {"a trailing comma after the last parameter", layoutConfiguration(100),
       "f { [a, b,] (x: Int, y: Int,) in x }\n", "f { [a, b,] (x: Int, y: Int,) in x }\n"},
      {"several statements start the body on a new line", layoutConfiguration(100), "f { a in b; c }\n",
       "f { a in\n  b; c\n}\n"},
      {"a closing brace pushed off its closure's line lines up with the call, as a written break would",
       layoutConfiguration(21), "f(a: { _ in fulfill() }) { b in\n  c\n}\n",
       "f(a: { _ in fulfill()\n}) { b in\n  c\n}\n"},
      {"the same with tabs", changed(21, [](Configuration& c) { c.indentation = Indent::tabs(1); }),
       "f(a: { _ in fulfill() }) { b in\n  c\n}\n", "f(a: { _ in fulfill()\n}) { b in\n\tc\n}\n"},
  };
  verifyFormats(cases);
}

// A multi-line literal's lines follow its closing delimiter's indentation, so lines indented 4 in
// the source come out at 2 under s =, keeping their 2 extra columns relative to each other.
TEST(TokenStreamExpressionTest, StringLiterals) {
  // With onlyLinesOverLength the long first line is split with an escaped break and the existing
  // continuation is kept; with always the continued line is joined to the next before rewrapping,
  // leaving over the lazy dog. on one line.
  const FormatCase cases[] = {
      {"multi-line lines take the literal's indentation", layoutConfiguration(100),
       "s = \"\"\"\n    first line\n      indented\n    \"\"\"\n",
       "s = \"\"\"\n  first line\n    indented\n  \"\"\"\n"},
      {"an empty multi-line literal", layoutConfiguration(100), "s = \"\"\"\n    \"\"\"\n",
       "s = \"\"\"\n  \"\"\"\n"},
      {"a multi-line argument", layoutConfiguration(100), "f(\n  \"\"\"\n      a\n    \"\"\", x)\n",
       "f(\n  \"\"\"\n    a\n  \"\"\", x)\n"},
      {"interpolations are printed as written", layoutConfiguration(20), "s = \"a \\( b  +  c ) d\"\n",
       "s =\n  \"a \\( b  +  c ) d\"\n"},
      {"never reflows", reflowing(30, MultilineStringReflowBehavior::never),
       "s = \"\"\"\n  The quick brown fox jumps over the lazy dog\n  \"\"\"\n",
       "s = \"\"\"\n  The quick brown fox jumps over the lazy dog\n  \"\"\"\n"},
      {"reflow wraps long lines with escaped breaks and keeps continuations",
       reflowing(30, MultilineStringReflowBehavior::onlyLinesOverLength),
       "s = \"\"\"\n  The quick brown fox jumps over the lazy \\\n  dog.\n  \"\"\"\n",
       "s = \"\"\"\n  The quick brown fox jumps \\\n  over the lazy \\\n  dog.\n  \"\"\"\n"},
      {"reflowing everything joins continued lines", reflowing(30, MultilineStringReflowBehavior::always),
       "s = \"\"\"\n  The quick brown fox jumps over the lazy \\\n  dog.\n  \"\"\"\n",
       "s = \"\"\"\n  The quick brown fox jumps \\\n  over the lazy dog.\n  \"\"\"\n"},
      {"a continued line ending in whitespace gets no extra line",
       reflowing(40, MultilineStringReflowBehavior::onlyLinesOverLength),
       "s = \"\"\"\n  Request retry failed with \\(retryError), \\\n  original error\n  \"\"\"\n",
       "s = \"\"\"\n  Request retry failed with \\\n  \\(retryError), \\\n  original error\n  \"\"\"\n"},
      {"raw strings are not reflowed", reflowing(20, MultilineStringReflowBehavior::always),
       "s = #\"\"\"\n  one two three four five six\n  \"\"\"#\n",
       "s = #\"\"\"\n  one two three four five six\n  \"\"\"#\n"},
  };
  verifyFormats(cases);
}

// Grammar the parser learned late prints back as valid Swift of the same meaning.
TEST(TokenStreamExpressionTest, RarerGrammar) {
  // Each case shows a spacing change or its absence: a space is added between an operator name and
  // its generic clause, A< >.self keeps its inner space, and #error ( loses the space before the
  // parenthesis.
  const FormatCase cases[] = {
      {"an operator function's generic clause", layoutConfiguration(), "func ||<T>(a: T) {}\n",
       "func || <T>(a: T) {}\n"},
      {"empty generic arguments keep their space", layoutConfiguration(), "let t = A< >.self\n",
       "let t = A< >.self\n"},
      {"lifetime dependencies", layoutConfiguration(), "@_lifetime(borrow self, copy x)\nfunc f() {}\n",
       "@_lifetime(borrow self, copy x)\nfunc f() {}\n"},
      {"a macro's arguments after a space", layoutConfiguration(), "#error (\"m\")\n", "#error(\"m\")\n"},
      {"a module selector", layoutConfiguration(), "extension Swift::Int {}\n", "extension Swift::Int {}\n"},
      {"a binding of an expression pattern", layoutConfiguration(),
       "switch x {\ncase (let .some(a), nil): break\ndefault: break\n}\n",
       "switch x {\ncase (let .some(a), nil): break\ndefault: break\n}\n"},
      {"an attributed type as a value", layoutConfiguration(), "let q = (@convention(c) () -> Void).self\n",
       "let q = (@convention(c) () -> Void).self\n"},
  };
  verifyFormats(cases);
}

// Parse errors leave missing tokens and unexpected text; the layout must stay balanced around them.
// Shapes where whitespace decides how Swift reads the code: each must come out reading the same.
TEST(TokenStreamExpressionTest, LayoutThatSwiftReads) {
  // The 1-column cases push every break to show which spaces and adjacencies survive: a comment
  // before ( or [ keeps the bracket on its line, and a parenthesized ternary stays touching the
  // following ..., ! or call. At 100 columns a+ [b] keeps its space while a! (b) becomes a!(b).
  const FormatCase cases[] = {
      {"generic arguments closed by ?> and !> runs", layoutConfiguration(100),
       "let box = Box<Promise<Headers?>?>(nil)\nlet a = A<B<C!>!>()\n",
       "let box = Box<Promise<Headers?>?>(nil)\nlet a = A<B<C!>!>()\n"},
      {"generic arguments closed by >?> before a member", layoutConfiguration(100),
       "p = UnsafeMutablePointer<UnsafeMutablePointer<T>?>.allocate(capacity: n)\n",
       "p = UnsafeMutablePointer<UnsafeMutablePointer<T>?>.allocate(capacity: n)\n"},
      {"a closure starting a line after a trailing closure is a new statement", layoutConfiguration(100),
       "f { x in y = x }\n{ print(1) }()\n", "f { x in y = x }\n{ print(1) }()\n"},
      {"( and [ starting a line after an expression begin new statements", layoutConfiguration(100),
       "a = b\n(c, d) = e\nq = r\n[1, 2].forEach { print($0) }\n",
       "a = b\n(c, d) = e\nq = r\n[1, 2].forEach { print($0) }\n"},
      {"a call or subscript of a postfix operator keeps the operator apart", layoutConfiguration(100),
       "f(with+ (1))\nx = a+ [b]\ny = a! (b)\n", "f(with+ (1))\nx = a+ [b]\ny = a!(b)\n"},
      {"a block comment before a call's or subscript's bracket keeps the bracket on its line",
       layoutConfiguration(1), "x = f /* c */ (b)\ny = a /* c */ [b]\n",
       "x =\n  f /* c */ (\n    b\n  )\ny =\n  a /* c */ [\n    b\n  ]\n"},
      {"await before a tuple keeps its space", layoutConfiguration(100), "let v = await (a.value, b.value)\n",
       "let v = await (a.value, b.value)\n"},
      {"yield outside an accessor is a function", layoutConfiguration(100), "yield(x)\nyield()\n",
       "yield(x)\nyield()\n"},
      {"an operator keeps its reading after a comment moves before it", layoutConfiguration(100),
       "let r = a ||\n  /* x */ b\n", "let r =\n  a\n  /* x */ || b\n"},
      {"generic arguments break after < and before > in expressions", layoutConfiguration(50),
       "let x = Dictionary<SomeVeryLongKeyTypeName, AnotherValueTypeName>(wrapping: c)\n"
       "let y = Dictionary<SomeVeryLongKeyTypeName, AnotherValueTypeName>.init(c)\n",
       "let x = Dictionary<\n  SomeVeryLongKeyTypeName, AnotherValueTypeName\n>(wrapping: c)\n"
       "let y = Dictionary<\n  SomeVeryLongKeyTypeName, AnotherValueTypeName\n>.init(c)\n"},
      {"a postfix operator, call or subscript keeps touching a parenthesized ternary", layoutConfiguration(1),
       "u[(a ? 1 : 0)...]\nx = (a ? b : c)!\ny = (a ? f : g)(z)\n",
       "u[\n  (a\n    ? 1\n    : 0)...\n]\n"
       "x =\n  (a\n  ? b\n  : c)!\n"
       "y =\n  (a\n  ? f\n  : g)(\n    z\n  )\n"},
      {"and a parenthesized condition", layoutConfiguration(1), "x = (a && b)...\n",
       "x =\n  (a\n  && b)...\n"},
      {"generic arguments break after < and before > in types", layoutConfiguration(50),
       "let z: Dictionary<SomeVeryLongKeyTypeName, AnotherValueTypeName> = [:]\n",
       "let z:\n  Dictionary<\n    SomeVeryLongKeyTypeName, AnotherValueTypeName\n  > = [:]\n"},
  };
  verifyFormats(cases);
}

TEST(TokenStreamExpressionTest, IncompleteExpressions) {
  // 23 fragments that stop in the middle of an expression, literal or closure.
  const char* inputs[] = {
      "x = a ? b :\n",       "x = a ? : c\n",  "f(a:, b)\n",     "x = .(\n",    "x = try\n",
      "x = [1, 2\n",         "x = (a, \n",     "x = \\.\n",      "foo.bar(\n",  "x = a as\n",
      "s = \"\"\"\nabc\n",   "x = a +\n",      "y = #m(\n",      "= b\n",       "x = { [weak] in\n",
      "a.b(c).d(\n",         "x = a.b[\n",     "f { } label:\n", "s = \"abc\n", "x = try foo.\n",
      "x = a ? b ? c : d\n", "x = (a: , b)\n", "k = \\Root.[\n",
  };
  for (const char* input : inputs) {
    // Each fragment is formatted at 100 columns, where most of it fits, and at 5, which forces
    // breaks, giving 46 runs.
    for (int lineLength : {100, 5}) {
      // Names the fragment in any failure reported in this iteration; the width is not added to
      // the trace.
      SCOPED_TRACE(input);
      // Only the absence of an exception is checked; the formatted text itself is not compared.
      EXPECT_NO_THROW(formatted(input, layoutConfiguration(lineLength)));
    }
  }
}

}  // namespace
}  // namespace tresslo
