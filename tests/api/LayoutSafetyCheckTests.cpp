/*
 * Tests firstChangedToken, which compares the tokens of a parsed source with a printed text and
 * returns some std::size_t when the printed text would not read back as the same tokens, and
 * std::nullopt when it would. Most tests are tables of rows: check parses each row's source and
 * hands the tree's root and the printed text to firstChangedToken. Refused rows only need a value
 * back and accepted rows need nullopt; no test pins which token is reported. One test builds its
 * tree by hand, so that it can hold tokens the parser itself would never produce.
 */
#include <gtest/gtest.h>

#include <span>

#include "api/LayoutSafetyCheck.h"
#include "syntax/Parse.h"
#include "syntax/Tree.h"

namespace tresslo {
namespace {

// A source and a printed text for it, as a correct or a faulty token-stream handler would print it.
struct CheckCase {
  // Streamed into each failed expectation, so a failing row can be found in its table.
  const char* name;
  const char* source;
  // Passed only to firstChangedToken; check never builds a tree from it.
  const char* printed;
};

// The source is parsed again for every row, so no tree is shared between rows; only the optional
// result outlives the call.
std::optional<std::size_t> check(const CheckCase& row) {
  syntax::Tree tree = syntax::parse(row.source);
  return firstChangedToken(tree.root(), row.printed);
}

// Asks only whether a value came back, so a row passes whichever token the check names.
void expectAccepted(std::span<const CheckCase> rows) {
  for (const CheckCase& row : rows) EXPECT_EQ(check(row), std::nullopt) << row.name;
}

// Any value counts as a refusal; a row passes even if the check stops at a different token than
// the one the row's name describes.
void expectRefused(std::span<const CheckCase> rows) {
  for (const CheckCase& row : rows) EXPECT_NE(check(row), std::nullopt) << row.name;
}

TEST(LayoutSafetyCheck, RefusesChangedTokens) {
  // In the last row "b ++c" lexes "++" as one operator, so the printed text has one token fewer
  // than the tree.
  const CheckCase rows[] = {
      {"a token dropped", "f(a, b)\n", "f(a b)\n"},
      {"a token renamed", "let x = 1\n", "let y = 1\n"},
      {"two tokens glued into one", "a = b + +c\n", "a = b ++c\n"},
  };
  expectRefused(rows);
}

// Where the printed text glues tokens, or a comment or literal takes in what follows, the lexer reads other
// tokens than the tree's, though each tree token's text still stands where it is looked for.
TEST(LayoutSafetyCheck, RefusesTokensThatFuseOrSwallowCode) {
  // Every printed text here still contains each tree token's text in order; "asInt" begins with
  // "as", "0x1" with "0". Only lexing the printed text again shows one identifier or one hex
  // literal where the tree has two tokens. In the same way "a // note y = b" turns y = b into
  // comment text, and "1.5" becomes a single number.
  const CheckCase rows[] = {
      {"two names", "x = y as Int\n", "x = y asInt\n"},
      {"a name and a number", "x = y as Int\nz = a 1\n", "x = y as Int\nz = a1\n"},
      {"an operator and a minus", "x = a + -b\n", "x = a +-b\n"},
      {"a minus and a greater-than", "x = a - > b\n", "x = a -> b\n"},
      {"a slash and a star", "x = a / *p\n", "x = a /*p\n"},
      {"a slash and a slash", "x = a / /b/\n", "x = a //b/\n"},
      {"a number and a dot", "x = 1 .5\n", "x = 1.5\n"},
      {"a zero and a name", "x = 0 x1\n", "x = 0x1\n"},
      {"a pound and a quote", "x = # \"s\"\n", "x = #\"s\"\n"},
      {"two empty strings into a multi-line quote", "f(\"\" \"x\")\n", "f(\"\"\"x\")\n"},
      {"a line comment that swallows the next line", "x = a // note\ny = b\n", "x = a // note y = b\n"},
      {"a multi-line string whose text changes across a line break", "let s = \"\"\"\n  abc def\n  \"\"\"\n",
       "let s = \"\"\"\n  abc \\\n  dxf\n  \"\"\"\n"},
      {"a single-line string loses a space", "let s = \"a b\"\n", "let s = \"ab\"\n"},
      {"a single-line string gains a space", "let s = \"ab\"\n", "let s = \"a b\"\n"},
      {"a single-line string gains an escaped line break", "let s = \"ab\"\n", "let s = \"a\\\nb\"\n"},
      {"a string inside an interpolation of a multi-line string loses a space",
       "let s = \"\"\"\n  x \\(f(\"a b\"))\n  \"\"\"\n", "let s = \"\"\"\n  x \\(f(\"ab\"))\n  \"\"\"\n"},
      {"a nil-coalescing operator glued to its left", "x = a ?? b\n", "x = a?? b\n"},
      {"a not-equal glued to its left", "x = a != b\n", "x = a!= b\n"},
      {"a name and a module selector", "x = a :: b\n", "x = a::b\n"},
      {"a less-than and a pound", "x = a < #line\n", "x = a <#line\n"},
  };
  expectRefused(rows);
}

// A rewrite may make a token whose text the lexer does not read as one token of its kind.
TEST(LayoutSafetyCheck, RefusesMadeTokensTheLexerReadsOtherwise) {
  // same holds the expected outcome: true when the text lexes back as exactly one token of the
  // given kind.
  struct MadeToken {
    syntax::TokenKind kind;
    const char* text;
    bool same;
  };
  // The parser could never yield an identifier spelled "a b" or a leftParen spelled "[", so rows
  // like these can only come from makeToken.
  const MadeToken rows[] = {
      {syntax::TokenKind::identifier, "ab", true},       {syntax::TokenKind::integerLiteral, "12", true},
      {syntax::TokenKind::binaryOperator, "+=", true},   {syntax::TokenKind::identifier, "a b", false},
      {syntax::TokenKind::identifier, "a.b", false},     {syntax::TokenKind::identifier, "a+", false},
      {syntax::TokenKind::integerLiteral, "1.5", false}, {syntax::TokenKind::integerLiteral, "1e5", false},
      {syntax::TokenKind::binaryOperator, "+ -", false}, {syntax::TokenKind::binaryOperator, "+a", false},
      {syntax::TokenKind::leftParen, "[", false},        {syntax::TokenKind::identifier, "(", false},
  };
  for (const MadeToken& row : rows) {
    // An empty source, so every token in this tree comes from makeToken; the endOfFile token ends
    // the list the way it ends a parsed file.
    syntax::Tree tree("");
    syntax::Node* root = tree.makeNode(syntax::NodeKind::CodeBlockItemList,
                                       {tree.makeToken(row.kind, "", row.text, " "),
                                        tree.makeToken(syntax::TokenKind::endOfFile, "", "", "")});
    // The printed text is the token's text plus a space and a line break; for "a b" the lexer
    // reads two identifiers, so a value comes back and same is false.
    std::string printed = std::string(row.text) + " \n";
    // Compares the outcome with same in both directions, so a row fails when a good token is
    // refused as well as when a bad one passes.
    EXPECT_EQ(firstChangedToken(root, printed) == std::nullopt, row.same) << row.text;
  }
}

TEST(LayoutSafetyCheck, RefusesMovedWhitespaceThatSwiftReads) {
  // Swift decides whether an operator is prefix, infix or postfix from the whitespace on its two
  // sides, and whether (, [ or { continues the previous line or starts a new statement from the
  // line break before it. Here the token texts stay the same but their reading changes, so
  // comparing text alone is not enough.
  const CheckCase rows[] = {
      {"a prefix operator spaced off its operand", "x = -y\n", "x = - y\n"},
      {"a postfix operator that turns infix", "x = a++ + b\n", "x = a++ +b\n"},
      {"an inout & spaced off", "swap(&a, &b)\n", "swap(& a, &b)\n"},
      {"a force unwrap spaced off", "x = a!.b\n", "x = a !.b\n"},
      {"a generic clause's < spaced off its name", "let box = Box<Int>(nil)\n", "let box = Box <Int>(nil)\n"},
      {"< of a generic clause the parser read as an operator", "x = A<B<C?>?>(nil)\n",
       "x = A < B<C?>? > (nil)\n"},
      {"a closure statement joined to the call before it", "f { x in y = x }\n{ print(1) }()\n",
       "f { x in y = x } { print(1) }()\n"},
      {"a parenthesized statement joined to the expression before it", "a = b\n(c, d) = e\n",
       "a = b(c, d) = e\n"},
      {"an array statement joined to the expression before it", "a = b\n[1].forEach(f)\n",
       "a = b[1].forEach(f)\n"},
      {"a call whose ( moves to the next line", "x = f(a)\n", "x = f\n(a)\n"},
      {"await glued to its tuple", "x = await (a.value, b.value)\n", "x = await(a.value, b.value)\n"},
      {"a function named await given a space", "x = await(a, b)\n", "x = await (a, b)\n"},
      {"a function named yield given a space", "yield(x)\n", "yield (x)\n"},
  };
  expectRefused(rows);
}

TEST(LayoutSafetyCheck, AcceptsLayoutThatKeepsTheReading) {
  // Each layout here leaves every operator's reading as it was. In "a+b" to "a + b" both sides go
  // from bare to spaced, so + stays infix, and a { that joins its call only changes where a
  // trailing closure stands. try is a keyword, so a space after it changes nothing, while await(
  // and await ( read differently.
  const CheckCase rows[] = {
      {"spaces and line breaks between tokens", "let x=f(a,b)\n", "let x = f(\n  a,\n  b\n)\n"},
      {"a range operator loses its spaces", "r = 0 ..< n\n", "r = 0..<n\n"},
      {"a force unwrap beside a range operator", "r = data[a! ..< b!]\n", "r = data[a!..<b!]\n"},
      {"a binary operator gains spaces", "x = a+b\n", "x = a + b\n"},
      {"a generic clause breaks after < and before >", "x = Box<Int, String?>(c)\n",
       "x = Box<\n  Int, String?\n>(c)\n"},
      {"a trailing closure joins its call", "foo\n{ print(2) }\n", "foo { print(2) }\n"},
      {"a code block brace joins its statement", "if x\n{\n  y()\n}\n", "if x {\n  y()\n}\n"},
      {"a member chain breaks before its dots", "x = a.b().c()\n", "x = a.b()\n  .c()\n"},
      {"await keeps its space", "x = await (a, b)\n", "x = await (a, b)\n"},
      {"a reserved try gains a space", "x = try(f())\n", "x = try (f())\n"},
      {"a comparison glued to its operands gains spaces", "if i<n { }\nx = a<b ? 1 : 2\nx = a<b && c>d\n",
       "if i < n { }\nx = a < b ? 1 : 2\nx = a < b && c > d\n"},
      {"two comparisons in a tuple gain spaces", "x = (a<b, c>d)\nf(a<b, c>1)\n",
       "x = (a < b, c > d)\nf(a < b, c > 1)\n"},
      {"a generic parameter clause joins its subscript", "subscript <T>(a: T) -> T { a }\n",
       "subscript<T>(a: T) -> T { a }\n"},
      {"a parameter clause joins its function name", "func foo\n(a: Int) {}\n", "func foo(a: Int) {}\n"},
      {"the parser's own kinds for names, keywords and punctuation", "func f(_ c:M...)->M{ yield(x) }\n",
       "func f(_ c: M...) -> M { yield(x) }\n"},
      {"a trailing comma added and removed", "f(\n  a,\n  b\n)\nx = [1, 2,]\n",
       "f(\n  a,\n  b,\n)\nx = [1, 2]\n"},
      {"a multi-line string line broken with an escape", "let s = \"\"\"\n  abc def \\(x) g\n  \"\"\"\n",
       "let s = \"\"\"\n  abc \\\n  def \\(x) g\n  \"\"\"\n"},
      {"a comma before a comment", "f(a, /* b */ c)\n", "f(a,/* b */ c)\n"},
      {"an operator named by an import path", "import------\n", "import ------\n"},
      {"a module selector", "let x:Swift::Int=1\n", "let x: Swift::Int = 1\n"},
      {"divisions and a regex literal", "x = a/b / c\ny = f(/a b/)\nz = [/a/, /b/]\n",
       "x = a / b / c\ny = f( /a b/ )\nz = [/a/, /b/]\n"},
      {"numbers, member names and optional chains", "x = a?.b!.c(1, 0x1F, 2.5)[3]\n",
       "x = a?.b!.c(\n  1, 0x1F, 2.5\n)[3]\n"},
  };
  expectAccepted(rows);
}

}  // namespace
}  // namespace tresslo
