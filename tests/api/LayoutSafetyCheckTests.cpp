#include <gtest/gtest.h>

#include <span>

#include "api/LayoutSafetyCheck.h"
#include "syntax/Parse.h"

namespace tresslo {
namespace {

// A source and a printed text for it, as a correct or a faulty token-stream handler would print it.
struct CheckCase {
  const char* name;
  const char* source;
  const char* printed;
};

std::optional<std::size_t> check(const CheckCase& row) {
  syntax::Tree tree = syntax::parse(row.source);
  return firstChangedToken(tree.root(), row.printed);
}

void expectAccepted(std::span<const CheckCase> rows) {
  for (const CheckCase& row : rows) EXPECT_EQ(check(row), std::nullopt) << row.name;
}

void expectRefused(std::span<const CheckCase> rows) {
  for (const CheckCase& row : rows) EXPECT_NE(check(row), std::nullopt) << row.name;
}

TEST(LayoutSafetyCheck, RefusesChangedTokens) {
  const CheckCase rows[] = {
      {"a token dropped", "f(a, b)\n", "f(a b)\n"},
      {"a token renamed", "let x = 1\n", "let y = 1\n"},
      {"two tokens glued into one", "a = b + +c\n", "a = b ++c\n"},
  };
  expectRefused(rows);
}

TEST(LayoutSafetyCheck, RefusesMovedWhitespaceThatSwiftReads) {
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
  };
  expectAccepted(rows);
}

}  // namespace
}  // namespace tresslo
