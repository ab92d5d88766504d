/*
 * These tests pin down how statement-level syntax is laid out. Each test builds an array of cases,
 * each with a name, a configuration, an input and the expected output, and passes the array to
 * verifyFormats. Three small helpers derive configurations from layoutConfiguration by switching
 * on one flag each. The last test compares no output: it only checks that formatting malformed
 * statements does not throw.
 */
#include <gtest/gtest.h>

#include "FormatTestSupport.h"

namespace tresslo {
namespace {

// Switching on lineBreakBeforeControlFlowKeywords moves else, catch, and the while of repeat from
// after the closing brace to the start of a line. lineLength defaults to 100 as in the other
// helpers.
Configuration keywordsOnNewLine(int lineLength = 100) {
  Configuration configuration = layoutConfiguration(lineLength);
  configuration.lineBreakBeforeControlFlowKeywords = true;
  return configuration;
}

// Clearing respectsExistingLineBreaks makes the formatter ignore newlines in the input. The Switch
// case built from this helper shows that #if still starts its own line.
Configuration withoutUserLineBreaks() {
  Configuration configuration = layoutConfiguration();
  configuration.respectsExistingLineBreaks = false;
  return configuration;
}

// Switching on indentSwitchCaseLabels indents labels one level inside the switch braces, and their
// bodies one level further, as in "switch x {\n  case a:\n    b".
Configuration indentedCaseLabels(int lineLength = 100) {
  Configuration configuration = layoutConfiguration(lineLength);
  configuration.indentSwitchCaseLabels = true;
  return configuration;
}

// At width 30, "if a { bbbbbbbbbb } else { cccccccccc }" is 19 + 20 = 39 columns, so it cannot
// stay on one line. Both bodies break together, even though "} else { cccccccccc }" alone would
// fit.
TEST(TokenStreamStatementTest, IfElse) {
  const FormatCase cases[] = {
      {"short if stays on one line", layoutConfiguration(), "if a {b}\n", "if a { b }\n"},
      {"else stays on the closing brace's line", layoutConfiguration(), "if a {\nb\n}\nelse {\nc\n}\n",
       "if a {\n  b\n} else {\n  c\n}\n"},
      {"else starts a line with lineBreakBeforeControlFlowKeywords", keywordsOnNewLine(),
       "if a {\n  b\n} else if c {\n  d\n} else {\n  e\n}\n",
       "if a {\n  b\n}\nelse if c {\n  d\n}\nelse {\n  e\n}\n"},
      {"all branches of a statement-level if break alike", layoutConfiguration(30),
       "if a { bbbbbbbbbb } else { cccccccccc }\n", "if a {\n  bbbbbbbbbb\n} else {\n  cccccccccc\n}\n"},
      {"a line comment before else keeps its line", layoutConfiguration(),
       "if a {\n  b\n}  // note\nelse {\n  c\n}\n", "if a {\n  b\n}  // note\nelse {\n  c\n}\n"},
      {"a line comment after else keeps its line", layoutConfiguration(),
       "if a {\n  b\n} else  // note\n{\n  c\n}\n", "if a {\n  b\n} else  // note\n{\n  c\n}\n"},
      {"empty bodies print as {}", layoutConfiguration(), "if a {} else {}\n", "if a {} else {}\n"},
      {"a body holding only a comment is not empty", layoutConfiguration(), "if a { // nothing\n}\n",
       "if a {  // nothing\n}\n"},
  };
  verifyFormats(cases);
}

// At width 24, "if aaaaaaaa, bbbbbbbb," takes 22 columns and fits, so the break falls after the
// second comma. The last item continues at 2 extra spaces, and the opening brace moves to its own
// line. For while, "while aaaaaaaa, bbbbbbbb," is 25 columns, so the break moves one item earlier.
TEST(TokenStreamStatementTest, Conditions) {
  const FormatCase cases[] = {
      {"conditions that do not fit break after commas, continuing indented", layoutConfiguration(24),
       "if aaaaaaaa, bbbbbbbb, cccccccc {\n  d\n}\n", "if aaaaaaaa, bbbbbbbb,\n  cccccccc\n{\n  d\n}\n"},
      {"while conditions break where they no longer fit", layoutConfiguration(24),
       "while aaaaaaaa, bbbbbbbb, cccccccc {\n  d\n}\n",
       "while aaaaaaaa,\n  bbbbbbbb, cccccccc\n{\n  d\n}\n"},
      {"optional binding keeps let with its name", layoutConfiguration(),
       "if let x = y, var z = w {\n  a\n}\n", "if let x = y, var z = w {\n  a\n}\n"},
      {"binding with a type annotation", layoutConfiguration(), "if let x:Int = y {\n  a\n}\n",
       "if let x: Int = y {\n  a\n}\n"},
      {"a long binding value breaks after =", layoutConfiguration(30),
       "if let someValue = someOptionalValueWithALongName {\n  a\n}\n",
       "if let someValue =\n  someOptionalValueWithALongName\n{\n  a\n}\n"},
      {"case pattern condition", layoutConfiguration(), "if case let x? = y {\n  a\n}\n",
       "if case let x? = y {\n  a\n}\n"},
      {"availability condition", layoutConfiguration(), "if #available(macOS 14, *) {\n  a\n}\n",
       "if #available(macOS 14, *) {\n  a\n}\n"},
  };
  verifyFormats(cases);
}

// At width 30, "guard aaaaaaaaaa, bbbbbbbbbb," is 29 columns and fits. The last condition
// continues indented, and "else {" stays together on its own line at the guard's indentation.
TEST(TokenStreamStatementTest, Guard) {
  const FormatCase cases[] = {
      {"else { stays together", layoutConfiguration(), "guard let x = y else {\nreturn\n}\n",
       "guard let x = y else {\n  return\n}\n"},
      {"short guard fits on one line", layoutConfiguration(), "guard a else { return }\n",
       "guard a else { return }\n"},
      {"a long condition moves else to its own line", layoutConfiguration(30),
       "guard aaaaaaaaaa, bbbbbbbbbb, cccccccccc else {\n  return\n}\n",
       "guard aaaaaaaaaa, bbbbbbbbbb,\n  cccccccccc\nelse {\n  return\n}\n"},
  };
  verifyFormats(cases);
}

// "} while someLongCondition" is 25 columns and overflows width 20, yet it stays joined by
// default; only keywordsOnNewLine moves while. In the 24-wide for header, "for try await
// someValue" (23 columns) stays whole, "in" starts an indented line, and the brace goes to its own
// line. A long where clause instead starts at the loop's own indentation and keeps the brace after
// it.
TEST(TokenStreamStatementTest, Loops) {
  const FormatCase cases[] = {
      {"repeat keeps } while cond together", layoutConfiguration(), "repeat {\n  a\n}\nwhile b\n",
       "repeat {\n  a\n} while b\n"},
      {"a long condition stays after } while", layoutConfiguration(20),
       "repeat {\n  a\n} while someLongCondition\n", "repeat {\n  a\n} while someLongCondition\n"},
      {"a long condition moves while to its own line", keywordsOnNewLine(20),
       "repeat {\n  a\n} while someLongCondition\n", "repeat {\n  a\n}\nwhile someLongCondition\n"},
      {"for-in", layoutConfiguration(), "for x in xs {\n  a\n}\n", "for x in xs {\n  a\n}\n"},
      {"for try await stays together", layoutConfiguration(), "for try await x in xs {\n  a\n}\n",
       "for try await x in xs {\n  a\n}\n"},
      {"try await stays together when the loop header breaks", layoutConfiguration(24),
       "for try await someValue in someAsyncSequence {\n  a\n}\n",
       "for try await someValue\n  in someAsyncSequence\n{\n  a\n}\n"},
      {"for await", layoutConfiguration(), "for await x in xs {\n  a\n}\n", "for await x in xs {\n  a\n}\n"},
      {"for case with where", layoutConfiguration(), "for case let x? in xs where isValid {\n  a\n}\n",
       "for case let x? in xs where isValid {\n  a\n}\n"},
      {"for with a type annotation", layoutConfiguration(), "for x:Int in xs {\n  a\n}\n",
       "for x: Int in xs {\n  a\n}\n"},
      {"a long where clause starts its own line", layoutConfiguration(30),
       "for item in someItems where item.isSelected {\n  a\n}\n",
       "for item in someItems\nwhere item.isSelected {\n  a\n}\n"},
  };
  verifyFormats(cases);
}

// By default, labels sit at the switch's indentation. "case a: someLongStatement" is 25 columns,
// more than 20, so its body drops to an indented line. Cases inside #if gain one extra level
// relative to the #if line, with or without indented labels. A case item followed by one that has
// a where clause ends its line even at width 100.
TEST(TokenStreamStatementTest, Switch) {
  const FormatCase cases[] = {
      {"each label starts a line; a short body may share it", layoutConfiguration(),
       "switch x { case a: b case c, d:\n  e\n  f\ndefault: g }\n",
       "switch x {\ncase a: b\ncase c, d:\n  e\n  f\ndefault: g\n}\n"},
      {"a body that does not fit on the label's line is indented", layoutConfiguration(20),
       "switch x {\ncase a: someLongStatement\n}\n", "switch x {\ncase a:\n  someLongStatement\n}\n"},
      {"indented case labels", indentedCaseLabels(), "switch x {\ncase a:\n  b\ndefault:\n  c\n}\n",
       "switch x {\n  case a:\n    b\n  default:\n    c\n}\n"},
      {"indented case labels start lines", indentedCaseLabels(), "switch x { case a: b\ndefault: c }\n",
       "switch x {\n  case a: b\n  default: c\n}\n"},
      {"no cases print empty braces", layoutConfiguration(), "switch x { }\n", "switch x {}\n"},
      {"@unknown default", layoutConfiguration(), "switch x {\ncase a:\n  b\n@unknown default:\n  c\n}\n",
       "switch x {\ncase a:\n  b\n@unknown default:\n  c\n}\n"},
      {"a case item before one with where ends its line", layoutConfiguration(),
       "switch x {\ncase a, b where c:\n  d\ndefault:\n  e\n}\n",
       "switch x {\ncase a,\n  b where c:\n  d\ndefault:\n  e\n}\n"},
      {"a comment in an empty case stays inside it", layoutConfiguration(),
       "switch x {\ncase a:\n  // nothing\ncase b:\n  c\n}\n",
       "switch x {\ncase a:\n  // nothing\ncase b:\n  c\n}\n"},
      {"#if among the cases", layoutConfiguration(),
       "switch x {\ncase a:\n  b\n#if DEBUG\ncase c:\n  d\n#endif\n}\n",
       "switch x {\ncase a:\n  b\n#if DEBUG\n  case c:\n    d\n#endif\n}\n"},
      {"#if among indented cases", indentedCaseLabels(),
       "switch x {\ncase a:\n  b\n#if DEBUG\ncase c:\n  d\n#endif\n}\n",
       "switch x {\n  case a:\n    b\n  #if DEBUG\n    case c:\n      d\n  #endif\n}\n"},
      {"#if starts a line after a body on its label's line", withoutUserLineBreaks(),
       "switch x {\ncase a: b\n#if DEBUG\ncase c: d\n#endif\n}\n",
       "switch x {\ncase a: b\n#if DEBUG\n  case c: d\n#endif\n}\n"},
      {"case patterns", layoutConfiguration(), "switch x {\ncase let y:\n  a\ncase is Int:\n  b\n}\n",
       "switch x {\ncase let y:\n  a\ncase is Int:\n  b\n}\n"},
  };
  verifyFormats(cases);
}

// At width 30, "} catch FirstError, SecondError," would reach 32 columns, so the break follows
// FirstError. "  SecondError, ThirdError" (25 columns) fits on the continuation line, and the
// brace moves to its own line. With keywordsOnNewLine, a broken where lines up under catch and
// keeps the brace; by default, where is indented and the brace stands alone.
TEST(TokenStreamStatementTest, DoCatch) {
  const FormatCase cases[] = {
      {"catch stays on the closing brace's line", layoutConfiguration(), "do {\n  a\n}\ncatch {\n  b\n}\n",
       "do {\n  a\n} catch {\n  b\n}\n"},
      {"catch starts a line with lineBreakBeforeControlFlowKeywords", keywordsOnNewLine(),
       "do {\n  a\n} catch {\n  b\n}\n", "do {\n  a\n}\ncatch {\n  b\n}\n"},
      {"several catch clauses with patterns", layoutConfiguration(),
       "do {\n  a\n} catch is E {\n  b\n} catch E.x, E.y {\n  c\n}\n",
       "do {\n  a\n} catch is E {\n  b\n} catch E.x, E.y {\n  c\n}\n"},
      {"catch with where", layoutConfiguration(), "do {\n  a\n} catch let e where isFatal {\n  b\n}\n",
       "do {\n  a\n} catch let e where isFatal {\n  b\n}\n"},
      {"several catch items continue on indented lines", layoutConfiguration(30),
       "do {\n  a\n} catch FirstError, SecondError, ThirdError {\n  b\n}\n",
       "do {\n  a\n} catch FirstError,\n  SecondError, ThirdError\n{\n  b\n}\n"},
      {"where of a catch continues the line", layoutConfiguration(30),
       "do {\n  a\n} catch let error where error.isFatal {\n  b\n}\n",
       "do {\n  a\n} catch let error\n  where error.isFatal\n{\n  b\n}\n"},
      {"where of a catch lines up with catch", keywordsOnNewLine(30),
       "do {\n  a\n} catch let error where error.isFatal {\n  b\n}\n",
       "do {\n  a\n}\ncatch let error\nwhere error.isFatal {\n  b\n}\n"},
      {"catch with only a where clause", layoutConfiguration(),
       "do {\n  a\n} catch where isFatal {\n  b\n}\n", "do {\n  a\n} catch where isFatal {\n  b\n}\n"},
      {"typed do", layoutConfiguration(), "do throws(E) {\n  a\n} catch {\n  b\n}\n",
       "do throws(E) {\n  a\n} catch {\n  b\n}\n"},
      {"defer", layoutConfiguration(), "defer {\na\n}\n", "defer {\n  a\n}\n"},
  };
  verifyFormats(cases);
}

// "return someRatherLongValueName" is 30 columns, more than 20, so the value moves to an indented
// line. A returned switch or if stays on the return line and breaks inside its own syntax instead.
// At width 1, every optional break is taken, and the ";" left alone on its line is expected to
// stay there. A newline before ";" in the input is dropped, giving "a(); b()".
TEST(TokenStreamStatementTest, KeywordStatements) {
  const FormatCase cases[] = {
      {"return, throw, break and continue keep their operands", layoutConfiguration(),
       "for x in xs {\n  if a { break outer }\n  if b { continue outer }\n  if c { return x }\n  throw "
       "e\n}\n",
       "for x in xs {\n  if a { break outer }\n  if b { continue outer }\n  if c { return x }\n  throw "
       "e\n}\n"},
      {"a long return value continues on the next line", layoutConfiguration(20),
       "return someRatherLongValueName\n", "return\n  someRatherLongValueName\n"},
      {"a switch returned stays on the line of return, where a statement would start",
       layoutConfiguration(20), "return switch (first, second) {\ncase .a: true\ndefault: false\n}\n",
       "return switch (\n  first, second\n) {\ncase .a: true\ndefault: false\n}\n"},
      {"so does an if returned", layoutConfiguration(20), "return if someCondition { 1 } else { 2 }\n",
       "return if someCondition\n{ 1 } else { 2 }\n"},
      {"so does a # expression, where a declaration would start", layoutConfiguration(8),
       "return #function\n", "return #function\n"},
      {"labeled statement", layoutConfiguration(), "outer: while a {\n  break outer\n}\n",
       "outer: while a {\n  break outer\n}\n"},
      {"return of a multi-line string indents it under return", layoutConfiguration(),
       "return \"\"\"\n  abc\n  \"\"\"\n", "return \"\"\"\n  abc\n  \"\"\"\n"},
      {"labels stay on the line of break and continue", layoutConfiguration(10),
       "while a {\n  break someLoop\n  continue someLoop\n}\n",
       "while a {\n  break someLoop\n  continue someLoop\n}\n"},
      {"a ; that was pushed onto a line of its own stays there on the next pass", layoutConfiguration(1),
       "let u = a ? 1 : 0; let v = 2\n", "let u =\n  a\n  ? 1\n  : 0\n  ;\nlet v =\n  2\n"},
      {"a line break before ; is not kept", layoutConfiguration(), "a()\n;b()\n", "a(); b()\n"},
  };
  verifyFormats(cases);
}

// Parts the parser had to invent must neither unbalance the stream nor lose text.
TEST(TokenStreamStatementTest, IncompleteStatements) {
  // Each input is cut off or missing a piece: a type after ":", a condition after "if a,", a while
  // after repeat, or a closing quote.
  const char* inputs[] = {
      "switch x { @unknown }\n",
      "switch x { case\n}\n",
      "if let x: = y {}\n",
      "if a { } else if\n",
      "if a, {}\n",
      "repeat {}\n",
      "return \"\"\"\n",
      "switch x {\ncase 1: y = \"abc\n}\n",
  };
  // Streaming the input into the expectation names the failing case; the formatted text itself is
  // not checked.
  for (const char* input : inputs) EXPECT_NO_THROW(formatted(input, layoutConfiguration())) << input;
}

}  // namespace
}  // namespace tresslo
