#include "memory/BulkMemory.h"

#include <algorithm>
#include <bit>
#include <cstdlib>
#include <vector>

#include <sys/mman.h>

namespace tresslo::bulk {

namespace {

constexpr std::size_t hugePageSize = std::size_t{2} << 20;
// The most one thread keeps between runs: enough for the trees and streams of any file up to about 8 MB. Only
// buffers a run actually used are kept.
constexpr std::size_t cacheLimit = std::size_t{512} << 20;

void* allocateFresh(std::size_t size) {
  if (size < hugePageSize) return std::malloc(size);
  void* buffer = std::aligned_alloc(hugePageSize, size);
  if (buffer) madvise(buffer, size, MADV_HUGEPAGE);
  return buffer;
}

struct ReleasedBuffers {
  struct Entry {
    void* buffer;
    std::size_t size;
  };
  std::vector<Entry> entries;
  std::size_t bytes = 0;
};

// Set once the thread's buffers are gone; trivially destructible, so it stays readable while the thread ends
// and objects destroyed after the cache still give their buffers back safely.
thread_local bool releasedBuffersGone = false;

// The calling thread's released buffers; null while the thread ends.
ReleasedBuffers* releasedBuffers() {
  struct Owner {
    ReleasedBuffers buffers;
    ~Owner() {
      releasedBuffersGone = true;
      for (const ReleasedBuffers::Entry& entry : buffers.entries) std::free(entry.buffer);
    }
  };
  if (releasedBuffersGone) return nullptr;
  thread_local Owner owner;
  return &owner.buffers;
}

// The smallest released buffer of `size` bytes or, when `orLarger`, more; null when there is none.
void* takeReleased(std::size_t& size, bool orLarger) {
  ReleasedBuffers* cache = releasedBuffers();
  if (!cache) return nullptr;
  auto best = cache->entries.end();
  for (auto entry = cache->entries.begin(); entry != cache->entries.end(); ++entry) {
    bool fits = orLarger ? entry->size >= size : entry->size == size;
    if (fits && (best == cache->entries.end() || entry->size < best->size)) best = entry;
  }
  if (best == cache->entries.end()) return nullptr;
  void* buffer = best->buffer;
  size = best->size;
  cache->bytes -= size;
  cache->entries.erase(best);
  return buffer;
}

void* allocate(std::size_t& size, bool orLarger) {
  size = roundedSize(size);
  if (void* buffer = takeReleased(size, orLarger)) return buffer;
  void* buffer = allocateFresh(size);
  if (!buffer) throw std::bad_alloc();
  return buffer;
}

}  // namespace

std::size_t roundedSize(std::size_t size) { return std::bit_ceil(std::max(size, minimumSize)); }

void* allocate(std::size_t size) { return allocate(size, false); }

void* allocateAtLeast(std::size_t& size) { return allocate(size, true); }

void release(void* buffer, std::size_t size) noexcept {
  size = roundedSize(size);
  ReleasedBuffers* cache = releasedBuffers();
  if (cache && cache->bytes + size <= cacheLimit) {
    try {
      cache->entries.push_back({buffer, size});
      cache->bytes += size;
      return;
    } catch (const std::bad_alloc&) {
    }
  }
  std::free(buffer);
}

}  // namespace tresslo::bulk
