#pragma once

#include <array>
#include <cstdint>

namespace tresslo::syntax {

// What each byte can be in Swift source, so that hot loops test one table entry instead of several ranges.
// The lexer reads code by these classes; checks that place known tokens in a text without lexing it use the
// same ones.
enum CharClass : std::uint8_t {
  identifierHead = 1,          // a-z, A-Z, _
  identifierContinuation = 2,  // a head, a digit or `$` (`_$id`, `$x$`)
  digit = 4,
  // Whitespace, control characters, non-ASCII bytes and `/`, `#`, `\`: trivia may start here. Every other
  // byte starts a token.
  maybeTrivia = 8,
  // A quote, a backslash or a line break: inside a string literal every other byte is plain text.
  stringSpecial = 16,
};

inline constexpr auto charClasses = [] {
  std::array<std::uint8_t, 256> classes{};
  for (unsigned c = 0; c < 256; ++c) {
    bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_';
    bool isDigit = c >= '0' && c <= '9';
    bool trivia = c <= ' ' || c >= 0x7F || c == '/' || c == '#' || c == '\\';
    bool stringText = c != '"' && c != '\\' && c != '\n' && c != '\r';
    classes[c] = static_cast<std::uint8_t>(
        (letter ? identifierHead : 0) | (letter || isDigit || c == '$' ? identifierContinuation : 0) |
        (isDigit ? digit : 0) | (trivia ? maybeTrivia : 0) | (stringText ? 0 : stringSpecial));
  }
  return classes;
}();

inline bool hasClass(unsigned char c, CharClass charClass) { return (charClasses[c] & charClass) != 0; }
inline bool isIdentifierHead(unsigned char c) { return hasClass(c, identifierHead); }
inline bool isIdentifierContinuation(unsigned char c) { return hasClass(c, identifierContinuation); }

inline bool isAsciiOperatorChar(char c) {
  switch (c) {
    case '/':
    case '=':
    case '-':
    case '+':
    case '!':
    case '*':
    case '%':
    case '<':
    case '>':
    case '&':
    case '|':
    case '^':
    case '~':
    case '?':
      return true;
    default:
      return false;
  }
}

}  // namespace tresslo::syntax
