#pragma once

#include <cstddef>
#include <new>

namespace tresslo {

// Memory for the few large buffers of a format run: syntax tree arenas and layout token streams. Faulting
// fresh pages in one at a time costs more than the formatting itself on some machines, so these buffers come
// in power-of-two sizes, the large ones on transparent huge pages, and each thread keeps a bounded number of
// the buffers it released for the next run.
namespace bulk {

// Buffers smaller than this are ordinary heap allocations.
inline constexpr std::size_t minimumSize = std::size_t{64} << 10;

// The size of the buffer that `allocate` hands out for a request of `size` bytes.
std::size_t roundedSize(std::size_t size);
// A buffer of `roundedSize(size)` bytes, aligned for any type; throws std::bad_alloc.
void* allocate(std::size_t size);
// A buffer of at least `roundedSize(size)` bytes; `size` becomes its actual size. Larger released buffers are
// taken too, for users that fill whatever they get.
void* allocateAtLeast(std::size_t& size);
// Gives back a buffer from `allocate(size)`.
void release(void* buffer, std::size_t size) noexcept;

// How many `T`s fill the buffer that a request for `count` of them gets; a container that reserves this many
// uses all of it and grows later.
template <class T>
std::size_t fullCapacity(std::size_t count) {
  return roundedSize(count * sizeof(T)) / sizeof(T);
}

}  // namespace bulk

// A standard allocator over bulk memory, for containers that grow to many megabytes.
template <class T>
struct BulkAllocator {
  using value_type = T;

  BulkAllocator() = default;
  template <class U>
  BulkAllocator(const BulkAllocator<U>&) noexcept {}

  T* allocate(std::size_t count) {
    std::size_t bytes = count * sizeof(T);
    if (bytes < bulk::minimumSize) return static_cast<T*>(::operator new(bytes));
    return static_cast<T*>(bulk::allocate(bytes));
  }
  void deallocate(T* pointer, std::size_t count) noexcept {
    std::size_t bytes = count * sizeof(T);
    if (bytes < bulk::minimumSize) return ::operator delete(pointer);
    bulk::release(pointer, bytes);
  }

  friend bool operator==(const BulkAllocator&, const BulkAllocator&) { return true; }
};

}  // namespace tresslo
