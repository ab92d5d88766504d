#include "syntax/Arena.h"

namespace tresslo::syntax {

void Arena::grow(std::size_t atLeast) {
  std::size_t size = bulk::roundedSize(std::max(atLeast, nextBlockSize_));
  nextBlockSize_ = std::min(nextBlockSize_ * 2, maximumBlockSize);
  blocks_.emplace_back(size);
  used_ = 0;
  totalBytes_ += size;
}

}  // namespace tresslo::syntax
