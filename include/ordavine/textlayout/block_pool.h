#pragma once
// Recycled heap blocks for the layout's small objects: boxes, list nodes, text copies and
// render scratch buffers. Every object still gets a block of its own when it is made and gives
// it back when it goes; a block given back waits on the free list of its size class and the
// next request of that class takes it again. A run makes and destroys tens of thousands of
// these objects in a handful of sizes, so after its first lines every request is met from
// memory the lines before returned, at a few instructions instead of the general heap's
// hundreds. What a class holds is the most of it alive at once, give or take a page.
//
// Each thread has lists of its own, so the common path takes no lock. A block may be given back
// on another thread than the one it came from: it joins that thread's lists, so memory stays
// with the threads that release it (a thread that only takes blocks while another only gives
// them back keeps cutting new chunks). The lists of a thread that ends are kept for the next
// thread that starts, and no block handed out ever loses its memory.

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

namespace ordavine {

class BlockPool {
public:
  // Requests above this go straight to the global heap.
  static constexpr std::size_t largestPooled = std::size_t{1} << 16;

  // Every block is aligned to this, enough for the layout's objects (pointers and sizes).
  static constexpr std::size_t alignment = 8;

  // A block of at least size bytes (size at least 1), aligned to alignment.
  static void* allocate(std::size_t size) {
    assert(size > 0);
    Lists& lists = ownLists();
    ++lists.counts.allocations;
    if (size > largestPooled) return heapBlock(size);
    const int sizeClass = classOf(size);
    FreeBlock* block = lists.free[sizeClass];
    if (block == nullptr) return carve(lists, sizeClass);
    unpoison(block, sizeOfClass(sizeClass));
    lists.free[sizeClass] = block->next;
    return block;
  }

  // Gives back a block from allocate with the same size.
  static void release(void* block, std::size_t size) noexcept {
    Lists& lists = ownLists();
    ++lists.counts.releases;
    if (size > largestPooled) {
      std::free(block);
      return;
    }
    const int sizeClass = classOf(size);
    auto* freed = static_cast<FreeBlock*>(block);
    freed->next = lists.free[sizeClass];
    lists.free[sizeClass] = freed;
    poison(freed, sizeOfClass(sizeClass));
  }

  // Requests served and blocks given back by this thread's lists since they were made, so tests
  // can state how many the layout makes.
  static std::size_t allocations() { return ownLists().counts.allocations; }
  static std::size_t releases() { return ownLists().counts.releases; }
  // Bytes this thread's lists hold from the heap: their chunks, and the larger blocks they keep.
  static std::size_t heapBytes() { return ownLists().counts.heapBytes; }

  // Returns the pooled memory of every thread's lists to the global heap, provided no block is
  // in use; otherwise does nothing. Only while no other thread uses the pool: the program does
  // this at exit.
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
  struct Chunk;
  // The uncut rest of the last chunk.
  struct Cursor {
    char* next;
    char* end;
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

  // One thread's lists, or the kept lists of an ended one.
  struct Lists {
    FreeBlock* free[classCount];
    Chunk* chunks;  // the last chunk taken; each links to the one before
    Cursor cursor;
    Counts counts;
    Lists* nextMade;  // every Lists ever made, for returnToHeap
    Lists* nextKept;  // the kept lists of ended threads
  };

  static Lists& ownLists() {
    Lists* lists = ownLists_;
    return lists != nullptr ? *lists : takeLists();
  }
  // On a thread's first request: kept lists if there are any, else new ones, given back for
  // keeping when the thread ends.
  static Lists& takeLists();
  struct KeepAtThreadEnd;

  // Guarded by a mutex: these links are touched when a thread starts or ends, never on a
  // request.
  static Lists* madeLists_;
  static Lists* keptLists_;
  static thread_local KeepAtThreadEnd keepAtThreadEnd_;

  // Takes a new block of the class when its free list is empty.
  static void* carve(Lists& lists, int sizeClass);
  // malloc's block, or std::bad_alloc.
  static void* heapBlock(std::size_t size);

#ifdef ORDA_BLOCK_POOL_POISONS
  static void poison(void* block, std::size_t size) { ASAN_POISON_MEMORY_REGION(block, size); }
  static void unpoison(void* block, std::size_t size) { ASAN_UNPOISON_MEMORY_REGION(block, size); }
#else
  static void poison(void*, std::size_t) {}
  static void unpoison(void*, std::size_t) {}
#endif

  static inline constinit thread_local Lists* ownLists_ = nullptr;
};

}  // namespace ordavine
