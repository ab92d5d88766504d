#pragma once

#include <cstddef>
#include <cstdint>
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

  // Reserves room for roughly this many bytes so that one source file needs few blocks.
  void reserve(std::size_t bytes) {
    if (blocks_.empty()) grow(bytes);
  }

  std::size_t bytesAllocated() const { return totalBytes_; }

 private:
  void grow(std::size_t atLeast) {
    std::size_t size = std::max<std::size_t>(atLeast, nextBlockSize_);
    nextBlockSize_ = std::min<std::size_t>(nextBlockSize_ * 2, std::size_t{64} << 20);
    blocks_.push_back(std::make_unique_for_overwrite<std::byte[]>(size));
    blockSize_ = size;
    used_ = 0;
    totalBytes_ += size;
  }

  std::vector<std::unique_ptr<std::byte[]>> blocks_;
  std::size_t blockSize_ = 0;
  std::size_t used_ = 0;
  std::size_t nextBlockSize_ = 64 * 1024;
  std::size_t totalBytes_ = 0;
};

}  // namespace tresslo::syntax
