#pragma once

#include <cstddef>
#include <utility>
#include <vector>

namespace tresslo {

// A half-open range [lower, upper) of UTF-8 byte offsets into the source text.
struct ByteRange {
  std::size_t lower = 0;
  std::size_t upper = 0;
  friend bool operator==(const ByteRange&, const ByteRange&) = default;
};

// Which parts of a file may be changed: all of it, or only the given ranges.
class Selection {
 public:
  static Selection infinite() { return Selection{}; }
  // An empty list gives the infinite selection.
  static Selection fromOffsetRanges(std::vector<ByteRange> ranges) { return Selection{std::move(ranges)}; }

  bool isInfinite() const { return ranges_.empty(); }
  const std::vector<ByteRange>& ranges() const { return ranges_; }

  bool contains(std::size_t position) const {
    if (isInfinite()) return true;
    for (const auto& range : ranges_)
      if (range.lower <= position && position < range.upper) return true;
    return false;
  }

  // Touching ends count as overlapping.
  bool overlapsOrTouches(ByteRange other) const {
    if (isInfinite()) return true;
    for (const auto& range : ranges_)
      if (range.upper >= other.lower && other.upper >= range.lower) return true;
    return false;
  }

  // Whether [start, end) (a node with its trivia) lies wholly inside one selected range.
  bool encloses(std::size_t start, std::size_t end) const {
    if (isInfinite()) return true;
    for (const auto& range : ranges_)
      if (range.lower <= start && end <= range.upper) return true;
    return false;
  }

  friend bool operator==(const Selection&, const Selection&) = default;

 private:
  Selection() = default;
  explicit Selection(std::vector<ByteRange> ranges) : ranges_(std::move(ranges)) {}

  std::vector<ByteRange> ranges_;
};

}  // namespace tresslo
