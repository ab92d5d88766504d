#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <utility>
#include <vector>

#include "memory/BulkMemory.h"

namespace tresslo::syntax {

// Bump allocator for the nodes of one tree. Everything is freed at once when
// the arena goes away; nothing allocated here has a destructor that must run.
class Arena {
 public:
  Arena() = default;
  Arena(const Arena&) = delete;
  Arena& operator=(const Arena&) = delete;
  Arena(Arena&& other) noexcept { *this = std::move(other); }
  Arena& operator=(Arena&& other) noexcept {
    blocks_ = std::move(other.blocks_);
    cursor_ = std::exchange(other.cursor_, 0);
    limit_ = std::exchange(other.limit_, 0);
    nextBlockSize_ = other.nextBlockSize_;
    totalBytes_ = std::exchange(other.totalBytes_, 0);
    return *this;
  }

  void* allocate(std::size_t size, std::size_t alignment = alignof(std::max_align_t)) {
    std::uintptr_t start = (cursor_ + alignment - 1) & ~(alignment - 1);
    if (start + size >= limit_) {
      grow(size + alignment);
      start = (cursor_ + alignment - 1) & ~(alignment - 1);
    }
    cursor_ = start + size;
    return reinterpret_cast<void*>(start);
  }

  // Sizes the first block for roughly this many bytes, so that one source
  // file needs few blocks.
  void reserve(std::size_t bytes) {
    if (blocks_.empty()) grow(std::min(bytes, maximumBlockSize));
  }

  std::size_t bytesAllocated() const { return totalBytes_; }

 private:
  void grow(std::size_t atLeast);

  static constexpr std::size_t maximumBlockSize = std::size_t{8} << 20;

  // Blocks are bulk memory: reused by the next tree built on the same thread.
  struct Block {
    explicit Block(std::size_t atLeast) : size(atLeast) {
      memory = static_cast<std::byte*>(bulk::allocateAtLeast(size));
    }
    Block(Block&& other) noexcept : memory(std::exchange(other.memory, nullptr)), size(other.size) {}
    Block& operator=(Block&& other) noexcept {
      std::swap(memory, other.memory);
      std::swap(size, other.size);
      return *this;
    }
    ~Block() {
      if (memory) bulk::release(memory, size);
    }
    std::byte* memory;
    std::size_t size;
  };

  std::vector<Block> blocks_;
  // The free part of the last block, as addresses; both zero before the first block.
  std::uintptr_t cursor_ = 0;
  std::uintptr_t limit_ = 0;
  std::size_t nextBlockSize_ = bulk::minimumSize;
  std::size_t totalBytes_ = 0;
};

}  // namespace tresslo::syntax
