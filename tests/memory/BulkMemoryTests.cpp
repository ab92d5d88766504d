/*
 * Tests the bulk allocator. Requests round up to a power of two no smaller than bulk::minimumSize.
 * Released buffers go into a cache kept per thread and come back for later requests of the same
 * rounded size. allocateAtLeast may return a larger cached buffer and reports its size.
 * BulkAllocator lets standard containers use this memory.
 */
#include "memory/BulkMemory.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <thread>
#include <vector>

namespace tresslo {
namespace {

TEST(BulkMemory, SizesArePowersOfTwoFromTheMinimum) {
  EXPECT_EQ(bulk::roundedSize(1), bulk::minimumSize);
  EXPECT_EQ(bulk::roundedSize(bulk::minimumSize), bulk::minimumSize);
  EXPECT_EQ(bulk::roundedSize(bulk::minimumSize + 1), 2 * bulk::minimumSize);
  // 3 MiB plus 5 bytes rounds up to the next power of two, 4 MiB.
  EXPECT_EQ(bulk::roundedSize((std::size_t{3} << 20) + 5), std::size_t{4} << 20);
}

TEST(BulkMemory, ReleasedBuffersServeTheNextRequestOfTheirSizeOnTheSameThread) {
  for (std::size_t size : {bulk::minimumSize * 3, std::size_t{5} << 20}) {
    void* first = bulk::allocate(size);
    std::memset(first, 0xab, bulk::roundedSize(size));
    bulk::release(first, size);
    // A request one byte smaller rounds to the same size, so it gets back the buffer just
    // released. The memset above shows that the whole rounded size is usable.
    void* again = bulk::allocate(size - 1);
    EXPECT_EQ(again, first) << size;
    bulk::release(again, size - 1);
  }

  // Another thread has its own buffers.
  void* mine = bulk::allocate(bulk::minimumSize);
  bulk::release(mine, bulk::minimumSize);
  void* theirs = nullptr;
  std::thread([&] {
    theirs = bulk::allocate(bulk::minimumSize);
    bulk::release(theirs, bulk::minimumSize);
  }).join();
  // The new thread's cache starts empty, so it cannot receive mine, which sits released in this
  // thread's cache.
  EXPECT_NE(theirs, mine);
}

TEST(BulkMemory, ATakerOfAnySizeGetsTheSmallestLargerReleasedBuffer) {
  // A new thread starts with no released buffers.
  std::thread([] {
    void* large = bulk::allocate(16 * bulk::minimumSize);
    void* larger = bulk::allocate(64 * bulk::minimumSize);
    bulk::release(larger, 64 * bulk::minimumSize);
    bulk::release(large, 16 * bulk::minimumSize);

    // An exact taker does not get a larger buffer.
    void* exact = bulk::allocate(2 * bulk::minimumSize);
    EXPECT_NE(exact, large);
    EXPECT_NE(exact, larger);

    std::size_t size = 2 * bulk::minimumSize;
    // allocateAtLeast takes the smallest cached buffer that is large enough, 16x rather than 64x,
    // and writes 16x back into size so the caller can use and release the full length.
    void* taken = bulk::allocateAtLeast(size);
    EXPECT_EQ(taken, large);
    EXPECT_EQ(size, 16 * bulk::minimumSize);
    std::memset(taken, 0, size);

    bulk::release(exact, 2 * bulk::minimumSize);
    bulk::release(taken, size);
  }).join();
}

TEST(BulkMemory, BuffersReleasedWhileTheirThreadEndsAreFreed) {
  std::thread([] {
    struct Holder {
      void* buffer = nullptr;
      ~Holder() { bulk::release(buffer, bulk::minimumSize); }
    };
    // Constructed before the thread's cache, so destroyed after it.
    thread_local Holder holder;
    bulk::release(bulk::allocate(2 * bulk::minimumSize), 2 * bulk::minimumSize);
    // The holder releases its buffer after the thread's cache is destroyed, so a release that
    // comes that late must still be handled.
    holder.buffer = bulk::allocate(bulk::minimumSize);
  }).join();
}

TEST(BulkMemory, VectorsKeepTheirContentsWhileGrowingAcrossTheThreshold) {
  std::vector<std::uint64_t, BulkAllocator<std::uint64_t>> values;
  // A million 8-byte values grow the vector through many reallocations; elements sampled every
  // 9973 must keep their values, and shrink_to_fit reallocates once more.
  for (std::uint64_t i = 0; i < 1'000'000; ++i) values.push_back(i * 7);
  for (std::uint64_t i = 0; i < values.size(); i += 9973) ASSERT_EQ(values[i], i * 7);
  values.shrink_to_fit();
  EXPECT_EQ(values.back(), 999'999u * 7);
}

}  // namespace
}  // namespace tresslo
