#include "syntax/Arena.h"

#include <new>

#include <sys/mman.h>

namespace tresslo::syntax {

namespace {
constexpr std::size_t hugePageSize = std::size_t{2} << 20;
}

Arena::Block Arena::allocateBlock(std::size_t& size) {
  void* memory = nullptr;
  if (size >= hugePageSize) {
    size = (size + hugePageSize - 1) / hugePageSize * hugePageSize;
    memory = std::aligned_alloc(hugePageSize, size);
    if (memory) madvise(memory, size, MADV_HUGEPAGE);
  } else {
    memory = std::malloc(size);
  }
  if (!memory) throw std::bad_alloc();
  return Block(static_cast<std::byte*>(memory));
}

void Arena::grow(std::size_t atLeast) {
  std::size_t size = std::max<std::size_t>(atLeast, nextBlockSize_);
  nextBlockSize_ = std::min(nextBlockSize_ * 2, maximumBlockSize);
  blocks_.push_back(allocateBlock(size));
  blockSize_ = size;
  used_ = 0;
  totalBytes_ += size;
}

}  // namespace tresslo::syntax
