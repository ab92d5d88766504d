#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

struct UBreakIterator;

namespace tresslo {

// A space or a visible ASCII character: one column, and no line break. One comparison per byte.
constexpr bool isPrintableAscii(char c) { return static_cast<unsigned char>(c - 0x20) < 0x5F; }

// Measures text in user-perceived characters (extended grapheme clusters), the unit of every printed width.
// Owns one ICU character break iterator, so create one per run and reuse it for every token.
class TextWidth {
 public:
  TextWidth();

  // Pure ASCII text is counted without ICU; "\r\n" is one character there too.
  std::int64_t of(std::string_view text) {
    // Most text measured is a short token: a byte loop, inlined, costs less than setting up the general count.
    if (text.size() > 16) return ofLongOrSpecial(text);
    for (char c : text)
      if (!isPrintableAscii(c)) return ofLongOrSpecial(text);
    return static_cast<std::int64_t>(text.size());
  }

 private:
  std::int64_t ofLongOrSpecial(std::string_view text);

  struct BreakIteratorCloser {
    void operator()(UBreakIterator* iterator) const;
  };
  std::unique_ptr<UBreakIterator, BreakIteratorCloser> characterBreaks_;
};

}  // namespace tresslo
