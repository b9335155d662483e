#include <ordavine/textlayout/block_pool.h>

#include <algorithm>
#include <cstdlib>
#include <mutex>
#include <new>

namespace ordavine {

// A chunk begins with a link to the chunk before it. Blocks start 16 bytes in and each class's
// size is a multiple of BlockPool::alignment, so every block keeps that alignment.
struct BlockPool::Chunk {
  Chunk* previous;
};

namespace {
// Blocks up to a quarter of a chunk are cut from chunks; larger ones get a heap block each.
constexpr std::size_t chunkSize = std::size_t{1} << 16;
constexpr std::size_t largestCut = chunkSize / 4;
constexpr std::size_t batchBytes = 4096;
constexpr std::size_t chunkHeader = 16;

// Guards the links between lists, which change only when a thread starts or ends.
std::mutex listsMutex;
}  // namespace

constinit BlockPool::Lists* BlockPool::madeLists_ = nullptr;
constinit BlockPool::Lists* BlockPool::keptLists_ = nullptr;

// Gives a thread's lists back for keeping when the thread ends.
struct BlockPool::KeepAtThreadEnd {
  Lists* lists = nullptr;
  ~KeepAtThreadEnd() {
    const std::lock_guard lock(listsMutex);
    lists->nextKept = keptLists_;
    keptLists_ = lists;
  }
};
thread_local BlockPool::KeepAtThreadEnd BlockPool::keepAtThreadEnd_;

namespace {
// Gives the pooled memory back when the program ends, if nothing still uses it.
struct ReturnAtExit {
  ~ReturnAtExit() { BlockPool::returnToHeap(); }
} returnAtExit;
}  // namespace

BlockPool::Lists& BlockPool::takeLists() {
  Lists* lists = nullptr;
  {
    const std::lock_guard lock(listsMutex);
    if (keptLists_ != nullptr) {
      lists = keptLists_;
      keptLists_ = lists->nextKept;
    }
  }
  if (lists == nullptr) {
    lists = static_cast<Lists*>(heapBlock(sizeof(Lists)));
    *lists = Lists{};
    const std::lock_guard lock(listsMutex);
    lists->nextMade = madeLists_;
    madeLists_ = lists;
  }
  keepAtThreadEnd_.lists = lists;
  ownLists_ = lists;
  return *lists;
}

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

void* BlockPool::carve(Lists& lists, int sizeClass) {
  const std::size_t size = sizeOfClass(sizeClass);
  if (size > largestCut) {
    lists.counts.heapBytes += size;
    return heapBlock(size);
  }
  Cursor& chunks = lists.cursor;
  if (static_cast<std::size_t>(chunks.end - chunks.next) < size) {
    static_assert(sizeof(Chunk) <= chunkHeader);
    auto* chunk = static_cast<Chunk*>(heapBlock(chunkSize));
    lists.counts.heapBytes += chunkSize;
    chunk->previous = lists.chunks;
    lists.chunks = chunk;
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
  FreeBlock* spares = lists.free[sizeClass];
  for (char* spare = block + size; spare != end; spare += size) {
    auto* freed = reinterpret_cast<FreeBlock*>(spare);
    freed->next = spares;
    spares = freed;
    poison(freed, size);
  }
  lists.free[sizeClass] = spares;
  return block;
}

void BlockPool::returnToHeap() noexcept {
  const std::lock_guard lock(listsMutex);
  std::size_t inUse = 0;
  for (const Lists* lists = madeLists_; lists != nullptr; lists = lists->nextMade)
    inUse += lists->counts.allocations - lists->counts.releases;  // wraps back: a block may move
  if (inUse != 0) return;
  for (Lists* lists = madeLists_; lists != nullptr; lists = lists->nextMade) {
    for (int sizeClass = 0; sizeClass < classCount; ++sizeClass) {
      const std::size_t size = sizeOfClass(sizeClass);
      // Blocks cut from chunks go with their chunks; only the larger ones are freed one by one.
      while (size > largestCut && lists->free[sizeClass] != nullptr) {
        FreeBlock* block = lists->free[sizeClass];
        unpoison(block, size);
        lists->free[sizeClass] = block->next;
        std::free(block);
      }
      lists->free[sizeClass] = nullptr;
    }
    while (Chunk* chunk = lists->chunks) {
      lists->chunks = chunk->previous;
      unpoison(chunk, chunkSize);
      std::free(chunk);
    }
    lists->cursor = {};
    lists->counts.heapBytes = 0;
  }
}

}  // namespace ordavine
