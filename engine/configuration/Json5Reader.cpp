/*
 * Parses JSON5 text into an `nlohmann::json` value with a recursive-descent parser over UTF-8
 * bytes. The whole text is checked as UTF-8 before parsing, so every later decode succeeds and
 * `kInvalid` only marks the end of the text. Each step advances a single byte offset, `pos_`, and
 * every error throws `ConfigurationReadError` with the line and column of an offset. Callers may
 * also ask for the byte offset of each dotted key path, as `parseJson5` does. They may instead ask
 * for member spans of the top-level object and the objects nested in its members, as
 * `ConfigurationDocument::parse` does.
 */
#include "configuration/Json5Reader.h"

#include <unicode/uchar.h>

#include <charconv>
#include <utility>
#include <limits>
#include <cstdio>
#include <cstdlib>
#include <locale.h>

#include "tresslo/ConfigurationDocument.h"
#include "tresslo/ConfigurationReadError.h"

namespace tresslo {

namespace {

// Sentinel that `peek` and `next` return at the end of the text; it lies above every code point,
// so it never equals a real character.
constexpr char32_t kInvalid = 0xFFFFFFFF;

// Length of the valid UTF-8 sequence at `text[pos]`, or 0 when it is not one.
std::size_t utf8SequenceLength(std::string_view text, std::size_t pos, char32_t& codePoint) {
  auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  unsigned char lead = byte(pos);
  if (lead < 0x80) {
    codePoint = lead;
    return 1;
  }
  std::size_t length;
  char32_t minimum;
  if ((lead & 0xE0) == 0xC0) {
    length = 2, codePoint = lead & 0x1F, minimum = 0x80;
  } else if ((lead & 0xF0) == 0xE0) {
    length = 3, codePoint = lead & 0x0F, minimum = 0x800;
  } else if ((lead & 0xF8) == 0xF0) {
    length = 4, codePoint = lead & 0x07, minimum = 0x10000;
  } else {
    return 0;
  }
  // A sequence cut off by the end of the text counts as invalid, so the loop never reads past the
  // end.
  if (pos + length > text.size()) return 0;
  for (std::size_t i = 1; i < length; ++i) {
    if ((byte(pos + i) & 0xC0) != 0x80) return 0;
    codePoint = (codePoint << 6) | (byte(pos + i) & 0x3F);
  }
  // Rejects overlong forms, values past U+10FFFF and UTF-16 surrogates; for example `C0 80`
  // decodes to 0, below the two-byte minimum 0x80, so it yields 0.
  if (codePoint < minimum || codePoint > 0x10FFFF || (codePoint >= 0xD800 && codePoint <= 0xDFFF)) return 0;
  return length;
}

// Writes one to four UTF-8 bytes; the four-byte branch covers code points up to U+10FFFF.
void appendUtf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

bool isLineTerminator(char32_t c) { return c == '\n' || c == '\r' || c == 0x2028 || c == 0x2029; }

bool isJson5Whitespace(char32_t c) {
  switch (c) {
    case ' ': case '\t': case '\n': case '\r': case '\v': case '\f': case 0xA0: case 0xFEFF: case 0x2028:
    case 0x2029:
      return true;
    default:
      // Beyond the listed characters, any non-ASCII code point in the Unicode space-separator
      // category counts, looked up through ICU.
      return c > 0x7F && u_charType(static_cast<UChar32>(c)) == U_SPACE_SEPARATOR;
  }
}

// ASCII is checked directly; other code points use the Unicode ID_Start property.
bool isIdentifierStart(char32_t c) {
  if (c < 0x80) return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '$' || c == '_';
  return u_hasBinaryProperty(static_cast<UChar32>(c), UCHAR_ID_START);
}

bool isIdentifierPart(char32_t c) {
  if (c < 0x80) return isIdentifierStart(c) || (c >= '0' && c <= '9');
  // Zero-width non-joiner and joiner are allowed after the first character, in addition to
  // ID_Continue.
  return c == 0x200C || c == 0x200D || u_hasBinaryProperty(static_cast<UChar32>(c), UCHAR_ID_CONTINUE);
}

// Returns -1 for anything that is not a hexadecimal digit, which callers use as the stop or
// failure signal.
int hexValue(char32_t c) {
  if (c >= '0' && c <= '9') return static_cast<int>(c - '0');
  if (c >= 'a' && c <= 'f') return static_cast<int>(c - 'a' + 10);
  if (c >= 'A' && c <= 'F') return static_cast<int>(c - 'A' + 10);
  return -1;
}

// Locale-independent decimal conversion (the app may run under a locale with a decimal comma).
double parseDecimal(const std::string& literal) {
  // Created once on first use and kept for the process; `strtod_l` then treats '.' as the decimal
  // point whatever the current locale.
  static const locale_t cLocale = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
  return strtod_l(literal.c_str(), nullptr, cLocale);
}

// Holds a view of the text, so the text must outlive the parser; `pos_` is never reset, so an
// instance reads one document.
class Json5Parser {
 public:
  Json5Parser(std::string_view text, std::map<std::string, std::size_t>* keyOffsets)
      : text_(text), keyOffsets_(keyOffsets) {}

