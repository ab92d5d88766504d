#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tresslo {

struct SentenceSplit {
  // Each sentence with its terminator, trimmed of spaces and tabs.
  std::vector<std::string> sentences;
  // What follows the last sentence, as written.
  std::string trailingText;
};

// Splits at each sentence terminator outside quotes, as tagged by `tagQuotesAndTerminators`; falls back to
// `splitSentencesAtPeriods` when the tagger is unavailable.
SentenceSplit splitSentences(std::string_view text);

// The simpler splitter: a sentence ends at each period followed by a space, and at a period ending the text.
// It takes abbreviations for sentence ends and does not know quotes.
SentenceSplit splitSentencesAtPeriods(std::string_view text);

}  // namespace tresslo
