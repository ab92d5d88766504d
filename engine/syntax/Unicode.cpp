/*
 * Decodes one UTF-8 code point at a time and classifies non-ASCII code points. Operator characters
 * come from a list of head ranges plus ranges that may only continue an operator. Identifier
 * characters are the non-ASCII code points left once the whitespace-like ones, the controls and
 * the operator heads are taken out.
 */
#include "syntax/Unicode.h"

namespace tresslo::syntax {

// Returns a zero-length CodePoint for any invalid sequence. E.g. for "\xC3\xA9" the lead 0xC3
// gives length 2 and payload 0x03; then (0x03 << 6) | 0x29 = 0xE9, which is at least 0x80 and so
// is accepted.
CodePoint decodeUtf8(std::string_view text, std::size_t position) {
  auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[position + i]); };
  unsigned char lead = byte(0);
  if (lead < 0x80) return {lead, 1};
  // Lead bytes 0x80 to 0xBF are continuation bytes and give length 0, which is rejected.
  std::uint32_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 0;
  if (length == 0 || lead > 0xF4 || position + length > text.size()) return {};
  // `0x7F >> length` keeps the lead's payload bits: 0x1F for 2 bytes, 0x0F for 3, 0x07 for 4.
  char32_t value = lead & (0x7F >> length);
  for (std::uint32_t i = 1; i < length; ++i) {
    if ((byte(i) & 0xC0) != 0x80) return {};
    value = (value << 6) | (byte(i) & 0x3F);
  }
  // The smallest value for each length rejects overlong forms; e.g. "\xC0\x80" decodes to 0, below
  // 0x80.
  static constexpr char32_t smallest[] = {0, 0, 0x80, 0x800, 0x10000};
  if (value < smallest[length] || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) return {};
  return {value, length};
}

bool isOperatorCharacter(char32_t c, bool head) {
  struct Range {
    char32_t first, last;
  };
  static constexpr Range heads[] = {
      {0x00A1, 0x00A7}, {0x00A9, 0x00A9}, {0x00AB, 0x00AC}, {0x00AE, 0x00AE}, {0x00B0, 0x00B1},
      {0x00B6, 0x00B6}, {0x00BB, 0x00BB}, {0x00BF, 0x00BF}, {0x00D7, 0x00D7}, {0x00F7, 0x00F7},
      {0x2016, 0x2017}, {0x2020, 0x2027}, {0x2030, 0x203E}, {0x2041, 0x2053}, {0x2055, 0x205E},
      {0x2190, 0x23FF}, {0x2500, 0x2775}, {0x2794, 0x2BFF}, {0x2E00, 0x2E7F}, {0x3001, 0x3003},
      {0x3008, 0x3020}, {0x3030, 0x3030},
  };
  static constexpr Range continuations[] = {
      {0x0300, 0x036F}, {0x1DC0, 0x1DFF}, {0x20D0, 0x20FF},
      {0xFE00, 0xFE0F}, {0xFE20, 0xFE2F}, {0xE0100, 0xE01EF},
  };
  for (Range range : heads) {
    if (c >= range.first && c <= range.last) return true;
  }
  // Every head character may also continue an operator; the continuation ranges are checked only
  // when `head` is false.
  if (head) return false;
  for (Range range : continuations) {
    if (c >= range.first && c <= range.last) return true;
  }
  return false;
}

bool isIdentifierCharacter(char32_t c, bool head) {
  // No ASCII code point is accepted here.
  if (c < 0x80) return false;
  if (c == 0x00A0 || c == 0x2028 || c == 0x2029 || c == 0xFEFF || (c >= 0x2000 && c <= 0x200B)) return false;
  if (c >= 0x80 && c < 0xA0) return false;
  // Code points 0x0300 to 0x036F may continue an identifier but not start one; they stay allowed
  // after the start because the operator test below checks heads only.
  if (head && c >= 0x0300 && c <= 0x036F) return false;
  return !isOperatorCharacter(c, true);
}

}  // namespace tresslo::syntax