  // `span`, when given, receives the place of the top-level value and of every object member in it.
  nlohmann::json parseDocument(ConfigurationMemberSpan* span = nullptr) {
    validateUtf8();
    skipWhitespaceAndComments();
    if (span) span->valueBegin = pos_;
    nlohmann::json value = parseValue(0, span);
    if (span) span->valueEnd = pos_;
    skipWhitespaceAndComments();
    // Anything but whitespace or comments after the top-level value, such as a second value, fails
    // here.
    if (pos_ < text_.size()) fail("expected the end of the text but found " + describeNext());
    return value;
  }

 private:
  [[noreturn]] void fail(const std::string& what) const { failAt(pos_, what); }

  // Syntax errors carry an empty key path; the position comes from the byte offset.
  [[noreturn]] void failAt(std::size_t offset, const std::string& what) const {
    auto [line, column] = lineAndColumn(text_, offset);
    throw ConfigurationReadError({}, what, line, column);
  }

  void validateUtf8() const {
    char32_t ignored;
    for (std::size_t i = 0; i < text_.size();) {
      std::size_t length = utf8SequenceLength(text_, i, ignored);
      if (length == 0) failAt(i, "the text is not valid UTF-8");
      i += length;
    }
  }

  // Decodes the character at `pos_` without moving; `length`, when given, receives its byte count.
  char32_t peek(std::size_t* length = nullptr) const {
    if (pos_ >= text_.size()) return kInvalid;
    char32_t c = kInvalid;
    std::size_t n = utf8SequenceLength(text_, pos_, c);
    if (length) *length = n;
    return c;
  }

  char32_t next() {
    std::size_t length;
    char32_t c = peek(&length);
    if (c != kInvalid) pos_ += length;
    return c;
  }

  // Compares raw bytes as a prefix, so it suits only ASCII literals.
  bool consume(std::string_view literal) {
    if (text_.substr(pos_, literal.size()) != literal) return false;
    pos_ += literal.size();
    return true;
  }

  // Control characters are shown as U+XXXX so error messages stay printable; any other character
  // is shown in single quotes.
  std::string describeNext() const {
    char32_t c = peek();
    if (c == kInvalid) return "the end of the text";
    if (c < 0x20 || c == 0x7F) {
      char buffer[16];
      std::snprintf(buffer, sizeof buffer, "U+%04X", static_cast<unsigned>(c));
      return buffer;
    }
    std::string shown = "'";
    appendUtf8(shown, c);
    return shown + "'";
  }

  void skipWhitespaceAndComments() {
    while (pos_ < text_.size()) {
      std::size_t length;
      char32_t c = peek(&length);
      // A line comment stops before its terminator, which the next pass consumes as whitespace.
      if (isJson5Whitespace(c)) {
        pos_ += length;
      } else if (text_.substr(pos_, 2) == "//") {
        while (pos_ < text_.size() && !isLineTerminator(peek())) next();
      } else if (text_.substr(pos_, 2) == "/*") {
        std::size_t start = pos_;
        std::size_t end = text_.find("*/", pos_ + 2);
        if (end == std::string_view::npos) failAt(start, "the block comment is not closed");
        pos_ = end + 2;
      } else {
        return;
      }
    }
  }

  nlohmann::json parseValue(int depth, ConfigurationMemberSpan* span = nullptr) {
    // The top-level value is depth 0 and each object or array adds one, so the limit bounds the
    // recursion.
    if (depth > maximumJson5Depth)
      fail("the text nests deeper than " + std::to_string(maximumJson5Depth) + " levels");
    char32_t c = peek();
    switch (c) {
      case '{': return parseObject(depth, span);
      case '[': return parseArray(depth);
      case '"': case '\'': return parseString();
      default: break;
    }
    // Keywords are prefix matches, so `trueish` returns true here and the caller then fails on the
    // leftover letters.
    if (consume("true")) return true;
    if (consume("false")) return false;
    if (consume("null")) return nullptr;
    if (c == '+' || c == '-' || c == '.' || c == 'I' || c == 'N' || (c >= '0' && c <= '9')) return parseNumber();
    fail("expected a value but found " + describeNext());
  }

