#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace tresslo {

// The lexical classes the sentence splitter reads; the tagger leaves every other token untagged.
enum class LexicalTag : std::uint8_t { openQuote, closeQuote, sentenceTerminator };

struct TaggedToken {
  LexicalTag tag;
  // Byte offsets in the UTF-8 text.
  std::size_t begin = 0;
  std::size_t end = 0;
};

// The quotes and sentence terminators of a UTF-8 text, in order. Words come from ICU's word break iterator,
// so the periods inside `a.b`, `3.14` or `e.g` belong to their word; a run of terminators (`...`, `?!`) is
// one token, and is a sentence terminator only where ICU's sentence break iterator (with its abbreviation
// list) ends a sentence after it, so `e.g. this` and `Mr. Smith` are no sentence ends. Nothing when ICU
// cannot provide its break iterators.
std::optional<std::vector<TaggedToken>> tagQuotesAndTerminators(std::string_view text);

}  // namespace tresslo
