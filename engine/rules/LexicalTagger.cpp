/*
 * Tags quotes and sentence terminators in UTF-8 text with ICU break iterators.
 * tagQuotesAndTerminators walks word segments and merges adjacent terminator segments into one
 * run. A run is kept only if endsSentence finds no letter or digit before the next sentence
 * boundary. Quote segments get a direction from quoteDirection. Both iterators are per thread and
 * are pointed at one UText over the caller's text on each call.
 */
#include "rules/LexicalTagger.h"

#include <unicode/ubrk.h>
#include <unicode/uchar.h>
#include <unicode/utext.h>
#include <unicode/utf8.h>

#include <memory>

namespace tresslo {

namespace {

struct BreakIteratorCloser {
  void operator()(UBreakIterator* iterator) const { ubrk_close(iterator); }
};
using BreakIterator = std::unique_ptr<UBreakIterator, BreakIteratorCloser>;

struct TextCloser {
  void operator()(UText* text) const { utext_close(text); }
};

BreakIterator openIterator(UBreakIteratorType type, const char* locale) {
  UErrorCode status = U_ZERO_ERROR;
  BreakIterator iterator(ubrk_open(type, locale, nullptr, 0, &status));
  // On failure the iterator is dropped and null returned, which tagQuotesAndTerminators turns into
  // nothing.
  return U_SUCCESS(status) ? std::move(iterator) : nullptr;
}

// Opening an iterator loads and compiles rule data: done once per thread, then reset onto each text.
struct BreakIterators {
  BreakIterator words = openIterator(UBRK_WORD, "en");
  // `ss=standard` suppresses sentence breaks after the locale's abbreviations.
  BreakIterator sentences = openIterator(UBRK_SENTENCE, "en@ss=standard");
};

UChar32 codePointAt(std::string_view text, std::size_t offset) {
  UChar32 c = 0;
  // The offset is copied, so reading the code point does not move the caller's position.
  auto index = static_cast<std::int32_t>(offset);
  U8_NEXT(text.data(), index, static_cast<std::int32_t>(text.size()), c);
  return c;
}

UChar32 codePointBefore(std::string_view text, std::size_t offset) {
  // At the start of the text, U_SENTINEL stands for "no character", which quoteDirection treats as
  // opening.
  if (offset == 0) return U_SENTINEL;
  UChar32 c = 0;
  auto index = static_cast<std::int32_t>(offset);
  U8_PREV(text.data(), 0, index, c);
  return c;
}

bool isTerminator(UChar32 c) {
  auto sentenceBreak = u_getIntPropertyValue(c, UCHAR_SENTENCE_BREAK);
  // ATerm and STerm are the Unicode sentence-break classes of terminators such as the period, `?`
  // and `!`.
  return sentenceBreak == U_SB_ATERM || sentenceBreak == U_SB_STERM;
}

bool isOpening(UChar32 c) {
  auto category = u_charType(c);
  return category == U_START_PUNCTUATION || category == U_INITIAL_PUNCTUATION;
}

bool isLetterOrDigit(UChar32 c) {
  switch (u_getIntPropertyValue(c, UCHAR_SENTENCE_BREAK)) {
    case U_SB_LOWER:
    case U_SB_UPPER:
    case U_SB_OLETTER:
    case U_SB_NUMERIC:
      return true;
    default:
      return false;
  }
}

// A bracket-like quote has its direction; a straight or reused one (`"`, `'`, `“` closing a German quote)
// opens after a space or an opening mark, and closes after anything else.
LexicalTag quoteDirection(std::string_view text, std::size_t offset, UChar32 quote) {
  auto category = u_charType(quote);
  if (category == U_START_PUNCTUATION) return LexicalTag::openQuote;
  if (category == U_END_PUNCTUATION) return LexicalTag::closeQuote;
  UChar32 before = codePointBefore(text, offset);
  bool opens = before == U_SENTINEL || u_isUWhiteSpace(before) || isOpening(before);
  return opens ? LexicalTag::openQuote : LexicalTag::closeQuote;
}

// Whether a sentence ends after the terminators ending at `end`: no letter or digit lies between them and
// the next sentence boundary (closing marks and spaces may).
bool endsSentence(UBreakIterator* sentences, std::string_view text, std::size_t end) {
  // The first boundary after the run's last byte is looked up; none means the text ends, which
  // ends the sentence. In "Hi. There" the '.' spans 2..3, the boundary falls at 4, and byte 3 is a
  // space, so a sentence ends.
  std::int32_t boundary = ubrk_following(sentences, static_cast<std::int32_t>(end) - 1);
  if (boundary == UBRK_DONE) return true;
  for (auto offset = static_cast<std::int32_t>(end); offset < boundary;) {
    UChar32 c = 0;
    U8_NEXT(text.data(), offset, boundary, c);
    if (isLetterOrDigit(c)) return false;
  }
  return true;
}

}  // namespace

std::optional<std::vector<TaggedToken>> tagQuotesAndTerminators(std::string_view text) {
  // Constructed once per thread, so the rule data is loaded once and each call only resets the
  // iterators onto its text.
  thread_local BreakIterators iterators;
  if (!iterators.words || !iterators.sentences) return std::nullopt;
  UErrorCode status = U_ZERO_ERROR;
  std::unique_ptr<UText, TextCloser> utext(
      utext_openUTF8(nullptr, text.data(), static_cast<std::int64_t>(text.size()), &status));
  ubrk_setUText(iterators.words.get(), utext.get(), &status);
  ubrk_setUText(iterators.sentences.get(), utext.get(), &status);
  // The status is checked once after all three calls, because each ICU call does nothing when the
  // status already holds a failure.
  if (U_FAILURE(status)) return std::nullopt;

  std::vector<TaggedToken> tokens;
  std::optional<TaggedToken> terminators;  // the run being gathered
  auto closeRun = [&] {
    if (terminators && endsSentence(iterators.sentences.get(), text, terminators->end))
      tokens.push_back(*terminators);
    terminators.reset();
  };
  UBreakIterator* words = iterators.words.get();
  for (std::int32_t begin = ubrk_first(words), end = ubrk_next(words); end != UBRK_DONE;
       begin = end, end = ubrk_next(words)) {
    auto start = static_cast<std::size_t>(begin);
    UChar32 c = codePointAt(text, start);
    // A rule status below UBRK_WORD_NONE_LIMIT marks a segment that is not a word, so a period
    // inside "3.14" or "a.b" is never tested.
    if (ubrk_getRuleStatus(words) < UBRK_WORD_NONE_LIMIT && isTerminator(c)) {
      // A terminator segment that starts where the run ends extends it, so `?!` arriving as two
      // segments becomes one token.
      if (terminators && terminators->end == start) {
        terminators->end = static_cast<std::size_t>(end);
      } else {
        closeRun();
        terminators = TaggedToken{LexicalTag::sentenceTerminator, start, static_cast<std::size_t>(end)};
      }
      continue;
    }
    // Any other segment closes the pending run first, keeping tokens in text order.
    closeRun();
    if (ubrk_getRuleStatus(words) < UBRK_WORD_NONE_LIMIT && u_hasBinaryProperty(c, UCHAR_QUOTATION_MARK))
      tokens.push_back({quoteDirection(text, start, c), start, static_cast<std::size_t>(end)});
  }
  closeRun();
  return tokens;
}

}  // namespace tresslo
