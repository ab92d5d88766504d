#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

struct UBreakIterator;

namespace tresslo {

// Measures text in user-perceived characters (extended grapheme clusters), the unit of every printed width.
// Owns one ICU character break iterator, so create one per run and reuse it for every token.
class TextWidth {
 public:
  TextWidth();

  // Pure ASCII text is counted without ICU; "\r\n" is one character there too.
  std::int64_t of(std::string_view text);

 private:
  struct BreakIteratorCloser {
    void operator()(UBreakIterator* iterator) const;
  };
  std::unique_ptr<UBreakIterator, BreakIteratorCloser> characterBreaks_;
};

}  // namespace tresslo
