#include "model/LineDiff.h"

#include <vector>

namespace vexlo {

namespace {

// Myers' greedy O((N+M)·D) algorithm over the lines between the common prefix and suffix. Formatting changes
// few lines of a file, so D stays small and so does the trace, O(D²), of the frontiers the walk back reads.
void diffMiddle(const QStringList& before, const QStringList& after, qsizetype start, qsizetype beforeEnd,
                qsizetype afterEnd, QList<DiffLine>& out) {
  const qsizetype n = beforeEnd - start;
  const qsizetype m = afterEnd - start;
  const qsizetype max = n + m;
  const qsizetype offset = max + 1;
  std::vector<qsizetype> frontier(2 * max + 3, 0);
  std::vector<std::vector<qsizetype>> trace;
  qsizetype found = -1;
  for (qsizetype d = 0; d <= max && found < 0; ++d) {
    // The frontier before step d, for diagonals -d..d: what the walk back needs.
    trace.emplace_back(frontier.begin() + (offset - d), frontier.begin() + (offset + d + 1));
    for (qsizetype k = -d; k <= d; k += 2) {
      qsizetype x = (k == -d || (k != d && frontier[offset + k - 1] < frontier[offset + k + 1]))
                        ? frontier[offset + k + 1]
                        : frontier[offset + k - 1] + 1;
      qsizetype y = x - k;
      while (x < n && y < m && before[start + x] == after[start + y]) ++x, ++y;
      frontier[offset + k] = x;
      if (x >= n && y >= m) {
        found = d;
        break;
      }
    }
  }
  // Walk the trace back from the end, collecting the edit in reverse.
  QList<DiffLine> reversed;
  qsizetype x = n;
  qsizetype y = m;
  for (qsizetype d = found; d > 0; --d) {
    const std::vector<qsizetype>& previous = trace[d];
    const qsizetype k = x - y;
    const bool cameDown = k == -d || (k != d && previous[d + k - 1] < previous[d + k + 1]);
    const qsizetype previousK = cameDown ? k + 1 : k - 1;
    const qsizetype previousX = previous[d + previousK];
    const qsizetype previousY = previousX - previousK;
    while (x > previousX && y > previousY) {
      --x, --y;
      reversed.append({DiffLine::Kind::same, before[start + x], static_cast<int>(start + x + 1)});
    }
    if (cameDown) {
      --y;
      reversed.append({DiffLine::Kind::added, after[start + y], static_cast<int>(start + y + 1)});
    } else {
      --x;
      reversed.append({DiffLine::Kind::removed, before[start + x], static_cast<int>(start + x + 1)});
    }
  }
  while (x > 0 && y > 0) {
    --x, --y;
    reversed.append({DiffLine::Kind::same, before[start + x], static_cast<int>(start + x + 1)});
  }
  // Within each changed run, removals read before the additions that replace them.
  for (qsizetype index = reversed.size() - 1; index >= 0;) {
    qsizetype end = index;
    while (end >= 0 && reversed[end].kind != DiffLine::Kind::same) --end;
    for (auto kind : {DiffLine::Kind::removed, DiffLine::Kind::added})
      for (qsizetype at = index; at > end; --at)
        if (reversed[at].kind == kind) out.append(reversed[at]);
    for (index = end; index >= 0 && reversed[index].kind == DiffLine::Kind::same; --index) out.append(reversed[index]);
  }
}

}  // namespace

QList<DiffLine> diffLines(const QStringList& before, const QStringList& after) {
  qsizetype prefix = 0;
  while (prefix < before.size() && prefix < after.size() && before[prefix] == after[prefix]) ++prefix;
  qsizetype suffix = 0;
  while (suffix < before.size() - prefix && suffix < after.size() - prefix &&
         before[before.size() - 1 - suffix] == after[after.size() - 1 - suffix])
    ++suffix;
  QList<DiffLine> lines;
  lines.reserve(std::max(before.size(), after.size()));
  for (qsizetype index = 0; index < prefix; ++index)
    lines.append({DiffLine::Kind::same, before[index], static_cast<int>(index + 1)});
  diffMiddle(before, after, prefix, before.size() - suffix, after.size() - suffix, lines);
  for (qsizetype index = before.size() - suffix; index < before.size(); ++index)
    lines.append({DiffLine::Kind::same, before[index], static_cast<int>(index + 1)});
  return lines;
}

}  // namespace vexlo
