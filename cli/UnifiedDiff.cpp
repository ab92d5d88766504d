/*
 * Produces a unified diff from two texts. It splits them into lines that keep their newlines,
 * computes a shortest edit script with Myers' algorithm, and groups the changes into hunks with
 * three lines of context. editScript keeps a snapshot of the furthest-reaching frontier for each
 * round, then walks the snapshots back from the end to list kept, removed and added lines with
 * their indices in both texts. unifiedDiff scans that script, widens each change into a hunk, and
 * prints the hunk header and the lines.
 */
#include "cli/UnifiedDiff.h"

#include <algorithm>
#include <vector>

namespace tresslo::cli {

namespace {

constexpr std::size_t kContext = 3;

// Each line keeps its '\n', so a last line without one differs from the same text with one: "a\nb"
// splits into "a\n" and "b".
std::vector<std::string_view> splitLines(std::string_view text) {
  std::vector<std::string_view> lines;
  while (!text.empty()) {
    std::size_t end = text.find('\n');
    std::size_t length = end == std::string_view::npos ? text.size() : end + 1;
    lines.push_back(text.substr(0, length));
    text.remove_prefix(length);
  }
  return lines;
}

// One step of the edit script: kept, removed from `before`, or added from `after`.
struct Edit {
  char kind;  // ' ', '-', '+'
  // Zero-based indices into both texts; a '-' edit prints before's line beforeLine, a '+' edit
  // prints after's line afterLine.
  std::size_t beforeLine;
  std::size_t afterLine;
};

// The shortest edit script (Myers' greedy algorithm, keeping each round's frontier to walk back).
std::vector<Edit> editScript(const std::vector<std::string_view>& a, const std::vector<std::string_view>& b) {
  // offset shifts each diagonal k in [-(n+m), n+m] to a nonnegative index of frontier.
  const long n = static_cast<long>(a.size()), m = static_cast<long>(b.size()), offset = n + m + 1;
  std::vector<long> frontier(static_cast<std::size_t>(2 * offset + 1), 0);
  std::vector<std::vector<long>> rounds;
  for (long d = 0; d <= n + m; ++d) {
    // The snapshot is taken before round d changes anything, so rounds[d] holds the frontier
    // reached with d-1 edits, which the walk back needs.
    rounds.push_back(frontier);
    bool done = false;
    for (long k = -d; k <= d && !done; k += 2) {
      auto at = [&](long diagonal) -> long& { return frontier[static_cast<std::size_t>(diagonal + offset)]; };
      // Takes the neighbour diagonal that reaches further: going down from k+1 keeps x (an
      // insertion), going right from k-1 adds one to x (a deletion).
      long x = (k == -d || (k != d && at(k - 1) < at(k + 1))) ? at(k + 1) : at(k - 1) + 1;
      long y = x - k;
      while (x < n && y < m && a[static_cast<std::size_t>(x)] == b[static_cast<std::size_t>(y)]) ++x, ++y;
      at(k) = x;
      done = x >= n && y >= m;
    }
    if (done) break;
  }
  std::vector<Edit> edits;
  long x = n, y = m;
  // Walks from the last round back to round 0, each time following the run of kept lines back to
  // where that round's single edit ended.
  for (long d = static_cast<long>(rounds.size()) - 1; d >= 0; --d) {
    const auto& previous = rounds[static_cast<std::size_t>(d)];
    auto at = [&](long diagonal) { return previous[static_cast<std::size_t>(diagonal + offset)]; };
    long k = x - y;
    // Repeats the forward choice on the same snapshot, so the predecessor diagonal is the one the
    // round actually extended.
    long previousK = (k == -d || (k != d && at(k - 1) < at(k + 1))) ? k + 1 : k - 1;
    // Round 0 starts at (0,0), and only kept lines come before it.
    long previousX = d == 0 ? 0 : at(previousK), previousY = previousX - previousK;
    while (x > previousX && y > previousY)
      --x, --y, edits.push_back({' ', static_cast<std::size_t>(x), static_cast<std::size_t>(y)});
    if (d == 0) break;
    if (x == previousX) {
      // An unchanged x means the step came down from diagonal k+1: line previousY of after was
      // added.
      edits.push_back({'+', static_cast<std::size_t>(x), static_cast<std::size_t>(previousY)});
    } else {
      edits.push_back({'-', static_cast<std::size_t>(previousX), static_cast<std::size_t>(y)});
    }
    x = previousX, y = previousY;
  }
  // Edits were gathered from the end, so they are reversed into file order.
  std::reverse(edits.begin(), edits.end());
  return edits;
}

// Turns a zero-based start and a count into diff's notation: (4, 3) gives "5,3", (4, 1) gives "5",
// and (4, 0) gives "4,0".
std::string range(std::size_t start, std::size_t count) {
  // diff -u numbers an empty range by the line before it.
  std::string text = std::to_string(count == 0 ? start : start + 1);
  if (count != 1) text.append(",").append(std::to_string(count));
  return text;
}

}  // namespace

std::string unifiedDiff(std::string_view before, std::string_view after, std::string_view name) {
  // Equal texts produce no output, not even the headers.
  if (before == after) return {};
  const auto a = splitLines(before), b = splitLines(after);
  const std::vector<Edit> edits = editScript(a, b);
  std::string out;
  out.append("--- ").append(name).append("\n+++ ").append(name).append("\n");
  auto line = [&](char kind, std::string_view text) {
    out += kind;
    out += text;
    // Only a line without '\n' gets the marker, and only a text's last line can lack one.
    if (!text.ends_with('\n')) out += "\n\\ No newline at end of file\n";
  };
  for (std::size_t i = 0; i < edits.size();) {
    if (edits[i].kind == ' ') {
      ++i;
      continue;
    }
    // A hunk: changes separated by at most twice the context share one, with the context on both ends.
    std::size_t start = i >= kContext ? i - kContext : 0, end = i + 1;
    // Six kept lines between two changes keep them in one hunk; at the seventh the scan breaks and
    // the next change starts a new hunk.
    for (std::size_t next = end; next < edits.size(); ++next) {
      if (edits[next].kind == ' ') {
        if (next - end >= 2 * kContext) break;
      } else {
        end = next + 1;
      }
    }
    // Trailing context is clipped at the end of the script, as leading context was clipped at 0.
    end = std::min(edits.size(), end + kContext);
    std::size_t beforeCount = 0, afterCount = 0;
    for (std::size_t j = start; j < end; ++j) {
      beforeCount += edits[j].kind != '+';
      afterCount += edits[j].kind != '-';
    }
    // edits[start] gives both start lines, because every edit carries its position in both texts,
    // whatever its kind.
    out += "@@ -" + range(edits[start].beforeLine, beforeCount) + " +" +
           range(edits[start].afterLine, afterCount) + " @@\n";
    for (std::size_t j = start; j < end; ++j) {
      const Edit& edit = edits[j];
      line(edit.kind, edit.kind == '+' ? b[edit.afterLine] : a[edit.beforeLine]);
    }
    // The scan resumes after this hunk's trailing context, so the next hunk's leading context
    // cannot overlap it.
    i = end;
  }
  return out;
}

}  // namespace tresslo::cli
