#pragma once
// Recycled heap blocks for the layout's small objects: boxes, list nodes, text copies and
// render scratch buffers. Every object still gets a block of its own when it is made and gives
// it back when it goes; a block given back waits on the free list of its size class and the
// next request of that class takes it again. A run makes and destroys tens of thousands of
// these objects in a handful of sizes, so after its first lines every request is met from
// memory the lines before returned, at a few instructions instead of the general heap's
// hundreds. What a class holds is the most of it alive at once, give or take a page.
//
// The lists are plain globals with no locking: the layout runs on one thread.

#include <bit>
#include <cassert>
#include <cstddef>
#include <cstdlib>

#if defined(__SANITIZE_ADDRESS__)
#define ORDA_BLOCK_POOL_POISONS 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ORDA_BLOCK_POOL_POISONS 1
#endif
#endif
#ifdef ORDA_BLOCK_POOL_POISONS
#include <sanitizer/asan_interface.h>
#endif

class BlockPool {
public:
  // Requests above this go straight to the global heap.
  static constexpr std::size_t largestPooled = std::size_t{1} << 16;

  // Every block is aligned to this, enough for the layout's objects (pointers and sizes).
  static constexpr std::size_t alignment = 8;

  // A block of at least size bytes (size at least 1), aligned to alignment.
  static void* allocate(std::size_t size) {
    assert(size > 0);
    ++counts_.allocations;
    if (size > largestPooled) return heapBlock(size);
    const int sizeClass = classOf(size);
    FreeBlock* block = free_[sizeClass];
    if (block == nullptr) return carve(sizeClass);
    unpoison(block, sizeOfClass(sizeClass));
    free_[sizeClass] = block->next;
    return block;
  }

  // Gives back a block from allocate with the same size.
  static void release(void* block, std::size_t size) noexcept {
    ++counts_.releases;
    if (size > largestPooled) {
      std::free(block);
      return;
    }
    const int sizeClass = classOf(size);
    auto* freed = static_cast<FreeBlock*>(block);
    freed->next = free_[sizeClass];
    free_[sizeClass] = freed;
    poison(freed, sizeOfClass(sizeClass));
  }

  // Requests served and blocks given back since the program started, so tests can state how
  // many the layout makes.
  static std::size_t allocations() { return counts_.allocations; }
  static std::size_t releases() { return counts_.releases; }
  // Bytes the pool holds from the heap: its chunks, and the larger blocks it keeps.
  static std::size_t heapBytes() { return counts_.heapBytes; }

  // Returns all pooled memory to the global heap, provided no block is in use; otherwise does
  // nothing. The program does this at exit.
  static void returnToHeap() noexcept;

private:
  struct FreeBlock {
    FreeBlock* next;
  };
  struct Counts {
    std::size_t allocations;
    std::size_t releases;
    std::size_t heapBytes;
  };

  // Up to 256 bytes in steps of 8, then powers of two up to largestPooled.
  static constexpr int smallClasses = 32;
  static constexpr int classCount = smallClasses + 8;

  static int classOf(std::size_t size) {
    if (size <= 256) return static_cast<int>((size - 1) >> 3);
    return smallClasses + static_cast<int>(std::bit_width((size - 1) >> 9));
  }
  static std::size_t sizeOfClass(int sizeClass) {
    if (sizeClass < smallClasses) return static_cast<std::size_t>(sizeClass + 1) << 3;
    return std::size_t{512} << (sizeClass - smallClasses);
  }

  // Takes a new block of the class when its free list is empty.
  static void* carve(int sizeClass);
  // malloc's block, or std::bad_alloc.
  static void* heapBlock(std::size_t size);

#ifdef ORDA_BLOCK_POOL_POISONS
  static void poison(void* block, std::size_t size) { ASAN_POISON_MEMORY_REGION(block, size); }
  static void unpoison(void* block, std::size_t size) { ASAN_UNPOISON_MEMORY_REGION(block, size); }
#else
  static void poison(void*, std::size_t) {}
  static void unpoison(void*, std::size_t) {}
#endif

  static inline constinit FreeBlock* free_[classCount] = {};
  static inline constinit Counts counts_ = {};
};
