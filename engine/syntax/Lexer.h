#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "syntax/Diagnostic.h"
#include "syntax/Node.h"

namespace tresslo::syntax {

// How Swift reads whitespace around an operator: bound on the left when `previous` (the character before it,
// `beforePrevious` the one before that) is not whitespace, an opening bracket or a separator; bound on the right
// likewise for `next` and `afterNext`. Bound on both sides or neither makes it infix, on one side only prefix or
// postfix. A space stands for the start or end of the text.
bool isLeftBound(char previous, char beforePrevious);
bool isRightBound(char next, char afterNext, bool leftBound);
// Whether a token of this kind can end an expression, so that what follows may continue it.
bool endsExpression(TokenKind kind);

// One token as the lexer sees it, before the parser turns it into a node.
struct LexedToken {
  TokenKind kind = TokenKind::endOfFile;
  // For an identifier that spells a contextual keyword (`get`, `async`), that keyword's kind; otherwise
  // identifier. The parser asks for contextual keywords often, and the lexer has looked the word up anyway.
  TokenKind keyword = TokenKind::identifier;
  std::uint32_t start = 0;  // start of the leading trivia
  std::uint32_t textLength = 0;
  // The trivia lengths side by side, as a syntax token keeps them: a token is made with fewer moves.
  std::uint32_t leadingLength = 0;
  std::uint32_t trailingLength = 0;
  bool atStartOfLine = false;  // a line break precedes the token (or it opens the file)

  std::uint32_t textStart() const { return start + leadingLength; }
  std::uint32_t textEnd() const { return textStart() + textLength; }
  std::uint32_t end() const { return textEnd() + trailingLength; }
};

// Splits Swift source into tokens with their trivia, one token at a time. The
// parser drives it and may save and restore its state to look ahead. String
// literals are lexed into quotes, segments and interpolations, which needs a
// small stack of lexing modes; it is bounded, and deeper nesting is kept as
// plain string text with a diagnostic.
class Lexer {
 public:
  static constexpr std::size_t maximumModeDepth = 24;

  struct Mode {
    enum Kind : std::uint8_t { string, interpolation } kind;
    enum Phase : std::uint8_t {
      openingQuote,
      body,
      interpolationPounds,
      interpolationParen,
      closingPounds
    } phase;
    bool multiline;
    std::uint32_t pounds;      // raw string delimiter length
    std::uint32_t parenDepth;  // open parentheses inside an interpolation
  };

  struct State {
    std::uint32_t position = 0;
    TokenKind previousKind = TokenKind::endOfFile;
    std::uint8_t depth = 0;
    std::array<Mode, maximumModeDepth> modes;  // only the first `depth` hold anything

    State() = default;
    // Lookahead saves and restores the state around many tokens; copy only the modes in use.
    State(const State& other) { *this = other; }
    State& operator=(const State& other) {
      position = other.position;
      previousKind = other.previousKind;
      depth = other.depth;
      std::copy_n(other.modes.begin(), depth, modes.begin());
      return *this;
    }
  };

  Lexer(std::string_view source, std::vector<Diagnostic>& diagnostics);

  // Lexes the next token into `token`: the parser's lookahead token is written in place.
  void lex(LexedToken& token);
  LexedToken next() {
    LexedToken token;
    lex(token);
    return token;
  }
  const State& state() const { return state_; }
  void restore(const State& state) { state_ = state; }
  // Continues lexing at `position` inside the current token, as after a token
  // of `previousKind`; used to split `>>` when closing generic arguments.
  void resumeAt(std::uint32_t position, TokenKind previousKind);

  // The keyword kind of a reserved word, or identifier.
  static TokenKind reservedWordKind(std::string_view text);
  // The keyword kind of any keyword, reserved or contextual, or identifier.
  static TokenKind keywordKind(std::string_view text);
  static std::string_view keywordText(TokenKind kind);

 private:
  void lexInString(LexedToken& token, Mode& mode);
  void lexIdentifier(LexedToken& token);
  // The end of a name whose run of ASCII letters and digits stops at `end`, before a `:` that may open a
  // module selector or a byte of a non-ASCII character. Out of line: most names end at plain ASCII.
  [[gnu::noinline]] std::uint32_t nameEnd(std::uint32_t end) const;
  // Every token that is neither a name nor one of the single-byte punctuation tokens.
  void lexTokenText(LexedToken& token);
  void lexOperator(LexedToken& token);
  void lexNumber(LexedToken& token);
  bool lexRegex(LexedToken& token, std::uint32_t pounds);
  void lexPound(LexedToken& token);
  void scanTrivia(bool trailing);
  // Whether trivia may start at the current position (a quick test before the full scan).
  bool atTrivia() const;
  // The end of the run of spaces at `position`.
  std::uint32_t skipSpaces(std::uint32_t position) const;
  // Offset of the first line break at or after `position` (or the end).
  std::uint32_t lineEnd(std::uint32_t position) const;
  bool isLeftBound(std::uint32_t position) const;
  bool isRightBound(std::uint32_t position, bool leftBound) const;
  bool previousEndsExpression() const;
  bool closesOnOpeningLine(std::uint32_t quote, std::uint32_t pounds) const;
  void pushMode(const Mode& mode);
  void popMode() { --state_.depth; }
  Mode* topMode() { return state_.depth ? &state_.modes[state_.depth - 1] : nullptr; }
  void diagnose(DiagnosticID id, std::uint32_t offset, std::string_view argument = {});

  std::string_view source_;
  std::vector<Diagnostic>& diagnostics_;
  State state_;
  // Lookahead lexes text more than once; report each problem only the first time.
  std::uint32_t diagnosedUpTo_ = 0;
  bool anyDiagnosed_ = false;
  bool sawNewline_ = false;  // set by scanTrivia when leading trivia crosses a line
};

}  // namespace tresslo::syntax