  // When `span` is given, each member's key start, value bounds and following comma go into
  // `span->members` in text order, and `objectEnd` receives the offset of the closing brace.
  nlohmann::json parseObject(int depth, ConfigurationMemberSpan* span) {
    next();  // {
    nlohmann::json object = nlohmann::json::object();
    while (true) {
      skipWhitespaceAndComments();
      if (peek() == '}') {
        if (span) span->objectEnd = pos_;
        next();
        return object;
      }
      ConfigurationMemberSpan member;
      member.begin = pos_;
      std::string key = peek() == '"' || peek() == '\'' ? parseString() : parseIdentifierName();
      skipWhitespaceAndComments();
      if (peek() != ':') fail("expected ':' after the key \"" + key + "\" but found " + describeNext());
      next();
      skipWhitespaceAndComments();
      // `path_` grows by the key only while offsets are collected and is cut back after the value,
      // so siblings share their parent's prefix; in `{rules: {OrderedImports: 1}}` the inner key
      // is recorded as `rules.OrderedImports` at the offset of its name.
      const std::size_t pathLength = path_.size();
      if (keyOffsets_) {
        path_ += (path_.empty() ? "" : ".") + key;
        (*keyOffsets_)[path_] = member.begin;
      }
      member.valueBegin = pos_;
      ConfigurationMemberSpan* memberSpan = span ? &member : nullptr;
      // Array values are read with key recording switched off, while objects directly inside an
      // object keep extending the path.
      object[key] = peek() == '[' ? withoutPath([&] { return parseValue(depth + 1, memberSpan); })
                                  : parseValue(depth + 1, memberSpan);
      member.valueEnd = pos_;
      path_.resize(pathLength);
      skipWhitespaceAndComments();
      // Only a comma right after the value, past whitespace and comments, is recorded; otherwise
      // `comma` is left untouched.
      if (peek() == ',') member.comma = pos_;
      if (span) {
        // A repeated key overwrites the earlier value in the json object, yet both members are
        // listed in the span and the offset map keeps the later position.
        member.name = std::move(key);
        span->members.push_back(std::move(member));
      }
      // A trailing comma before `}` is accepted, since the next pass finds the closing brace.
      if (peek() == ',') {
        next();
      } else if (peek() != '}') {
        fail("expected ',' or '}' but found " + describeNext());
      }
    }
  }

  // No span is passed down, so objects inside arrays get no member spans; trailing commas are
  // accepted as in objects.
  nlohmann::json parseArray(int depth) {
    next();  // [
    nlohmann::json array = nlohmann::json::array();
    while (true) {
      skipWhitespaceAndComments();
      if (peek() == ']') {
        next();
        return array;
      }
      array.push_back(parseValue(depth + 1));
      skipWhitespaceAndComments();
      if (peek() == ',') {
        next();
      } else if (peek() != ']') {
        fail("expected ',' or ']' but found " + describeNext());
      }
    }
  }

  std::string parseIdentifierName() {
    std::string name;
    bool first = true;
    while (true) {
      std::size_t start = pos_;
      char32_t c = peek();
      if (c == '\\') {
        next();
        if (next() != 'u') failAt(start, "expected a \\u escape in the key");
        c = parseHexDigits(4, start);
      } else if (c != kInvalid && (first ? isIdentifierStart(c) : isIdentifierPart(c))) {
        next();
      } else if (first) {
        fail("expected a key but found " + describeNext());
      } else {
        return name;
      }
      if (first ? !isIdentifierStart(c) : !isIdentifierPart(c)) failAt(start, "the key holds an invalid character");
      appendUtf8(name, c);
      first = false;
    }
  }

  // Reads exactly `count` digits and reports a shortfall at the start of the escape rather than at
  // the bad digit.
  char32_t parseHexDigits(int count, std::size_t escapeStart) {
    char32_t value = 0;
    for (int i = 0; i < count; ++i) {
      int digit = hexValue(peek());
      if (digit < 0) failAt(escapeStart, "the escape sequence needs " + std::to_string(count) + " hexadecimal digits");
      next();
      value = value * 16 + static_cast<char32_t>(digit);
    }
    return value;
  }

