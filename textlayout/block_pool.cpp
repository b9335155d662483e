#include "textlayout/block_pool.h"

#include <algorithm>
#include <cstdlib>
#include <new>

namespace {
// Blocks up to a quarter of a chunk are cut from chunks; larger ones get a heap block each.
constexpr std::size_t chunkSize = std::size_t{1} << 16;
constexpr std::size_t largestCut = chunkSize / 4;
constexpr std::size_t batchBytes = 4096;

// A chunk begins with a link to the chunk before it. Blocks start 16 bytes in and each class's
// size is a multiple of BlockPool::alignment, so every block keeps that alignment.
struct Chunk {
  Chunk* previous;
};
constexpr std::size_t chunkHeader = 16;
static_assert(sizeof(Chunk) <= chunkHeader);

struct Chunks {
  Chunk* last;
  char* next;  // the uncut rest of the last chunk
  char* end;
};
constinit Chunks chunks = {};

// Gives the pooled memory back when the program ends, if nothing still uses it.
struct ReturnAtExit {
  ~ReturnAtExit() { BlockPool::returnToHeap(); }
} returnAtExit;
}  // namespace

// From malloc, not operator new: a program that replaces operator new (as the tests'
// allocation counter does) sees the pool's requests apart from its own. A failure is met as
// operator new meets it: the new handler, if one is installed, runs before each retry.
void* BlockPool::heapBlock(std::size_t size) {
  for (;;) {
    if (void* block = std::malloc(size)) return block;
    const std::new_handler handler = std::get_new_handler();
    if (handler == nullptr) throw std::bad_alloc();
    handler();
  }
}

void* BlockPool::carve(int sizeClass) {
  const std::size_t size = sizeOfClass(sizeClass);
  if (size > largestCut) {
    counts_.heapBytes += size;
    return heapBlock(size);
  }
  if (static_cast<std::size_t>(chunks.end - chunks.next) < size) {
    auto* chunk = static_cast<Chunk*>(heapBlock(chunkSize));
    counts_.heapBytes += chunkSize;
    chunk->previous = chunks.last;
    chunks.last = chunk;
    chunks.next = reinterpret_cast<char*>(chunk) + chunkHeader;
    chunks.end = reinterpret_cast<char*>(chunk) + chunkSize;
    poison(chunks.next, static_cast<std::size_t>(chunks.end - chunks.next));
  }
  // One block for the caller and, while the chunk lasts, up to a page's worth more for the
  // free list: a class that runs dry is usually about to need many.
  const std::size_t room = static_cast<std::size_t>(chunks.end - chunks.next);
  const std::size_t count = std::min(room, std::max(batchBytes, size)) / size;  // room holds one
  char* block = chunks.next;
  char* const end = block + count * size;
  chunks.next = end;
  unpoison(block, count * size);
  FreeBlock* spares = free_[sizeClass];
  for (char* spare = block + size; spare != end; spare += size) {
    auto* freed = reinterpret_cast<FreeBlock*>(spare);
    freed->next = spares;
    spares = freed;
    poison(freed, size);
  }
  free_[sizeClass] = spares;
  return block;
}

void BlockPool::returnToHeap() noexcept {
  if (counts_.allocations != counts_.releases) return;
  for (int sizeClass = 0; sizeClass < classCount; ++sizeClass) {
    const std::size_t size = sizeOfClass(sizeClass);
    // Blocks cut from chunks go with their chunks; only the larger ones are freed one by one.
    while (size > largestCut && free_[sizeClass] != nullptr) {
      FreeBlock* block = free_[sizeClass];
      unpoison(block, size);
      free_[sizeClass] = block->next;
      std::free(block);
    }
    free_[sizeClass] = nullptr;
  }
  while (Chunk* chunk = chunks.last) {
    chunks.last = chunk->previous;
    unpoison(chunk, chunkSize);
    std::free(chunk);
  }
  chunks = {};
  counts_.heapBytes = 0;
}
