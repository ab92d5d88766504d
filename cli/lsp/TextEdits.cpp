#include "cli/lsp/TextEdits.h"

#include <algorithm>
#include <optional>
#include <unordered_map>

namespace tresslo::cli::lsp {

namespace {

// Beyond this many inserted plus deleted lines the line matching gives up and the rest is compared as one
// block; it bounds the matching's time and memory (quadratic in this number).
constexpr int kMaximumEditScriptLength = 2000;

struct Lines {
  std::vector<std::string_view> text;  // each with its line break
  std::vector<std::size_t> starts;     // byte offset of each line, plus the end of the text
};

Lines splitLines(std::string_view text) {
  Lines lines;
  std::size_t start = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
    if (text[i] != '\n' && text[i] != '\r') continue;
    lines.starts.push_back(start);
    lines.text.push_back(text.substr(start, i + 1 - start));
    start = i + 1;
  }
  if (start < text.size()) {
    lines.starts.push_back(start);
    lines.text.push_back(text.substr(start));
  }
  lines.starts.push_back(text.size());
  return lines;
}

// Whether a cut at `offset` would fall inside a UTF-8 sequence or between "\r" and "\n".
bool splitsUnit(std::string_view text, std::size_t offset) {
  if (offset == 0 || offset >= text.size()) return false;
  return (static_cast<unsigned char>(text[offset]) & 0xC0) == 0x80 ||
         (text[offset - 1] == '\r' && text[offset] == '\n');
}

// One edit replacing original[originalLower, originalUpper) by revised[revisedLower, revisedUpper), narrowed
// to the bytes that differ; nothing when the two spans are equal.
void addNarrowedEdit(std::string_view original, std::size_t originalLower, std::size_t originalUpper,
                     std::string_view revised, std::size_t revisedLower, std::size_t revisedUpper,
                     std::vector<TextEdit>& edits) {
  std::string_view from = original.substr(originalLower, originalUpper - originalLower);
  std::string_view to = revised.substr(revisedLower, revisedUpper - revisedLower);
  if (from == to) return;
  std::size_t prefix = std::mismatch(from.begin(), from.end(), to.begin(), to.end()).first - from.begin();
  while (prefix > 0 &&
         (splitsUnit(original, originalLower + prefix) || splitsUnit(revised, revisedLower + prefix)))
    --prefix;
  std::size_t suffix = 0;
  const std::size_t suffixLimit = std::min(from.size(), to.size()) - prefix;
  while (suffix < suffixLimit && from[from.size() - 1 - suffix] == to[to.size() - 1 - suffix]) ++suffix;
  while (suffix > 0 &&
         (splitsUnit(original, originalUpper - suffix) || splitsUnit(revised, revisedUpper - suffix)))
    --suffix;
  edits.push_back({{originalLower + prefix, originalUpper - suffix},
                   std::string(to.substr(prefix, to.size() - prefix - suffix))});
}

// Pairs of equal lines (original index, revised index) of a shortest edit script between `a` and `b`, in
// order; nothing when the script would be longer than the limit.
std::optional<std::vector<std::pair<int, int>>> matchLines(const std::vector<int>& a,
                                                           const std::vector<int>& b) {
  const int n = static_cast<int>(a.size()), m = static_cast<int>(b.size());
  const int limit = std::min(n + m, kMaximumEditScriptLength);
  // furthest[k + limit + 1]: the furthest x reached on diagonal k = x - y; history[d][k + d] after d edits.
  std::vector<int> furthest(2 * static_cast<std::size_t>(limit) + 3, 0);
  auto at = [&](int k) -> int& { return furthest[static_cast<std::size_t>(k + limit + 1)]; };
  std::vector<std::vector<int>> history;
  for (int d = 0; d <= limit; ++d) {
    bool reachedEnd = false;
    for (int k = -d; k <= d; k += 2) {
      int x = (k == -d || (k != d && at(k - 1) < at(k + 1))) ? at(k + 1) : at(k - 1) + 1;
      int y = x - k;
      while (x < n && y < m && a[static_cast<std::size_t>(x)] == b[static_cast<std::size_t>(y)]) ++x, ++y;
      at(k) = x;
      reachedEnd |= x >= n && y >= m;
    }
    history.emplace_back(&at(-d), &at(d) + 1);
    if (!reachedEnd) continue;

    std::vector<std::pair<int, int>> pairs;
    int x = n, y = m;
    for (int step = d; step >= 0; --step) {
      const int k = x - y;
      int startX = 0, startY = 0, previousX = 0, previousY = 0;
      if (step > 0) {
        auto previous = [&](int diagonal) {
          return history[static_cast<std::size_t>(step - 1)][static_cast<std::size_t>(diagonal + step - 1)];
        };
        const bool down = k == -step || (k != step && previous(k - 1) < previous(k + 1));
        const int previousK = down ? k + 1 : k - 1;
        previousX = previous(previousK);
        previousY = previousX - previousK;
        startX = down ? previousX : previousX + 1;
        startY = startX - k;
      }
      while (x > startX && y > startY) pairs.emplace_back(--x, --y);
      x = previousX;
      y = previousY;
    }
    std::reverse(pairs.begin(), pairs.end());
    return pairs;
  }
  return std::nullopt;
}

}  // namespace