  // `start` is the opening quote, used to report an unclosed string; a raw CR or LF fails, while a
  // raw U+2028 or U+2029 stays in the value.
  std::string parseString() {
    std::size_t start = pos_;
    char32_t quote = next();
    std::string result;
    while (true) {
      char32_t c = peek();
      if (c == kInvalid) failAt(start, "the string is not closed");
      if (c == '\n' || c == '\r') fail("the string holds a line break; escape it with a backslash");
      next();
      if (c == quote) return result;
      if (c == '\\') {
        appendEscape(result);
      } else {
        appendUtf8(result, c);
      }
    }
  }

  void appendEscape(std::string& out) {
    // `pos_` has already moved past the backslash, so `start` is the backslash's offset.
    std::size_t start = pos_ - 1;
    char32_t c = next();
    switch (c) {
      case 'b': out += '\b'; return;
      case 'f': out += '\f'; return;
      case 'n': out += '\n'; return;
      case 'r': out += '\r'; return;
      case 't': out += '\t'; return;
      case 'v': out += '\v'; return;
      // `\0` gives a NUL only when no digit follows, so `\01` is rejected as octal.
      case '0':
        if (peek() >= '0' && peek() <= '9') failAt(start, "octal escapes are not allowed");
        out += '\0';
        return;
      case 'x': appendUtf8(out, parseHexDigits(2, start)); return;
      case 'u': appendUtf8(out, parseUnicodeEscape(start)); return;
      // A backslash before CR LF, CR, LF, U+2028 or U+2029 joins the lines and adds nothing to the
      // value.
      case '\r':
        if (peek() == '\n') next();
        return;
      case '\n': case 0x2028: case 0x2029:
        return;  // an escaped line break continues the string
      case kInvalid: failAt(start, "the string is not closed");
      // Any other escaped character stands for itself, as in `\"`, `\'` and `\\`.
      default:
        if (c >= '1' && c <= '9') failAt(start, "octal escapes are not allowed");
        appendUtf8(out, c);
    }
  }

  char32_t parseUnicodeEscape(std::size_t start) {
    char32_t unit = parseHexDigits(4, start);
    if (unit >= 0xDC00 && unit <= 0xDFFF) failAt(start, "the \\u escape is an unpaired surrogate");
    if (unit < 0xD800 || unit > 0xDBFF) return unit;
    if (!consume("\\u")) failAt(start, "the \\u escape is an unpaired surrogate");
    char32_t low = parseHexDigits(4, start);
    if (low < 0xDC00 || low > 0xDFFF) failAt(start, "the \\u escape is an unpaired surrogate");
    return 0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00);
  }

  // The sign is taken before Infinity, NaN and hex, so `-Infinity` and `-0x10` are accepted;
  // `start` points at the sign for error reports.
  nlohmann::json parseNumber() {
    std::size_t start = pos_;
    bool negative = false;
    if (peek() == '+' || peek() == '-') negative = next() == '-';
    nlohmann::json value;
    if (consume("Infinity")) {
      value = negative ? -std::numeric_limits<double>::infinity() : std::numeric_limits<double>::infinity();
    } else if (consume("NaN")) {
      // A sign before NaN has no effect on the result.
      value = std::numeric_limits<double>::quiet_NaN();
    } else if (text_.substr(pos_, 2) == "0x" || text_.substr(pos_, 2) == "0X") {
      value = parseHexNumber(start, negative);
    } else {
      value = parseDecimalNumber(start, negative);
    }
    // A letter or digit right after the number is refused, so `0x1G` or `Infinity5` fail instead
    // of splitting into two tokens.
    char32_t following = peek();
    if (following != kInvalid && (isIdentifierStart(following) || (following >= '0' && following <= '9')))
      fail("the number is followed by " + describeNext());
    return value;
  }

  nlohmann::json parseHexNumber(std::size_t start, bool negative) {
    pos_ += 2;
    if (hexValue(peek()) < 0) failAt(start, "the hexadecimal number has no digits");
    std::uint64_t magnitude = 0;
    double approximate = 0;
    bool overflow = false;
    // Builds the exact 64-bit magnitude and a double together; overflow is flagged before the
    // multiply that would wrap, e.g. at the seventeenth digit of `0x10000000000000000`, and from
    // then on only the double is used.
    for (int digit; (digit = hexValue(peek())) >= 0; next()) {
      approximate = approximate * 16 + digit;
      if (magnitude > (UINT64_MAX >> 4)) overflow = true;
      magnitude = magnitude * 16 + static_cast<unsigned>(digit);
    }
    return integerValue(negative, magnitude, overflow, approximate);
  }

