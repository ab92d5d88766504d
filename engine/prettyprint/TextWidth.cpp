#include "prettyprint/TextWidth.h"

#include <unicode/ubrk.h>
#include <unicode/utext.h>

#include <cstring>
#include <optional>
#include <stdexcept>
#include <string>

namespace tresslo {
namespace {

// Every ASCII character is a cluster of its own except "\r\n"; nothing when the text is not pure ASCII.
std::optional<std::int64_t> asciiCharacterCount(std::string_view text) {
  // Eight bytes at a time: a set high bit anywhere means the text is not ASCII, and a zero byte in the word
  // XOR "\r\r\r\r\r\r\r\r" means a carriage return.
  constexpr std::uint64_t ones = 0x0101010101010101ull, highs = 0x8080808080808080ull, returns = 0x0D * ones;
  std::uint64_t highBits = 0;
  bool mayHoldReturn = false;
  std::size_t index = 0;
  for (; index + 8 <= text.size(); index += 8) {
    std::uint64_t word;
    std::memcpy(&word, text.data() + index, 8);
    highBits |= word;
    std::uint64_t marked = word ^ returns;
    mayHoldReturn |= ((marked - ones) & ~marked & highs) != 0;
  }
  for (; index < text.size(); ++index) {
    highBits |= static_cast<unsigned char>(text[index]);
    mayHoldReturn |= text[index] == '\r';
  }
  if (highBits & highs) return std::nullopt;

  auto count = static_cast<std::int64_t>(text.size());
  if (mayHoldReturn)
    for (std::size_t cr = text.find('\r'); cr != std::string_view::npos; cr = text.find('\r', cr + 1))
      if (cr + 1 < text.size() && text[cr + 1] == '\n') --count;
  return count;
}

[[noreturn]] void throwIcuFailure(const char* what, UErrorCode status) {
  throw std::runtime_error(std::string(what) + ": " + u_errorName(status));
}

}  // namespace

void TextWidth::BreakIteratorCloser::operator()(UBreakIterator* iterator) const { ubrk_close(iterator); }

UBreakIterator* TextWidth::characterBreaks() {
  if (!characterBreaks_) {
    UErrorCode status = U_ZERO_ERROR;
    characterBreaks_.reset(ubrk_open(UBRK_CHARACTER, "", nullptr, 0, &status));
    if (U_FAILURE(status)) throwIcuFailure("cannot open ICU character breaks", status);
  }
  return characterBreaks_.get();
}

std::int64_t TextWidth::ofLongOrSpecial(std::string_view text) {
  if (auto count = asciiCharacterCount(text)) return *count;

  // Invalid UTF-8 reads as U+FFFD, one character per bad sequence.
  UBreakIterator* breaks = characterBreaks();
  UErrorCode status = U_ZERO_ERROR;
  UText utf8 = UTEXT_INITIALIZER;
  utext_openUTF8(&utf8, text.data(), static_cast<std::int64_t>(text.size()), &status);
  ubrk_setUText(breaks, &utf8, &status);
  if (U_FAILURE(status)) {
    utext_close(&utf8);
    throwIcuFailure("cannot measure text with ICU", status);
  }
  std::int64_t count = 0;
  ubrk_first(breaks);
  while (ubrk_next(breaks) != UBRK_DONE) ++count;
  utext_close(&utf8);
  return count;
}

}  // namespace tresslo
