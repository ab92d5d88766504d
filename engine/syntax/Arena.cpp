/*
 * Starts a new block of at least `atLeast` bytes and doubles the next block size, up to the
 * maximum.
 */
#include "syntax/Arena.h"

namespace tresslo::syntax {

void Arena::grow(std::size_t atLeast) {
  blocks_.emplace_back(std::max(atLeast, nextBlockSize_));
  nextBlockSize_ = std::min(nextBlockSize_ * 2, maximumBlockSize);
  cursor_ = reinterpret_cast<std::uintptr_t>(blocks_.back().memory);
  limit_ = cursor_ + blocks_.back().size;
  totalBytes_ += blocks_.back().size;
}

}  // namespace tresslo::syntax
