/*
 * Splits text into sentences. The tagger-based splitter walks the tagged quote and terminator
 * tokens and cuts after each terminator that is outside quotes. When the tagger returns no tokens,
 * a plain period-and-space scan does the split instead.
 */
#include "rules/SentenceSplitter.h"

#include <unicode/utf8.h>

#include "rules/FieldMarkupRewriters.h"
#include "rules/LexicalTagger.h"

namespace tresslo {

SentenceSplit splitSentences(std::string_view text) {
  auto tokens = tagQuotesAndTerminators(text);
  // An empty optional from the tagger means tagging is unavailable, so the simpler splitter
  // answers instead.
  if (!tokens) return splitSentencesAtPeriods(text);
  SentenceSplit split;
  std::size_t start = 0;
  bool insideQuotes = false;
  for (const TaggedToken& token : *tokens) {
    switch (token.tag) {
      case LexicalTag::openQuote:
        insideQuotes = true;
        break;
      case LexicalTag::closeQuote:
        insideQuotes = false;
        break;
      case LexicalTag::sentenceTerminator: {
        if (insideQuotes) break;
        // The sentence takes the first character of the terminator token.
        auto afterFirst = static_cast<std::int32_t>(token.begin);
        // U8_FWD_1 moves the offset past one whole UTF-8 character, so a multi-byte terminator is
        // never cut in the middle of its bytes.
        U8_FWD_1(text.data(), afterFirst, static_cast<std::int32_t>(text.size()));
        auto cut = static_cast<std::size_t>(afterFirst);
        split.sentences.emplace_back(trimmedOfSpacesAndTabs(text.substr(start, cut - start)));
        start = cut;
        break;
      }
    }
  }
  split.trailingText = text.substr(start);
  return split;
}

SentenceSplit splitSentencesAtPeriods(std::string_view text) {
  static constexpr std::string_view separator = ". ";
  SentenceSplit split;
  for (auto end = text.find(separator); end != std::string_view::npos; end = text.find(separator)) {
    // Example: "Hi. Bye" gives the sentence "Hi."; the separator's space is dropped, and "Bye",
    // which lacks a final period, becomes the trailing text.
    split.sentences.push_back(std::string(text.substr(0, end)) + ".");
    text.remove_prefix(end + separator.size());
  }
  if (text.ends_with('.')) {
    split.sentences.emplace_back(text);
  } else {
    split.trailingText = text;
  }
  return split;
}

}  // namespace tresslo