  // Unsigned values that fit stay unsigned and negatives down to -2^63 become signed.
  // -9223372036854775808 is handled apart because its magnitude does not fit int64, and anything
  // larger falls back to the double.
  static nlohmann::json integerValue(bool negative, std::uint64_t magnitude, bool overflow, double approximate) {
    if (!overflow && !negative) return magnitude;
    if (!overflow && magnitude <= static_cast<std::uint64_t>(INT64_MAX)) return -static_cast<std::int64_t>(magnitude);
    if (!overflow && magnitude == static_cast<std::uint64_t>(INT64_MAX) + 1) return INT64_MIN;
    return negative ? -approximate : approximate;
  }

  nlohmann::json parseDecimalNumber(std::size_t start, bool negative) {
    std::size_t digitsStart = pos_;
    auto skipDigits = [&] {
      std::size_t from = pos_;
      while (peek() >= '0' && peek() <= '9') next();
      return pos_ - from;
    };
    std::size_t integerDigits = skipDigits();
    // Only a lone 0 may start the integer part: `0.5` passes, `007` fails.
    if (integerDigits > 1 && text_[digitsStart] == '0') failAt(start, "numbers may not start with a zero");
    bool isInteger = true;
    std::size_t fractionDigits = 0;
    if (peek() == '.') {
      next();
      isInteger = false;
      fractionDigits = skipDigits();
    }
    // Either side of the dot may be empty, as in `.5` or `5.`, but not both.
    if (integerDigits == 0 && fractionDigits == 0) failAt(start, "expected a number");
    if (peek() == 'e' || peek() == 'E') {
      isInteger = false;
      next();
      if (peek() == '+' || peek() == '-') next();
      if (skipDigits() == 0) failAt(start, "the exponent of the number has no digits");
    }
    // The literal excludes the sign, which is applied afterwards.
    std::string_view literal = text_.substr(digitsStart, pos_ - digitsStart);
    // A dot or an exponent always makes a double, so `1e3` reads as 1000.0, not as an integer.
    if (isInteger) {
      std::uint64_t magnitude = 0;
      auto [end, error] = std::from_chars(literal.data(), literal.data() + literal.size(), magnitude);
      (void)end;
      bool overflow = error == std::errc::result_out_of_range;
      // On out-of-range the same digits are reread as a double for the fallback.
      return integerValue(negative, magnitude, overflow, overflow ? parseDecimal(std::string(literal)) : 0);
    }
    double magnitude = parseDecimal(std::string(literal));
    return negative ? -magnitude : magnitude;
  }

  // Runs `parse` without listing keys: members inside arrays have no dotted path.
  template <typename Parse>
  nlohmann::json withoutPath(Parse parse) {
    // Clears `keyOffsets_` while `parse` runs and puts the saved pointer back after, so nested
    // calls restore in order.
    auto* keyOffsets = std::exchange(keyOffsets_, nullptr);
    nlohmann::json value = parse();
    keyOffsets_ = keyOffsets;
    return value;
  }

  std::string_view text_;
  std::size_t pos_ = 0;
  // Null when offsets are not wanted; each recorded offset is the byte offset of a key's first
  // character.
  std::map<std::string, std::size_t>* keyOffsets_;
  std::string path_;  // dotted path of the member being read
};

}  // namespace

// Fills `keyOffsets`, when given, with dotted key paths; no member spans are gathered.
nlohmann::json parseJson5(std::string_view text, std::map<std::string, std::size_t>* keyOffsets) {
  return Json5Parser(text, keyOffsets).parseDocument();
}

// Line is 1-based and counts only LF, so a lone CR does not start a line; column is 1-based and
// counts bytes since the last LF, so a multi-byte character widens it.
std::pair<int, int> lineAndColumn(std::string_view text, std::size_t offset) {
  int line = 1;
  std::size_t lineStart = 0;
  for (std::size_t i = 0; i < offset && i < text.size(); ++i) {
    if (text[i] == '\n') ++line, lineStart = i + 1;
  }
  return {line, static_cast<int>(offset - lineStart + 1)};
}

// Fills `document.root` with the spans of the top-level value and its members; key offsets are not
// collected.
ConfigurationDocument ConfigurationDocument::parse(std::string_view text) {
  ConfigurationDocument document;
  document.value = Json5Parser(text, nullptr).parseDocument(&document.root);
  return document;
}

}  // namespace tresslo
