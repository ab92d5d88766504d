#include "prettyprint/TextWidth.h"

#include <unicode/ubrk.h>
#include <unicode/utext.h>

#include <optional>
#include <stdexcept>
#include <string>

namespace tresslo {
namespace {

// Every ASCII character is a cluster of its own except "\r\n"; nothing when the text is not pure ASCII.
std::optional<std::int64_t> asciiCharacterCount(std::string_view text) {
  std::int64_t count = 0;
  char previous = '\0';
  for (char byte : text) {
    if (static_cast<unsigned char>(byte) >= 0x80) return std::nullopt;
    if (!(byte == '\n' && previous == '\r')) ++count;
    previous = byte;
  }
  return count;
}

[[noreturn]] void throwIcuFailure(const char* what, UErrorCode status) {
  throw std::runtime_error(std::string(what) + ": " + u_errorName(status));
}

}  // namespace

void TextWidth::BreakIteratorCloser::operator()(UBreakIterator* iterator) const { ubrk_close(iterator); }

TextWidth::TextWidth() {
  UErrorCode status = U_ZERO_ERROR;
  characterBreaks_.reset(ubrk_open(UBRK_CHARACTER, "", nullptr, 0, &status));
  if (U_FAILURE(status)) throwIcuFailure("cannot open ICU character breaks", status);
}

std::int64_t TextWidth::of(std::string_view text) {
  if (auto count = asciiCharacterCount(text)) return *count;

  // Invalid UTF-8 reads as U+FFFD, one character per bad sequence.
  UErrorCode status = U_ZERO_ERROR;
  UText utf8 = UTEXT_INITIALIZER;
  utext_openUTF8(&utf8, text.data(), static_cast<std::int64_t>(text.size()), &status);
  ubrk_setUText(characterBreaks_.get(), &utf8, &status);
  if (U_FAILURE(status)) {
    utext_close(&utf8);
    throwIcuFailure("cannot measure text with ICU", status);
  }
  std::int64_t count = 0;
  ubrk_first(characterBreaks_.get());
  while (ubrk_next(characterBreaks_.get()) != UBRK_DONE) ++count;
  utext_close(&utf8);
  return count;
}

}  // namespace tresslo
