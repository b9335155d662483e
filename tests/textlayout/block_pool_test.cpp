/*
 * Checks the pool beneath the layout boxes from its public calls alone: which block comes back
 * after a release, whether blocks overlap, what the counters say and when chunks go back to the
 * heap. Every block is released with the size it was requested with, since the pool takes the size
 * from its caller. The threaded test works in two rounds separated by joins, the second releasing
 * what the first allocated. Tests leave no block in use, which the heap test relies on when it
 * expects the pool to shrink to zero bytes.
 */
#include <ordavine/textlayout/block_pool.h>
#include <ordavine/textlayout/text_box.h>

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

using namespace ordavine;

namespace {

// Sizes at both ends of the classes, and beyond the pooled ones.
const std::size_t kSizes[] = {1,    15,    16,    17,    255,   256,   257,   511,   512,   513,
                              4033, 16384, 16385, 32768, 32769, 65535, 65536, 65537, 100000};

TEST(BlockPool, AReleasedBlockIsTheNextOfItsClass) {
  for (std::size_t size : kSizes) {
    // Immediate reuse is expected of pooled sizes only, so larger ones are left out here; the
    // other tests still cover them.
    if (size > BlockPool::largestPooled) continue;
    void* first = BlockPool::allocate(size);
    BlockPool::release(first, size);
    void* again = BlockPool::allocate(size);
    EXPECT_EQ(again, first) << size;
    BlockPool::release(again, size);
  }
  // 17 to 24 bytes are one class.
  void* small = BlockPool::allocate(17);
  // The freed 17-byte block must serve the 24-byte request, while 25 bytes already belong to the
  // next class.
  BlockPool::release(small, 17);
  void* sameClass = BlockPool::allocate(24);
  EXPECT_EQ(sameClass, small);
  void* nextClass = BlockPool::allocate(25);
  EXPECT_NE(nextClass, small);
  BlockPool::release(sameClass, 24);
  BlockPool::release(nextClass, 25);
}

TEST(BlockPool, BlocksInUseAreSeparateAndHoldTheirWholeSize) {
  struct Held {
    char* block;
    std::size_t size;
  };
  std::vector<Held> held;
  for (int round = 0; round < 3; ++round)
    for (std::size_t size : kSizes) held.push_back({static_cast<char*>(BlockPool::allocate(size)), size});
  for (const Held& h : held) EXPECT_EQ(reinterpret_cast<std::uintptr_t>(h.block) % BlockPool::alignment, 0u);
  // All 57 blocks are filled before any is checked, so a block that overlapped a later one would
  // show the later letter. The letters repeat after 50 blocks: block 50 gets 'A' again, like block
  // 0.
  for (std::size_t i = 0; i < held.size(); ++i)
    std::memset(held[i].block, static_cast<int>('A' + i % 50), held[i].size);
  for (std::size_t i = 0; i < held.size(); ++i) {
    const std::vector<char> expected(held[i].size, static_cast<char>('A' + i % 50));
    EXPECT_EQ(std::memcmp(held[i].block, expected.data(), held[i].size), 0) << held[i].size;
  }
  for (const Held& h : held) BlockPool::release(h.block, h.size);
}

TEST(BlockPool, CountsEveryRequestAndRelease) {
  // The counters also hold what earlier tests did, so only differences from these starting values
  // are compared.
  const std::size_t allocations = BlockPool::allocations();
  const std::size_t releases = BlockPool::releases();
  std::vector<void*> blocks;
  for (std::size_t size : kSizes) blocks.push_back(BlockPool::allocate(size));
  EXPECT_EQ(BlockPool::allocations() - allocations, std::size(kSizes));
  for (std::size_t i = 0; i < blocks.size(); ++i) BlockPool::release(blocks[i], kSizes[i]);
  EXPECT_EQ(BlockPool::releases() - releases, std::size(kSizes));
}

TEST(BlockPool, ReturnsItsMemoryOnlyWhenNoBlockIsInUse) {
  void* block = BlockPool::allocate(40);
  ASSERT_GT(BlockPool::heapBytes(), 0u);
  // One 40-byte block in use must keep the whole amount held, so the figure is taken before the
  // first returnToHeap and compared after it.
  const std::size_t held = BlockPool::heapBytes();
  BlockPool::returnToHeap();
  EXPECT_EQ(BlockPool::heapBytes(), held);  // the block keeps its chunk
  BlockPool::release(block, 40);
  BlockPool::returnToHeap();
  EXPECT_EQ(BlockPool::heapBytes(), 0u);
  void* fresh = BlockPool::allocate(40);  // and the pool starts again
  EXPECT_GT(BlockPool::heapBytes(), 0u);
  BlockPool::release(fresh, 40);
}

// Threads build and render layouts at once, and release blocks that other threads took: each
// thread's lists are its own, and a block handed on stays whole until it is released.
TEST(BlockPool, ThreadsLayOutAtOnceAndPassBlocksOn) {
  constexpr int threadCount = 8;
  constexpr int blocksEach = 2000;
  std::vector<std::vector<char*>> taken(threadCount);
  // Each thread writes only its own slot and the slots are read after the joins, so plain ints do
  // without a lock.
  std::vector<int> wrong(threadCount, 0);
  const auto layOut = [&](int t) {
    for (int i = 0; i < 300; ++i) {
      // Gives every thread its own numbers, 3000 to 3299 for thread 3, so text that leaked from
      // another thread's layout would not match.
      const std::string number = std::to_string(t * 1000 + i);
      TextBox line;
      line.appendText("x").appendText(number.c_str());
      char buffer[64];
      line.render(buffer, sizeof buffer);
      if (buffer[0] != 'x' || buffer + 1 != number + '\n') ++wrong[static_cast<std::size_t>(t)];
    }
  };
  std::vector<std::thread> threads;
  threads.reserve(threadCount);
  for (int t = 0; t < threadCount; ++t)
    threads.emplace_back([&, t] {
      layOut(t);
      for (int i = 0; i < blocksEach; ++i) {
        const std::size_t size = kSizes[i % 8];
        auto* block = static_cast<char*>(BlockPool::allocate(size));
        std::memset(block, 'a' + t, size);
        taken[static_cast<std::size_t>(t)].push_back(block);
      }
    });
  // The joins end all writing to taken, so the second round can read other threads' lists without
  // a lock.
  for (std::thread& thread : threads) thread.join();
  threads.clear();
  for (int t = 0; t < threadCount; ++t)
    threads.emplace_back([&, t] {
      // Each thread takes its neighbour's blocks, the last wrapping round to thread 0, so every
      // list is released exactly once and never by the thread that filled it.
      const int from = (t + 1) % threadCount;
      for (int i = 0; i < blocksEach; ++i) {
        char* block = taken[static_cast<std::size_t>(from)][static_cast<std::size_t>(i)];
        // Sizes are not stored with the blocks; the same i % 8 as in the first round gives back
        // the size that release needs.
        const std::size_t size = kSizes[i % 8];
        for (std::size_t k = 0; k < size; ++k)
          if (block[k] != 'a' + from) ++wrong[static_cast<std::size_t>(t)];
        BlockPool::release(block, size);
      }
      // Lays out once more after the foreign blocks were released to this thread, when its lists
      // may hand them out again.
      layOut(t);
    });
  for (std::thread& thread : threads) thread.join();
  for (int t = 0; t < threadCount; ++t) EXPECT_EQ(wrong[static_cast<std::size_t>(t)], 0) << "thread " << t;

  // The lists of the threads that ended are kept for the next one, not made anew.
  std::size_t heldAtStart = 0;
  std::thread([&] { heldAtStart = BlockPool::heapBytes(); }).join();
  EXPECT_GT(heldAtStart, 0u);
}

#ifdef ORDA_BLOCK_POOL_POISONS
// Under AddressSanitizer a block waiting for reuse is poisoned: touching it is reported.
TEST(BlockPoolDeathTest, UseAfterReleaseIsReported) {
  // EXPECT_DEATH runs the block in a child process and matches its error output. The volatile
  // pointer keeps the compiler from dropping a write that nothing reads.
  EXPECT_DEATH(
      {
        auto* block = static_cast<volatile char*>(BlockPool::allocate(24));
        BlockPool::release(const_cast<char*>(block), 24);
        block[0] = 'x';
      },
      "use-after-poison");
}
#endif

}  // namespace
