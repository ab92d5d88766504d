#pragma once

#include <cstdint>
#include <cstring>
#include <memory>
#include <string_view>

struct UBreakIterator;

namespace tresslo {

// A space or a visible ASCII character: one column, and no line break. One comparison per byte.
constexpr bool isPrintableAscii(char c) { return static_cast<unsigned char>(c - 0x20) < 0x5F; }

// Whether all of the text is printable ASCII, eight bytes at a time: subtracting 0x20 from each byte borrows
// into the high bit of a byte below 0x20, and adding 1 carries into the high bit of 0x7F; a byte with its
// high bit already set is not ASCII. Neither borrows nor carries cross a byte unless the byte is found
// anyway.
inline bool isPrintableAsciiText(std::string_view text) {
  constexpr std::uint64_t ones = 0x0101010101010101ull, highs = 0x8080808080808080ull;
  auto isPrintableWord = [](std::uint64_t word) {
    return ((((word - 0x20 * ones) & ~word) | (word + ones) | word) & highs) == 0;
  };
  auto load = [&](std::size_t offset, auto word) {
    std::memcpy(&word, text.data() + offset, sizeof(word));
    return std::uint64_t{word};
  };
  std::size_t size = text.size();
  if (size < 4) {
    for (char c : text)
      if (!isPrintableAscii(c)) return false;
    return true;
  }
  // Short text is covered by two loads that may overlap, as is the tail of longer text.
  if (size < 8) return isPrintableWord(load(0, std::uint32_t{}) << 32 | load(size - 4, std::uint32_t{}));
  for (std::size_t offset = 0; offset + 8 < size; offset += 8)
    if (!isPrintableWord(load(offset, std::uint64_t{}))) return false;
  return isPrintableWord(load(size - 8, std::uint64_t{}));
}

// Measures text in user-perceived characters (extended grapheme clusters), the unit of every printed width.
// Owns one ICU character break iterator, opened on the first text that is not pure ASCII (most runs have
// none, and opening it loads ICU data), so create one per run and reuse it for every token.
class TextWidth {
 public:
  // Pure ASCII text is counted without ICU; "\r\n" is one character there too.
  std::int64_t of(std::string_view text) {
    // Most text measured is a short token: an inlined check costs less than setting up the general count.
    if (text.size() > 16 || !isPrintableAsciiText(text)) return ofLongOrSpecial(text);
    return static_cast<std::int64_t>(text.size());
  }

 private:
  std::int64_t ofLongOrSpecial(std::string_view text);
  UBreakIterator* characterBreaks();

  struct BreakIteratorCloser {
    void operator()(UBreakIterator* iterator) const;
  };
  std::unique_ptr<UBreakIterator, BreakIteratorCloser> characterBreaks_;
};

}  // namespace tresslo