std::vector<TextEdit> minimalTextEdits(std::string_view original, std::string_view revised) {
  std::vector<TextEdit> edits;
  if (original == revised) return edits;
  const Lines a = splitLines(original), b = splitLines(revised);

  // Equal lines at both ends need no matching.
  std::size_t head = 0;
  while (head < a.text.size() && head < b.text.size() && a.text[head] == b.text[head]) ++head;
  std::size_t tail = 0;
  while (tail < a.text.size() - head && tail < b.text.size() - head &&
         a.text[a.text.size() - 1 - tail] == b.text[b.text.size() - 1 - tail])
    ++tail;

  // Lines become numbers so that matching compares integers. Lines equal but for spaces and tabs get the same
  // number: a formatter mostly changes whitespace, and a matched pair is then narrowed to that change instead
  // of joining a block.
  std::unordered_map<std::string, int> ids;
  auto numbered = [&](const Lines& lines) {
    std::vector<int> numbers;
    for (std::size_t i = head; i < lines.text.size() - tail; ++i) {
      std::string key;
      for (char c : lines.text[i])
        if (c != ' ' && c != '\t') key.push_back(c);
      numbers.push_back(ids.emplace(std::move(key), static_cast<int>(ids.size())).first->second);
    }
    return numbers;
  };
  const std::vector<int> aMiddle = numbered(a), bMiddle = numbered(b);
  std::vector<std::pair<int, int>> pairs =
      matchLines(aMiddle, bMiddle).value_or(std::vector<std::pair<int, int>>{});
  pairs.emplace_back(static_cast<int>(aMiddle.size()), static_cast<int>(bMiddle.size()));

  // Each run of unmatched lines is one hunk; a hunk of as many revised lines as original ones is edited line
  // by line (a reindented block), any other as one narrowed block. Each matched pair is edited on its own.
  auto lineEdit = [&](std::size_t aIndex, std::size_t bIndex) {
    addNarrowedEdit(original, a.starts[head + aIndex], a.starts[head + aIndex + 1], revised,
                    b.starts[head + bIndex], b.starts[head + bIndex + 1], edits);
  };
  std::size_t aLine = 0, bLine = 0;
  for (auto [aMatch, bMatch] : pairs) {
    const auto aEnd = static_cast<std::size_t>(aMatch), bEnd = static_cast<std::size_t>(bMatch);
    if (aEnd - aLine == bEnd - bLine) {
      for (; aLine < aEnd; ++aLine, ++bLine) lineEdit(aLine, bLine);
    } else {
      addNarrowedEdit(original, a.starts[head + aLine], a.starts[head + aEnd], revised,
                      b.starts[head + bLine], b.starts[head + bEnd], edits);
    }
    if (aEnd < aMiddle.size()) lineEdit(aEnd, bEnd);
    aLine = aEnd + 1;
    bLine = bEnd + 1;
  }
  return edits;
}

}  // namespace tresslo::cli::lsp
