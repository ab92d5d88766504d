#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <vector>

namespace tresslo::syntax {

// Bump allocator for the nodes of one tree. Everything is freed at once when
// the arena goes away; nothing allocated here has a destructor that must run.
class Arena {
 public:
  Arena() = default;
  Arena(const Arena&) = delete;
  Arena& operator=(const Arena&) = delete;
  Arena(Arena&&) noexcept = default;
  Arena& operator=(Arena&&) noexcept = default;

  void* allocate(std::size_t size, std::size_t alignment = alignof(std::max_align_t)) {
    std::size_t start = (used_ + alignment - 1) & ~(alignment - 1);
    if (blocks_.empty() || start + size > blockSize_) {
      grow(size + alignment);
      start = (used_ + alignment - 1) & ~(alignment - 1);
    }
    used_ = start + size;
    return blocks_.back().get() + start;
  }

  // Sizes the first block for roughly this many bytes, so that one source
  // file needs few blocks.
  void reserve(std::size_t bytes) {
    if (blocks_.empty()) grow(std::min(bytes, maximumBlockSize));
  }

  std::size_t bytesAllocated() const { return totalBytes_; }

 private:
  void grow(std::size_t atLeast);

  // Blocks stay below the allocator's mmap threshold, so the memory of one
  // tree is reused for the next instead of being faulted in again.
  static constexpr std::size_t maximumBlockSize = std::size_t{8} << 20;

  struct FreeBlock {
    void operator()(std::byte* block) const { std::free(block); }
  };
  using Block = std::unique_ptr<std::byte[], FreeBlock>;
  // Large blocks are aligned for transparent huge pages: a tree fills its
  // memory at once, and faulting it in 2 MB at a time is far cheaper.
  static Block allocateBlock(std::size_t& size);

  std::vector<Block> blocks_;
  std::size_t blockSize_ = 0;
  std::size_t used_ = 0;
  std::size_t nextBlockSize_ = 64 * 1024;
  std::size_t totalBytes_ = 0;
};

}  // namespace tresslo::syntax
