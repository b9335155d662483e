#include <ordavine/textlayout/layout_arena.h>

#include "arena_pools.h"

#include <algorithm>
#include <cassert>
#include <cstddef>
#include <new>
#include <vector>

namespace ordavine::detail {

namespace {
constexpr bool pools = arenaPools;

// The first chunk holds the arena and a short line's boxes; chunks then double, up to a size
// that glibc still serves from its heap rather than by mapping pages of its own.
constexpr std::size_t firstChunk = 256;
constexpr std::size_t largestChunk = std::size_t{64} << 10;
}  // namespace

bool layoutArenaPools() noexcept { return pools; }

LayoutArena* LayoutArena::create() {
  if constexpr (!pools) return new LayoutArena;
  static_assert(sizeof(LayoutArena) <= firstChunk / 2);
  void* chunk = ::operator new(firstChunk);
  auto* arena = ::new (chunk) LayoutArena;
  arena->cursor_ = static_cast<char*>(chunk) + sizeof(LayoutArena);
  arena->end_ = static_cast<char*>(chunk) + firstChunk;
  arena->nextChunk_ = 2 * firstChunk;
  return arena;
}

bool LayoutArena::keeps(const LayoutArena& other) const noexcept {
  for (const Kept* kept = kept_; kept != nullptr; kept = kept->next)
    if (kept->arena == &other) return true;
  return false;
}

bool LayoutArena::reaches(const LayoutArena& other) const {
  // The arenas kept form no cycle, so a walk over them ends; a list, not calls, for any depth.
  std::vector<const LayoutArena*> pending{this};
  while (!pending.empty()) {
    const LayoutArena* arena = pending.back();
    pending.pop_back();
    if (arena == &other) return true;
    for (const Kept* kept = arena->kept_; kept != nullptr; kept = kept->next) pending.push_back(kept->arena);
  }
  return false;
}

void LayoutArena::keep(LayoutArena& other) {
  // Each arena is kept once; one that this arena stands behind may not keep it in turn, since
  // two arenas keeping each other would never go.
  if (&other == this) return;
  if (keeps(other)) {
    if (other.holdsBoxesOfTheirOwn_) holdsBoxesOfTheirOwn_ = true;
    return;
  }
  assert(!other.reaches(*this) && "a box moved back into a tree whose memory it keeps");
  auto* kept = ::new (allocate(sizeof(Kept), alignof(Kept))) Kept{&other, kept_};
  other.shares_.fetch_add(1, std::memory_order_relaxed);
  kept_ = kept;
  if (other.holdsBoxesOfTheirOwn_) holdsBoxesOfTheirOwn_ = true;  // they may come along
}

void LayoutArena::release(LayoutArena* arena) noexcept {
  arena->nextToRelease_ = nullptr;
  releaseAll(arena);
}

void LayoutArena::releaseAll(LayoutArena* first) noexcept {
  // Lists rather than calls, so that arenas keeping arenas to any depth go without nesting. Only
  // the thread that gave up an arena's last share links it into its list of those to destroy.
  LayoutArena* last = nullptr;
  const auto giveUp = [&last](LayoutArena* arena) {
    if (arena->shares_.fetch_sub(1, std::memory_order_acq_rel) != 1) return;
    arena->nextToRelease_ = last;
    last = arena;
  };
  while (first != nullptr) {
    LayoutArena* arena = first;
    first = arena->nextToRelease_;  // read before the share goes
    giveUp(arena);
  }
  while (last != nullptr) {
    LayoutArena* arena = last;
    last = arena->nextToRelease_;
    for (const Kept* kept = arena->kept_; kept != nullptr; kept = kept->next) giveUp(kept->arena);
    destroy(arena);
  }
}

void LayoutArena::destroy(LayoutArena* arena) noexcept {
  for (Block* block = arena->blocks_; block != nullptr;) {
    Block* next = block->next;
    ::operator delete(block);
    block = next;
  }
  if constexpr (pools) {
    arena->~LayoutArena();
    ::operator delete(arena);  // the first chunk, which the arena stands in
  } else {
    delete arena;
  }
}

void* LayoutArena::allocateSlow(std::size_t size, std::size_t alignment) {
  // A part that would take most of a chunk gets a block of its own, and the current chunk stays.
  const bool alone = !pools || size + alignment > nextChunk_ / 2;
  const std::size_t payload = alone ? size : nextChunk_ - sizeof(Block);
  if (payload > static_cast<std::size_t>(-1) - sizeof(Block)) throw std::bad_alloc();
  auto* block = static_cast<Block*>(::operator new(sizeof(Block) + payload));
  block->next = blocks_;
  blocks_ = block;
  char* start = reinterpret_cast<char*>(block + 1);  // max_align_t-aligned, as Block is
  if (alone) return start;
  nextChunk_ = std::min(2 * nextChunk_, largestChunk);
  cursor_ = start;
  end_ = start + payload;
  return allocate(size, alignment);
}

}  // namespace ordavine::detail
