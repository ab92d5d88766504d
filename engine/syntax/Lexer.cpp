/*
 * Turns a source buffer into tokens, one per call to lex; each token records its start, the
 * lengths of its leading trivia, text and trailing trivia, and whether it begins a line. The
 * shared state is the position, the previous token's kind, which decides whether a slash opens a
 * regex, and a stack of modes. A quote pushes a string mode, after which lex hands each call to
 * lexInString, which yields segments, delimiters and interpolation openers; an interpolation mode
 * counts parentheses until its own closing one pops it. Problems go to the caller's diagnostics
 * vector, and keywords are found through tables built at compile time from Keywords.def.
 */
#include "syntax/Lexer.h"

#include <bit>
#include <cstring>

#include "syntax/CharacterClasses.h"
#include "syntax/Unicode.h"

namespace tresslo::syntax {

namespace {

// Entry i is keyword i of Keywords.def; keywordKind, lexIdentifier and keywordText turn i into a
// TokenKind by adding firstKeywordIndex, so the keyword kinds must follow kw_associatedtype in
// this same order.
constexpr std::string_view keywordNames[] = {
#define KEYWORD(name, reserved) #name,
#include "syntax/Keywords.def"
};

// Parallel to keywordNames: whether keyword i always lexes as a keyword or only as an identifier
// carrying its keyword kind.
constexpr bool keywordReserved[] = {
#define KEYWORD(name, reserved) reserved,
#include "syntax/Keywords.def"
};

constexpr std::size_t firstKeywordIndex = static_cast<std::size_t>(TokenKind::kw_associatedtype);
// Used to reject longer words before any lookup and, through the static_assert below, to keep
// every keyword length a valid shift into a 32-bit mask.
constexpr std::size_t longestKeyword = [] {
  std::size_t longest = 0;
  for (std::string_view name : keywordNames) longest = std::max(longest, name.size());
  return longest;
}();

// A cheap hash of a word: its length and three of its letters. Identifiers are looked up once each, so the
// hash must cost less than hashing every byte; the table's full comparison settles collisions.
constexpr std::size_t keywordTableSize = 512;
// The word must not be empty: byte(text.size() - 1) reads before the text otherwise, and
// mayBeKeyword checks this first. Worked example for "if": 2*97 + 'i'(105)*31 + 'f'(102)*7 +
// 'f'(102) = 194 + 3255 + 714 + 102 = 4265, and 4265 % 512 = 169.
constexpr std::size_t keywordSlot(std::string_view text) {
  auto byte = [&](std::size_t i) { return static_cast<std::size_t>(static_cast<unsigned char>(text[i])); };
  return (text.size() * 97 + byte(0) * 31 + byte(text.size() / 2) * 7 + byte(text.size() - 1)) %
         keywordTableSize;
}

// Open-addressing table of every keyword, built at compile time.
constexpr auto keywordTable = [] {
  // Each slot holds an index into keywordNames, or -1 when empty.
  std::array<std::int16_t, keywordTableSize> table{};
  for (auto& slot : table) slot = -1;
  for (std::size_t i = 0; i < std::size(keywordNames); ++i) {
    std::size_t slot = keywordSlot(keywordNames[i]);
    while (table[slot] != -1) slot = (slot + 1) % keywordTableSize;
    table[slot] = static_cast<std::int16_t>(i);
  }
  return table;
}();

// For each first byte, the lengths of the keywords that start with it, one bit per length: most names are
// known to be no keyword before they are hashed.
constexpr auto keywordLengthsByInitial = [] {
  static_assert(longestKeyword < 32, "keyword lengths must fit the mask");
  std::array<std::uint32_t, 256> lengths{};
  for (std::string_view name : keywordNames)
    lengths[static_cast<unsigned char>(name[0])] |= std::uint32_t{1} << name.size();
  return lengths;
}();

// Whether a keyword of this length starts with this word's first byte.
bool mayBeKeyword(std::string_view text) {
  // The length test comes before the shift so the shift amount stays below 32, which the mask
  // needs to be defined.
  return !text.empty() && text.size() <= longestKeyword &&
         (keywordLengthsByInitial[static_cast<unsigned char>(text[0])] >> text.size() & 1) != 0;
}

// The index in Keywords.def of a word that passed mayBeKeyword, or -1. Out of line: few names get this far,
// and the identifier scan stays a function that saves few registers.
[[gnu::noinline]] int probeKeywordTable(std::string_view text) {
  // Follows the same slot sequence the table was built with, so reaching an empty slot proves the
  // word is absent.
  for (std::size_t slot = keywordSlot(text); keywordTable[slot] != -1; slot = (slot + 1) % keywordTableSize) {
    std::string_view keyword = keywordNames[keywordTable[slot]];
    if (keyword.size() != text.size()) continue;
    // Keywords are short: comparing in place costs less than calling memcmp.
    std::size_t i = 0;
    while (i < text.size() && keyword[i] == text[i]) ++i;
    // The full comparison is what decides a match; words sharing a hash only cost extra probes.
    if (i == text.size()) return keywordTable[slot];
  }
  return -1;
}

// The index of a keyword in Keywords.def, or -1.
int keywordIndex(std::string_view text) { return mayBeKeyword(text) ? probeKeywordTable(text) : -1; }

// The tokens that are always one byte, by that byte; endOfFile for every other byte. Lexed without a call:
// brackets, commas and colons are many of a file's tokens.
constexpr auto singleByteKinds = [] {
  // Value-initialised entries are the zero kind, which lex treats as "not a single-byte token".
  std::array<TokenKind, 256> kinds{};
  kinds['('] = TokenKind::leftParen;
  kinds[')'] = TokenKind::rightParen;
  kinds['{'] = TokenKind::leftBrace;
  kinds['}'] = TokenKind::rightBrace;
  kinds['['] = TokenKind::leftSquare;
  kinds[']'] = TokenKind::rightSquare;
  kinds[','] = TokenKind::comma;
  kinds[';'] = TokenKind::semicolon;
  kinds[':'] = TokenKind::colon;
  kinds['@'] = TokenKind::atSign;
  kinds['\\'] = TokenKind::backslash;
  return kinds;
}();

// Unsigned wrap-around turns each range test into one comparison.
bool inRange(unsigned value, unsigned first, unsigned count) { return value - first < count; }
bool isIdentifierBody(unsigned char c) { return hasClass(c, identifierHead) || hasClass(c, digit); }
bool isDigit(char c) { return hasClass(static_cast<unsigned char>(c), digit); }

// The end of the run of identifier continuation bytes at `position`. Four bytes per bounds test: names are
// much of a file's text.
[[gnu::always_inline]] inline std::uint32_t skipIdentifierContinuation(std::string_view text,
                                                                       std::uint32_t position) {
  const auto* begin = reinterpret_cast<const unsigned char*>(text.data());
  const auto* end = begin + text.size();
  const auto* at = begin + position;
  for (; end - at >= 4; at += 4) {
    if (!isIdentifierContinuation(at[0])) return static_cast<std::uint32_t>(at - begin);
    if (!isIdentifierContinuation(at[1])) return static_cast<std::uint32_t>(at + 1 - begin);
    if (!isIdentifierContinuation(at[2])) return static_cast<std::uint32_t>(at + 2 - begin);
    if (!isIdentifierContinuation(at[3])) return static_cast<std::uint32_t>(at + 3 - begin);
  }
  while (at < end && isIdentifierContinuation(*at)) ++at;
  return static_cast<std::uint32_t>(at - begin);
}

// OR-ing 0x20 folds 'A'-'F' onto 'a'-'f'; for example 'C' (0x43) becomes 'c', and 'c' - 'a' = 2 <
// 6. Bytes below 'a' wrap to large unsigned values and fail the range test.
bool isHexDigit(char c) { return isDigit(c) || inRange(static_cast<unsigned char>(c) | 0x20u, 'a', 6); }

bool isWhitespaceOrNewline(char c) {
  // A NUL byte counts as whitespace, so it separates operators the way a space does.
  return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v' || c == '\0';
}

}  // namespace

// Contextual keywords also map to their keyword kind here, unlike reservedWordKind.
TokenKind Lexer::keywordKind(std::string_view text) {
  int index = keywordIndex(text);
  return index < 0 ? TokenKind::identifier : static_cast<TokenKind>(firstKeywordIndex + index);
}

TokenKind Lexer::reservedWordKind(std::string_view text) {
  int index = keywordIndex(text);
  return index < 0 || !keywordReserved[index] ? TokenKind::identifier
                                              : static_cast<TokenKind>(firstKeywordIndex + index);
}

// Kinds before kw_associatedtype give an empty view; every kind from there on is treated as a
// keyword in Keywords.def order.
std::string_view Lexer::keywordText(TokenKind kind) {
  auto index = static_cast<std::size_t>(kind);
  return index >= firstKeywordIndex ? keywordNames[index - firstKeywordIndex] : std::string_view();
}

// Keeps a view of the source and a reference to the diagnostics vector; both must outlive the
// lexer.
Lexer::Lexer(std::string_view source, std::vector<Diagnostic>& diagnostics)
    : source_(source), diagnostics_(diagnostics) {}

// After a report at offset N, reports at offsets up to N are dropped: one at 10 sets
// diagnosedUpTo_ to 11, so a second at 10 is dropped and one at 11 is kept, and a later pass over
// the same bytes adds no duplicate.
void Lexer::diagnose(DiagnosticID id, std::uint32_t offset, std::string_view argument) {
  if (anyDiagnosed_ && offset < diagnosedUpTo_) return;
  anyDiagnosed_ = true;
  diagnosedUpTo_ = offset + 1;
  diagnostics_.push_back(Diagnostic::make(id, offset, argument));
}

// depth counts open modes and the top mode is modes[depth - 1]; lexInString checks
// maximumModeDepth before opening an interpolation.
void Lexer::pushMode(const Mode& mode) { state_.modes[state_.depth++] = mode; }

// Only the position and previous kind are reset; the mode stack is left as it is. previousKind
// matters because it decides whether a following slash may open a regex.
void Lexer::resumeAt(std::uint32_t position, TokenKind previousKind) {
  state_.position = position;
  state_.previousKind = previousKind;
}

bool isLeftBound(char previous, char beforePrevious) {
  if (isWhitespaceOrNewline(previous)) return false;
  switch (previous) {
    case '(':
    case '[':
    case '{':
    case ',':
    case ';':
    case ':':
      return false;
    case '/':
      return beforePrevious != '*';
    default:
      return true;
  }
}

// A '.' binds an operator to the right only when the operator is not also bound on its left. A '/'
// that opens a line or block comment counts as whitespace.
bool isRightBound(char next, char afterNext, bool leftBound) {
  if (isWhitespaceOrNewline(next)) return false;
  switch (next) {
    case ')':
    case ']':
    case '}':
    case ',':
    case ';':
    case ':':
      return false;
    case '.':
      return !leftBound;
    case '/':
      return afterNext != '/' && afterNext != '*';
    default:
      return true;
  }
}

// A raw string that opens with three quotes is still a single-line one when a quote and its pounds close it
// on the same line (`#"""#` is the string `"`).
bool Lexer::closesOnOpeningLine(std::uint32_t quote, std::uint32_t pounds) const {
  if (pounds == 0) return false;
  for (std::uint32_t at = quote + 2; at < source_.size() && source_[at] != '\n' && source_[at] != '\r';
       ++at) {
    if (source_[at] != '"') continue;
    std::uint32_t closing = 0;
    while (closing < pounds && at + 1 + closing < source_.size() && source_[at + 1 + closing] == '#')
      ++closing;
    // Only the first `pounds` bytes after a quote are counted, so a quote followed by more pounds
    // than needed also closes.
    if (closing == pounds) return true;
  }
  return false;
}

// The kinds after which a '/' divides rather than opening a regex; lexTokenText asks this through
// previousEndsExpression.
bool endsExpression(TokenKind kind) {
  switch (kind) {
    case TokenKind::identifier:
    case TokenKind::dollarIdentifier:
    case TokenKind::integerLiteral:
    case TokenKind::floatingLiteral:
    case TokenKind::regexLiteral:
    case TokenKind::editorPlaceholder:
    case TokenKind::stringQuote:
    case TokenKind::multilineStringQuote:
    case TokenKind::rawStringPoundDelimiter:
    case TokenKind::rightParen:
    case TokenKind::rightSquare:
    case TokenKind::rightBrace:
    case TokenKind::postfixOperator:
    case TokenKind::exclamationMark:
    case TokenKind::postfixQuestionMark:
    case TokenKind::rightAngle:
    case TokenKind::kw_self:
    case TokenKind::kw_Self:
    case TokenKind::kw_super:
    case TokenKind::kw_true:
    case TokenKind::kw_false:
    case TokenKind::kw_nil:
    case TokenKind::kw_Any:
      return true;
    default:
      return false;
  }
}

bool Lexer::isLeftBound(std::uint32_t position) const {
  // At offset 1 the byte before the previous one is taken to be a space.
  return position > 0 && syntax::isLeftBound(source_[position - 1], position >= 2 ? source_[position - 2] : ' ');
}

bool Lexer::isRightBound(std::uint32_t position, bool leftBound) const {
  // At the end of the source nothing binds, and a missing byte after the next one reads as a
  // space.
  return position < source_.size() &&
         syntax::isRightBound(source_[position], position + 1 < source_.size() ? source_[position + 1] : ' ',
                              leftBound);
}

bool Lexer::previousEndsExpression() const { return endsExpression(state_.previousKind); }

// Finds the first '\n', then looks for '\r' only before it, giving the offset of the first line
// break or the source's end. For "ab\r\n" from 0 the '\n' is at 3 and the '\r' at 2, so the result
// is 2.
std::uint32_t Lexer::lineEnd(std::uint32_t position) const {
  const char* begin = source_.data() + position;
  std::size_t length = source_.size() - position;
  const void* newline = std::memchr(begin, '\n', length);
  if (newline) length = static_cast<const char*>(newline) - begin;
  const void* carriageReturn = std::memchr(begin, '\r', length);
  if (carriageReturn) length = static_cast<const char*>(carriageReturn) - begin;
  return position + static_cast<std::uint32_t>(length);
}

// maybeTrivia is only a quick filter; scanTrivia decides, and it may stop at once on a byte that
// starts a token.
bool Lexer::atTrivia() const {
  return state_.position < source_.size() &&
         hasClass(static_cast<unsigned char>(source_[state_.position]), maybeTrivia);
}

// The result is the offset of the first byte that is not a space, or the source size.
std::uint32_t Lexer::skipSpaces(std::uint32_t position) const {
  const auto size = static_cast<std::uint32_t>(source_.size());
  if constexpr (std::endian::native == std::endian::little) {
    // Eight bytes at a time: indentation is most of the whitespace in a file.
    constexpr std::uint64_t spaces = 0x2020202020202020u;
    while (position + 8 <= size) {
      std::uint64_t word;
      std::memcpy(&word, source_.data() + position, 8);
      // On a little-endian machine the lowest-addressed byte is the least significant one, so
      // trailing zero bits divided by 8 index the first non-space byte. For "   x" followed by
      // four more bytes, the three spaces XOR to zero bytes and 'x' does not, giving countr_zero
      // between 24 and 31 and an index of 3.
      if (std::uint64_t different = word ^ spaces) return position + std::countr_zero(different) / 8;
      position += 8;
    }
  }
  while (position < size && source_[position] == ' ') ++position;
  return position;
}

// Advances state_.position through the reference p until a byte that can start a token. In
// trailing mode it stops before any line break, which then becomes the next token's leading
// trivia; in leading mode it records line breaks in sawNewline_.
void Lexer::scanTrivia(bool trailing) {
  std::uint32_t& p = state_.position;
  const auto size = static_cast<std::uint32_t>(source_.size());
  while (p < size) {
    char c = source_[p];
    if (!hasClass(static_cast<unsigned char>(c), maybeTrivia)) return;
    switch (c) {
      case ' ':
        p = skipSpaces(p + 1);
        continue;
      case '\t':
      case '\f':
      case '\v':
        ++p;
        continue;
      case '\n':
      case '\r':
        if (trailing) return;
        sawNewline_ = true;
        ++p;
        continue;
      case '/':
        if (p + 1 < size && source_[p + 1] == '/') {
          // The comment ends before its line break, which the next iteration handles like any
          // other.
          p = lineEnd(p);
          continue;
        }
        if (p + 1 < size && source_[p + 1] == '*') {
          bool terminated = false;
          std::uint32_t start = p;
          // Advances by the length blockCommentLength reports, whether or not the comment is
          // closed.
          p += static_cast<std::uint32_t>(blockCommentLength(source_, p, &terminated));
          if (!terminated) diagnose(DiagnosticID::unterminatedBlockComment, start);
          // A block comment that contains a line break puts the next token at the start of a line,
          // as a bare line break would.
          if (!trailing && lineEnd(start) < p) sawNewline_ = true;
          continue;
        }
        return;
      // Pounds followed by a quote or slash open a raw string or regex, and one pound before a
      // name, backtick or non-ASCII byte is a token. Any other run of pounds, such as "## x", is
      // reported once and skipped whole as trivia.
      case '#': {
        std::uint32_t end = p;
        while (end < size && source_[end] == '#') ++end;
        if (end < size && (source_[end] == '"' || source_[end] == '/')) return;
        if (end == p + 1 && end < size &&
            (isIdentifierHead(static_cast<unsigned char>(source_[end])) || source_[end] == '`' ||
             static_cast<unsigned char>(source_[end]) >= 0x80)) {
          return;
        }
        diagnose(DiagnosticID::extraneousCharacter, p, "#");
        p = end;
        continue;
      }
      case '\\':
        // A backslash before a non-blank byte is a token. One followed by whitespace or at the end
        // of the source is reported, and its whole run is skipped.
        if (p + 1 < size && !isWhitespaceOrNewline(source_[p + 1])) return;
        diagnose(DiagnosticID::extraneousCharacter, p, "\\");
        while (p < size && source_[p] == '\\') ++p;
        continue;
      default:
        break;
    }
    auto byte = static_cast<unsigned char>(c);
    if (byte < 0x80) {
      // Printable ASCII, and ASCII trivia not handled above such as a lone '/', starts a token.
      if (byte >= 0x20 && byte != 0x7F) return;
      diagnose(DiagnosticID::invalidCharacter, p);
      // A run of control bytes gets one report. The run stops at whitespace, so a NUL ends it and
      // is skipped alone on the next line; without that step a NUL would never be passed.
      while (p < size && (static_cast<unsigned char>(source_[p]) < 0x20 || source_[p] == 0x7F) &&
             !isWhitespaceOrNewline(source_[p]))
        ++p;
      if (p < size && source_[p] == '\0') ++p;
      continue;
    }
    if (std::size_t bom = byteOrderMarkLength(source_, p)) {
      // A byte order mark at offset 0 is skipped silently; anywhere else it is reported and
      // skipped.
      if (p != 0) diagnose(DiagnosticID::invalidCharacter, p);
      p += static_cast<std::uint32_t>(bom);
      continue;
    }
    CodePoint decoded = decodeUtf8(source_, p);
    if (decoded.length != 0) {
      // Characters that can start a name or an operator end the trivia; any other valid character
      // is reported and skipped one at a time.
      if (isIdentifierCharacter(decoded.value, true) || isOperatorCharacter(decoded.value, true)) return;
      diagnose(DiagnosticID::invalidCharacter, p);
      p += decoded.length;
      continue;
    }
    // Invalid UTF-8: keep the whole run of bad bytes as one piece.
    diagnose(DiagnosticID::invalidUtf8, p);
    // The run stops at ASCII, at a decodable character or at a byte order mark, so the outer loop
    // handles those normally.
    while (p < size && static_cast<unsigned char>(source_[p]) >= 0x80 && decodeUtf8(source_, p).length == 0 &&
           byteOrderMarkLength(source_, p) == 0)
      ++p;
  }
}

// Fills token with the next token and moves past its trailing trivia. At the end of the source it
// keeps returning endOfFile tokens, each with no text.
void Lexer::lex(LexedToken& token) {
  token = LexedToken{};
  token.start = state_.position;
  // Inside a string the bytes are string content, not trivia, so lexInString takes over before any
  // trivia scan.
  if (Mode* mode = topMode(); mode && mode->kind == Mode::string) return lexInString(token, *mode);
  // Only offset 0 is checked: a shebang anywhere else is lexed as ordinary pound and operator
  // text.
  if (state_.position == 0 && source_.size() >= 2 && source_.substr(0, 2) == "#!") {
    // A shebang line opens the file.
    std::uint32_t end = lineEnd(0);
    token.kind = TokenKind::shebang;
    token.textLength = end;
    token.atStartOfLine = true;
    state_.position = end;
    // The line break after the shebang is left for the next token's leading trivia.
    scanTrivia(true);
    token.trailingLength = state_.position - end;
    state_.previousKind = token.kind;
    return;
  }
  sawNewline_ = false;
  if (atTrivia()) {
    // Most leading trivia is a line break and the indentation of the next line.
    const std::uint32_t p = state_.position;
    // Only '\n' takes this path. For "\n    x", skipSpaces gives the offset of 'x', which is not
    // trivia, so the position jumps there without a full scan. Every other case, including a lone
    // '\r', goes through scanTrivia.
    std::uint32_t indented = source_[p] == '\n' ? skipSpaces(p + 1) : p;
    if (indented > p && indented < source_.size() &&
        !hasClass(static_cast<unsigned char>(source_[indented]), maybeTrivia)) {
      state_.position = indented;
      sawNewline_ = true;
    } else {
      scanTrivia(false);
    }
  }
  token.leadingLength = state_.position - token.start;
  // The first token of the file counts as starting a line even with no line break before it.
  token.atStartOfLine = token.start == 0 || sawNewline_;
  if (state_.position >= source_.size()) {
    token.kind = TokenKind::endOfFile;
    state_.previousKind = token.kind;
    return;
  }
  // Identifiers and keywords are most tokens; their path is kept apart from the many others.
  auto first = static_cast<unsigned char>(source_[state_.position]);
  // Order matters: names are tried first, then single-byte tokens, then a period before a name;
  // only the rest reach lexTokenText.
  if (isIdentifierHead(first)) {
    lexIdentifier(token);
  } else if (TokenKind kind = singleByteKinds[first]; kind != TokenKind::endOfFile) {
    token.kind = kind;
    token.textLength = 1;
  } else if (first == '.' && state_.position + 1 < source_.size() &&
             isIdentifierHead(static_cast<unsigned char>(source_[state_.position + 1]))) {
    // A member access: a period before a name is never part of an operator.
    token.kind = TokenKind::period;
    token.textLength = 1;
  } else {
    lexTokenText(token);
  }
  state_.position = token.textEnd();
  state_.previousKind = token.kind;
  // These three take no trailing trivia, so any space after them becomes the next token's leading
  // trivia.
  bool noTrailingTrivia = token.kind == TokenKind::pound || token.kind == TokenKind::backslash ||
                          token.kind == TokenKind::atSign;
  // Outside strings no mode is open; most tokens skip this.
  if (state_.depth) {
    Mode& mode = state_.modes[state_.depth - 1];
    // The token opened a string, so the bytes after it are string content and must not be scanned
    // as trivia.
    if (mode.kind == Mode::string) {
      noTrailingTrivia = true;
    } else if (token.kind == TokenKind::rightParen) {
      // A right paren at depth 0 is the interpolation's own closer: popping returns to the string,
      // whose content follows directly. In `"\(f(x))"` the inner pair moves parenDepth from 0 to 1
      // and back, and the last ')' pops.
      if (mode.parenDepth == 0) {
        popMode();
        noTrailingTrivia = true;
      } else {
        --mode.parenDepth;
      }
    } else if (token.kind == TokenKind::leftParen) {
      ++mode.parenDepth;
    }
  }
  // A line break ends trailing trivia, so when the next byte is '\n' or '\r' nothing is scanned
  // and trailingLength stays 0.
  if (!noTrailingTrivia && atTrivia()) {
    const std::uint32_t p = state_.position;
    // Most trailing trivia is one space before the next token, and a line break ends it.
    if (source_[p] == ' ' &&
        (p + 1 == source_.size() || !hasClass(static_cast<unsigned char>(source_[p + 1]), maybeTrivia)))
      state_.position = p + 1;
    else if (source_[p] != '\n' && source_[p] != '\r')
      scanTrivia(true);
    token.trailingLength = state_.position - token.textEnd();
  }
}

// Produces one token of a string, chosen by the string mode's phase: opening quote, pounds or
// paren of an interpolation, closing pounds, or, in the body phase, a closing quote, an
// interpolation's backslash or a segment of content.
void Lexer::lexInString(LexedToken& token, Mode& mode) {
  std::uint32_t& p = state_.position;
  const auto size = static_cast<std::uint32_t>(source_.size());
  // Records the token and moves past it. Trailing trivia is taken only where ordinary code
  // follows, after the string closes or after an interpolation's '(', because elsewhere the next
  // bytes are string content.
  auto finish = [&](TokenKind kind, std::uint32_t length, bool withTrailingTrivia) {
    token.kind = kind;
    token.textLength = length;
    p += length;
    state_.previousKind = kind;
    if (withTrailingTrivia) {
      scanTrivia(true);
      token.trailingLength = p - token.textEnd();
    }
  };
  // Stops counting at mode.pounds, so any extra pounds are not consumed by a delimiter test.
  auto poundsAt = [&](std::uint32_t at) {
    std::uint32_t count = 0;
    while (at + count < size && source_[at + count] == '#' && count < mode.pounds) ++count;
    return count;
  };
  switch (mode.phase) {
    // Reached after lexPound emitted a raw string's pounds. Three quotes open a multiline string
    // unless the string closes on this same line.
    case Mode::openingQuote:
      mode.phase = Mode::body;
      mode.multiline = source_.substr(p, 3) == "\"\"\"" && !closesOnOpeningLine(p, mode.pounds);
      return finish(mode.multiline ? TokenKind::multilineStringQuote : TokenKind::stringQuote,
                    mode.multiline ? 3 : 1, false);
    // For `\#(` in a one-pound string, the backslash, the pound and the '(' are three separate
    // tokens, produced across three calls.
    case Mode::interpolationPounds:
      mode.phase = Mode::interpolationParen;
      return finish(TokenKind::rawStringPoundDelimiter, mode.pounds, false);
    case Mode::interpolationParen: {
      mode.phase = Mode::body;
      // Pushed over the string mode, which stays in its body phase to resume when the
      // interpolation's closing paren pops this mode.
      pushMode(Mode{Mode::interpolation, Mode::body, false, 0, 0});
      return finish(TokenKind::leftParen, 1, true);
    }
    case Mode::closingPounds: {
      std::uint32_t pounds = mode.pounds;
      // The string mode is popped before finish so the trailing trivia after the pounds is scanned
      // as code.
      popMode();
      return finish(TokenKind::rawStringPoundDelimiter, pounds, true);
    }
    case Mode::body:
      break;
  }
  std::uint32_t quoteLength = mode.multiline ? 3 : 1;
  auto atClosingDelimiter = [&](std::uint32_t at) {
    // A closer is one quote, or three in a multiline string, followed by exactly the string's
    // number of pounds. Callers check that `at` is inside the source.
    return source_[at] == '"' && (!mode.multiline || source_.substr(at, 3) == "\"\"\"") &&
           poundsAt(at + quoteLength) == mode.pounds;
  };
  auto atInterpolation = [&](std::uint32_t at) {
    // An interpolation needs a backslash, exactly the string's number of pounds and then '(', so
    // `\(` inside a one-pound raw string is plain content.
    return source_[at] == '\\' && poundsAt(at + 1) == mode.pounds && at + 1 + mode.pounds < size &&
           source_[at + 1 + mode.pounds] == '(';
  };
  if (p < size && atClosingDelimiter(p)) {
    // A raw string closes in two tokens: the quote now, then its pounds through the closingPounds
    // phase.
    if (mode.pounds > 0) {
      mode.phase = Mode::closingPounds;
      return finish(mode.multiline ? TokenKind::multilineStringQuote : TokenKind::stringQuote, quoteLength,
                    false);
    }
    popMode();
    return finish(mode.multiline ? TokenKind::multilineStringQuote : TokenKind::stringQuote, quoteLength,
                  true);
  }
  if (p < size && atInterpolation(p)) {
    // Requires room for the interpolation mode and one more. Past that limit the escape is
    // reported and its bytes are lexed below as content.
    if (state_.depth + 2u <= maximumModeDepth) {
      mode.phase = mode.pounds > 0 ? Mode::interpolationPounds : Mode::interpolationParen;
      return finish(TokenKind::backslash, 1, false);
    }
    diagnose(DiagnosticID::nestingTooDeep, p);
  }
  std::uint32_t end = p;
  // Scans one segment of content; bytes outside stringSpecial need no further test.
  while (end < size) {
    char c = source_[end];
    if (!hasClass(static_cast<unsigned char>(c), stringSpecial)) {
      ++end;
      continue;
    }
    if (c == '\n' || c == '\r') {
      // A single-line segment stops before a line break. A multiline segment takes the break, with
      // "\r\n" as one, and ends there, so each line is its own segment.
      if (!mode.multiline) break;
      end += (c == '\r' && end + 1 < size && source_[end + 1] == '\n') ? 2 : 1;
      break;
    }
    // A closer or interpolation at the segment's start was handled above, so here one only ends
    // the segment when some content comes before it.
    if (end > p &&
        (atClosingDelimiter(end) || (atInterpolation(end) && state_.depth + 2u <= maximumModeDepth)))
      break;
    // An escape skips its backslash, its pounds and the escaped byte, so in `"a\"b"` the escaped
    // quote does not close the string. A following line break is left to be seen by the loop.
    if (c == '\\' && poundsAt(end + 1) == mode.pounds) {
      end += 1 + mode.pounds;
      if (end < size && source_[end] != '\n' && source_[end] != '\r') ++end;
      continue;
    }
    ++end;
  }
  // Reached only at a line break in a single-line string or at the end of the source.
  if (end == p) {
    // End of line or file before the closing quote: leave string mode; the
    // parser supplies the missing quote.
    diagnose(DiagnosticID::unterminatedStringLiteral, p);
    popMode();
    // If the string was nested in an interpolation, the enclosing string then resumes.
    Mode* outer = topMode();
    if (outer && outer->kind == Mode::interpolation) {
      // An unterminated string inside an interpolation also ends the interpolation.
      popMode();
    }
    // The position has not moved, so the same bytes are lexed again in the outer mode.
    return lex(token);
  }
  return finish(TokenKind::stringSegment, end - p, false);
}

// The first byte is already known to be an identifier head, and the ASCII continuation run is
// taken first.
void Lexer::lexIdentifier(LexedToken& token) {
  const std::uint32_t p = token.textStart();
  std::uint32_t end = skipIdentifierContinuation(source_, p + 1);
  // Only a ':' or a non-ASCII byte can extend a name past its ASCII run, so nameEnd is called only
  // then.
  if (end < source_.size() && (source_[end] == ':' || static_cast<unsigned char>(source_[end]) >= 0x80))
    end = nameEnd(end);
  token.textLength = end - p;
  // A lone underscore is the wildcard, never an identifier.
  if (token.textLength == 1 && source_[p] == '_') {
    token.kind = TokenKind::wildcard;
    return;
  }
  std::string_view text(source_.data() + p, token.textLength);
  int index = keywordIndex(text);
  if (index < 0) {
    token.kind = TokenKind::identifier;
  } else if (keywordReserved[index]) {
    token.kind = static_cast<TokenKind>(firstKeywordIndex + index);
  } else {
    token.kind = TokenKind::identifier;
    token.keyword = static_cast<TokenKind>(firstKeywordIndex + index);
  }
}

// Extends a name across module selectors and non-ASCII identifier characters. For `Swift::Int`
// stopped at the first ':', "::I" is taken whole, then "nt" by the ASCII run. A single ':' or any
// character outside an identifier stops it.
std::uint32_t Lexer::nameEnd(std::uint32_t end) const {
  const auto size = static_cast<std::uint32_t>(source_.size());
  while (end < size) {
    auto b = static_cast<unsigned char>(source_[end]);
    if (b == ':' && end + 2 < size && source_[end + 1] == ':' &&
        isIdentifierHead(static_cast<unsigned char>(source_[end + 2]))) {
      // A module selector (`Swift::Int`, `#Testing::sourceLocation`) stays one name with what it qualifies.
      end += 3;
    } else if (b >= 0x80) {
      CodePoint next = decodeUtf8(source_, end);
      if (next.length == 0 || !isIdentifierCharacter(next.value, false)) break;
      end += next.length;
    } else {
      break;
    }
    end = skipIdentifierContinuation(source_, end);
  }
  return end;
}

void Lexer::lexTokenText(LexedToken& token) {
  const std::uint32_t p = token.textStart();
  const auto size = static_cast<std::uint32_t>(source_.size());
  auto punctuation = [&](TokenKind kind, std::uint32_t length = 1) {
    token.kind = kind;
    token.textLength = length;
  };
  auto c = static_cast<unsigned char>(source_[p]);
  // A token starting with a digit is always lexed as a number, even with letters glued on.
  if (isDigit(static_cast<char>(c))) return lexNumber(token);
  switch (c) {
    case '#':
      return lexPound(token);
    case '"': {
      bool multiline = source_.substr(p, 3) == "\"\"\"";
      // Pushes the string mode already in its body phase, since this call emits the quote itself.
      // lex then sees the string mode on top and takes no trailing trivia.
      pushMode(Mode{Mode::string, Mode::body, multiline, 0, 0});
      return punctuation(multiline ? TokenKind::multilineStringQuote : TokenKind::stringQuote, multiline ? 3 : 1);
    }
    case '`': {
      // An escaped name runs to the next backtick on the same line, and its text includes both
      // backticks.
      std::uint32_t end = p + 1;
      while (end < size && source_[end] != '`' && source_[end] != '\n' && source_[end] != '\r') ++end;
      if (end < size && source_[end] == '`' && end > p + 1)
        return punctuation(TokenKind::identifier, end + 1 - p);
      // An empty pair "``", or a backtick with no closer on its line, is reported and lexed as a
      // one-byte identifier.
      diagnose(DiagnosticID::unterminatedBacktick, p);
      return punctuation(TokenKind::identifier, 1);
    }
    case '$': {
      std::uint32_t end = skipIdentifierContinuation(source_, p + 1);
      // `$0` and `$name` are dollar identifiers; a lone '$' is a one-byte identifier.
      return punctuation(end > p + 1 ? TokenKind::dollarIdentifier : TokenKind::identifier, end - p);
    }
    case '.': {
      bool dotOperator = p + 1 < size && source_[p + 1] == '.';
      // A period that is not left-bound and is followed by one of =<>&|^! starts a dot operator
      // such as `.==`. `.!` counts only before '=' or at the end of the source, so `.!=` is an
      // operator and `.!x` is a period.
      if (!dotOperator && !isLeftBound(p) && p + 1 < size) {
        char n = source_[p + 1];
        dotOperator = n == '=' || n == '<' || n == '>' || n == '&' || n == '|' || n == '^' || n == '!';
        dotOperator = dotOperator && !(n == '!' && p + 2 < size && source_[p + 2] != '=');
      }
      if (!dotOperator) return punctuation(TokenKind::period);
      return lexOperator(token);
    }
    case '<':
      if (p + 1 < size && source_[p + 1] == '#') {
        std::uint32_t end = p + 2;
        // The placeholder must close with "#>" before the next '\n'; otherwise the '<' is lexed as
        // an operator.
        while (end + 1 < size && source_[end] != '\n' && !(source_[end] == '#' && source_[end + 1] == '>'))
          ++end;
        if (end + 1 < size && source_[end] == '#') {
          // A placeholder is always reported, and its token still covers the text from "<#"
          // through "#>".
          diagnose(DiagnosticID::editorPlaceholder, p);
          return punctuation(TokenKind::editorPlaceholder, end + 2 - p);
        }
      }
      return lexOperator(token);
    case '/':
      // After `operator` and `func` a slash starts an operator's name (`infix operator /^/`).
      if (!isLeftBound(p) && !previousEndsExpression() && state_.previousKind != TokenKind::kw_operator &&
          state_.previousKind != TokenKind::kw_func && lexRegex(token, 0))
        return;
      return lexOperator(token);
    default:
      break;
  }
  // Reached for ASCII operator bytes and for valid non-ASCII characters; scanTrivia has already
  // skipped other bytes.
  if (isAsciiOperatorChar(static_cast<char>(c))) return lexOperator(token);
  CodePoint decoded = decodeUtf8(source_, p);
  if (isOperatorCharacter(decoded.value, true)) return lexOperator(token);
  // Any other valid character starts an identifier; the trivia scan already
  // set aside bytes that cannot start a token.
  std::uint32_t end = p + decoded.length;
  while (end < size) {
    auto b = static_cast<unsigned char>(source_[end]);
    if (isIdentifierContinuation(b)) {
      ++end;
      continue;
    }
    if (b < 0x80) break;
    CodePoint next = decodeUtf8(source_, end);
    if (next.length == 0 || !isIdentifierCharacter(next.value, false)) break;
    end += next.length;
  }
  punctuation(TokenKind::identifier, end - p);
}

// Lexes a run of pounds as a raw string opener, a raw regex, a directive or a single pound.
void Lexer::lexPound(LexedToken& token) {
  const std::uint32_t p = token.textStart();
  const auto size = static_cast<std::uint32_t>(source_.size());
  std::uint32_t end = p;
  while (end < size && source_[end] == '#') ++end;
  std::uint32_t pounds = end - p;
  if (end < size && source_[end] == '"') {
    // Only the pounds are emitted now; the string mode starts in openingQuote phase so the next
    // call emits the quote.
    pushMode(Mode{Mode::string, Mode::openingQuote, false, pounds, 0});
    token.kind = TokenKind::rawStringPoundDelimiter;
    token.textLength = pounds;
    return;
  }
  // When no regex is found, lexing continues as a directive or a pound.
  if (end < size && source_[end] == '/' && lexRegex(token, pounds)) return;
  // The name runs over identifier bytes and is compared whole, so `#iff` matches no directive.
  std::uint32_t nameEnd = p + 1;
  while (nameEnd < size && isIdentifierBody(static_cast<unsigned char>(source_[nameEnd]))) ++nameEnd;
  std::string_view name = source_.substr(p, nameEnd - p);
  static constexpr std::pair<std::string_view, TokenKind> directives[] = {
      {"#if", TokenKind::poundIf},
      {"#elseif", TokenKind::poundElseif},
      {"#else", TokenKind::poundElse},
      {"#endif", TokenKind::poundEndif},
      {"#sourceLocation", TokenKind::poundSourceLocation},
      {"#available", TokenKind::poundAvailable},
      {"#unavailable", TokenKind::poundUnavailable},
  };
  for (auto [spelling, kind] : directives) {
    if (name == spelling) {
      token.kind = kind;
      token.textLength = static_cast<std::uint32_t>(name.size());
      return;
    }
  }
  // Any other name gives a one-byte pound token, and the name after it is lexed on the next call.
  token.kind = TokenKind::pound;
  token.textLength = 1;
}

// Returns false when the text is not a regex, in which case the caller lexes an operator. With
// pounds, a regex runs from the pounds through a '/' and the same number of pounds; for `#/a/#`
// the closing '/' is at start + 3, giving a length of 3 + 1 + 1 = 5.
bool Lexer::lexRegex(LexedToken& token, std::uint32_t pounds) {
  const std::uint32_t start = token.textStart();
  const auto size = static_cast<std::uint32_t>(source_.size());
  std::uint32_t p = start + pounds + 1;
  // Only a pound-delimited regex whose opening slash is followed directly by a line break may span
  // lines.
  bool multiline = pounds > 0 && p < size && (source_[p] == '\n' || source_[p] == '\r');
  // A bare slash followed by blank space, the end of the source, or a '/' or '*' that starts a
  // comment never opens a regex.
  if (pounds == 0 && (p >= size || source_[p] == ' ' || source_[p] == '\t' || source_[p] == '\n' ||
                      source_[p] == '\r' || source_[p] == '/' || source_[p] == '*')) {
    return false;
  }
  std::uint32_t classDepth = 0;
  while (p < size) {
    char c = source_[p];
    if ((c == '\n' || c == '\r') && !multiline) break;
    if (c == '\\') {
      // Skips the escaped byte, so an escaped slash does not close the regex. At the end of the
      // source this can step past size, which the later std::min allows for.
      p += 2;
      continue;
    }
    // A '/' inside a bracketed class does not close the regex; a ']' with no open class is
    // ignored.
    if (c == '[') ++classDepth;
    if (c == ']' && classDepth) --classDepth;
    if (c == '/' && classDepth == 0) {
      std::uint32_t closing = 0;
      while (closing < pounds && p + 1 + closing < size && source_[p + 1 + closing] == '#') ++closing;
      if (closing == pounds) {
        // A bare regex whose closing slash follows a space or tab is rejected, and the slash is
        // lexed as an operator.
        if (pounds == 0 && (source_[p - 1] == ' ' || source_[p - 1] == '\t')) return false;
        token.kind = TokenKind::regexLiteral;
        token.textLength = p + 1 + pounds - start;
        return true;
      }
    }
    ++p;
  }
  // An unclosed pound regex is still one regex token, running to the line break or the end of the
  // source. An unclosed bare one is not a regex.
  if (pounds > 0) {
    diagnose(DiagnosticID::unterminatedRegexLiteral, start);
    token.kind = TokenKind::regexLiteral;
    token.textLength = std::min(p, size) - start;
    return true;
  }
  return false;
}

// Lexes a number, treating underscores as digits and keeping any letters glued to it in the token.
// The number is reported when it has no digits after a radix prefix or has glued letters.
void Lexer::lexNumber(LexedToken& token) {
  const std::uint32_t p = token.textStart();
  const auto size = static_cast<std::uint32_t>(source_.size());
  std::uint32_t end = p;
  bool floating = false;
  bool valid = true;
  auto digitsWhile = [&](auto predicate) {
    while (end < size && (predicate(source_[end]) || source_[end] == '_')) ++end;
  };
  // A leading 0 followed by x, o or b selects a prefix; for any other second byte, or a lone digit
  // at the end, this is a decimal number.
  char radix = end + 1 < size && source_[p] == '0' ? source_[p + 1] : '\0';
  if (radix == 'x' || radix == 'o' || radix == 'b') {
    end += 2;
    std::uint32_t digitsStart = end;
    if (radix == 'x') {
      digitsWhile(isHexDigit);
      // A hex fraction needs a hex digit after the '.', and a 'p' exponent makes the number
      // floating whether or not digits follow.
      if (end + 1 < size && source_[end] == '.' && isHexDigit(source_[end + 1])) {
        ++end;
        digitsWhile(isHexDigit);
        floating = true;
      }
      if (end < size && (source_[end] | 0x20) == 'p') {
        ++end;
        if (end < size && (source_[end] == '+' || source_[end] == '-')) ++end;
        digitsWhile(isDigit);
        floating = true;
      }
    } else {
      digitsWhile([radix](char c) { return radix == 'o' ? c >= '0' && c <= '7' : c == '0' || c == '1'; });
    }
    valid = end > digitsStart;
  } else {
    digitsWhile(isDigit);
    // A '.' is a fraction only before a digit, so `1.foo` stays a member access and `1..2` a
    // range.
    if (end + 1 < size && source_[end] == '.' && isDigit(source_[end + 1])) {
      ++end;
      digitsWhile(isDigit);
      floating = true;
    }
    // 'e' is an exponent only with a digit after its optional sign. In "1e" the 'e' is instead
    // taken below as a glued letter, making the number invalid.
    if (end < size && (source_[end] | 0x20) == 'e') {
      std::uint32_t exponent = end + 1;
      if (exponent < size && (source_[exponent] == '+' || source_[exponent] == '-')) ++exponent;
      if (exponent < size && isDigit(source_[exponent])) {
        end = exponent;
        digitsWhile(isDigit);
        floating = true;
      }
    }
  }
  // Letters glued to a number make it invalid; keep them in the token.
  while (end < size && isIdentifierBody(static_cast<unsigned char>(source_[end]))) {
    ++end;
    valid = false;
  }
  token.kind = floating ? TokenKind::floatingLiteral : TokenKind::integerLiteral;
  token.textLength = end - p;
  if (!valid) diagnose(DiagnosticID::invalidNumericLiteral, p, source_.substr(p, end - p));
}

// Lexes an operator and classifies it by what binds on each side.
void Lexer::lexOperator(LexedToken& token) {
  const std::uint32_t p = token.textStart();
  const auto size = static_cast<std::uint32_t>(source_.size());
  bool leftBound = isLeftBound(p);
  char first = source_[p];
  // A left-bound '?' is a postfix question mark, and a left-bound '!' not followed by '=' an
  // exclamation mark; each is one byte.
  if (leftBound && first == '?') {
    token.kind = TokenKind::postfixQuestionMark;
    token.textLength = 1;
    return;
  }
  if (leftBound && first == '!' && !(p + 1 < size && source_[p + 1] == '=')) {
    token.kind = TokenKind::exclamationMark;
    token.textLength = 1;
    return;
  }
  bool dotted = first == '.';
  std::uint32_t end = p;
  while (end < size) {
    char c = source_[end];
    // Dots continue an operator only if it began with one, so `+.` stops before the '.'.
    if (c == '.' && dotted) {
      ++end;
      continue;
    }
    if (isAsciiOperatorChar(c)) {
      // Stops before a '/' that opens a line or block comment after other operator bytes, so a
      // comment is never taken into the operator.
      if (c == '/' && end > p && end + 1 < size && (source_[end + 1] == '/' || source_[end + 1] == '*'))
        break;
      // Stops a leading '/' from taking a following '*'.
      if (c == '*' && end > p && source_[end - 1] == '/') break;
      ++end;
      continue;
    }
    if (static_cast<unsigned char>(c) < 0x80) break;
    CodePoint next = decodeUtf8(source_, end);
    // The first character is checked as an operator head and later ones as continuation
    // characters.
    if (next.length == 0 || !isOperatorCharacter(next.value, end == p)) break;
    end += next.length;
  }
  // At least one byte is always taken, so lexing always moves forward.
  if (end == p) end = p + 1;
  token.textLength = end - p;
  std::string_view text = source_.substr(p, token.textLength);
  bool rightBound = isRightBound(end, leftBound);
  if (text == "=") {
    token.kind = TokenKind::equal;
  } else if (text == "->") {
    token.kind = TokenKind::arrow;
  } else if (text == "?") {
    token.kind = TokenKind::infixQuestionMark;
  } else if (text == "&" && !leftBound && rightBound) {
    token.kind = TokenKind::prefixAmpersand;
  } else if (leftBound == rightBound) {
    token.kind = TokenKind::binaryOperator;
  } else {
    token.kind = leftBound ? TokenKind::postfixOperator : TokenKind::prefixOperator;
  }
}

}  // namespace tresslo::syntax
