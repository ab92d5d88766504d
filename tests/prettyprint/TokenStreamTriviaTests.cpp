#include <gtest/gtest.h>

#include "FormatTestSupport.h"

namespace tresslo {
namespace {

// A blank line that holds spaces is a blank line, whether or not existing line breaks are respected.
TEST(TokenStreamTrivia, BlankLineHoldingSpacesSurvives) {
  Configuration configuration = layoutConfiguration();
  configuration.respectsExistingLineBreaks = false;
  verifyFormat("struct S {\n  let a = 1\n\n  let b = 2\n}\n",
               "struct S {\n  let a = 1\n    \n  let b = 2\n}\n", configuration);
  // Indented blank lines read back as they were written.
  configuration.indentBlankLines = true;
  verifyFormat("struct S {\n  let a = 1\n  \n  let b = 2\n}\n", "struct S {\n  let a = 1\n\n  let b = 2\n}\n",
               configuration);
}

// A comment on a line of its own keeps the line break before it even where the break ignores user newlines:
// pulled up behind code it would touch that code or become an end-of-line comment, laid out differently on
// the next pass.
TEST(TokenStreamTrivia, OwnLineCommentKeepsItsLine) {
  Configuration ignoringNewlines = layoutConfiguration();
  ignoringNewlines.respectsExistingLineBreaks = false;
  const FormatCase cases[] = {
      {"a closure holding only a comment", ignoringNewlines, "f { cmd in\n  // nothing to do\n}\n",
       "f { cmd in\n  // nothing to do\n}\n"},
      {"before an operator", ignoringNewlines, "let y = a\n  // why\n  + b\n",
       "let y =\n  a\n  // why\n  + b\n"},
      {"before a brace that ignores user newlines", layoutConfiguration(), "if x\n// why\n{\n  y()\n}\n",
       "if x\n// why\n{\n  y()\n}\n"},
      {"a doc comment after try", layoutConfiguration(), "let v = try\n  /// why\n  foo()\n",
       "let v =\n  try\n  /// why\n  foo()\n"},
      {"a block comment before a brace", layoutConfiguration(), "if x\n/* why */\n{\n  y()\n}\n",
       "if x\n/* why */\n{\n  y()\n}\n"},
      {"a block comment keeps the operator's continuation indentation", layoutConfiguration(),
       "let y = a\n  /* why */\n  + b\n", "let y =\n  a\n  /* why */\n  + b\n"},
      {"a dropped line break after a block comment leaves a space", ignoringNewlines,
       "let y = a\n  /* why */\n  + b\n", "let y =\n  a\n  /* why */ + b\n"},
  };
  verifyFormats(cases);
}

// An end-of-line comment stays behind the code it followed, even on a line that is already full: on a line
// of its own it would read as a comment before the next statement.
TEST(TokenStreamTrivia, EndOfLineCommentKeepsItsLine) {
  const FormatCase cases[] = {
      {"after a broken binary expression that fills the line", layoutConfiguration(25),
       "let days = count + (7 - relativeWeekday) // the day number\nvar x = 1\n",
       "let days =\n  count\n  + (7 - relativeWeekday)  // the day number\nvar x = 1\n"},
      // The comment lies in the trivia of the token after the one it ends; these follow text that the walk
      // does not write token by token.
      {"after a string literal", layoutConfiguration(), "let s = \"a\" // one\nlet t = 1\n",
       "let s = \"a\"  // one\nlet t = 1\n"},
      {"after a multi-line string literal", layoutConfiguration(),
       "let s = \"\"\"\n  a\n  \"\"\" // one\nlet t = 1\n", "let s = \"\"\"\n  a\n  \"\"\"  // one\nlet t = 1\n"},
      {"after an interpolation", layoutConfiguration(), "let s = \"\\(a)\" // one\nlet t = 1\n",
       "let s = \"\\(a)\"  // one\nlet t = 1\n"},
      {"after a declaration left as written", layoutConfiguration(),
       "// tresslo-ignore\nlet   a=1 // kept\nlet b = 1 // two\n",
       "// tresslo-ignore\nlet   a=1 // kept\nlet b = 1  // two\n"},
      {"a block comment inside a call", layoutConfiguration(), "f(a /* x */,b) // c\n", "f(a /* x */, b)  // c\n"},
  };
  verifyFormats(cases);
}

}  // namespace
}  // namespace tresslo
