#pragma once
// The memory of one layout tree: the boxes, list nodes and text copies made for a tree come from
// chunks that its arena takes from the heap as the tree grows, and go back all at once when the
// box that owns the arena is destroyed. An arena has no thread of its own and no state shared
// with other arenas, so a tree may be built, rendered and destroyed on different threads (one at
// a time, as for any object). An element moved from one tree into another keeps its memory: the
// receiving arena takes a share of the arena it stands in, which goes when its last share does.
//
// Sanitizer and memcheck builds hand out every part as a heap block of its own instead, so that
// they see each box and text: a write past a text copy or a use after the tree is gone is
// reported as it is for plain heap objects.

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>

namespace ordavine::detail {

// False where every part is a heap block of its own (the sanitizer and memcheck builds).
bool layoutArenaPools() noexcept;

class LayoutArena {
public:
  // An arena with one share, its creator's.
  static LayoutArena* create();
  // Gives up a share; the last frees every part handed out (whose objects must have been
  // destroyed or be trivial) and gives up the shares this arena took.
  static void release(LayoutArena* arena) noexcept;
  // Takes a share of other, given up when this arena goes; once for each other arena. other
  // must not keep this arena, directly or through others: two arenas that kept each other would
  // never go (builds without NDEBUG assert it).
  void keep(LayoutArena& other);
  LayoutArena(const LayoutArena&) = delete;
  LayoutArena& operator=(const LayoutArena&) = delete;

  // size bytes aligned to alignment, a power of two no larger than alignof(std::max_align_t).
  void* allocate(std::size_t size, std::size_t alignment) {
    void* part = cursor_;
    auto space = static_cast<std::size_t>(end_ - cursor_);
    if (cursor_ == nullptr || std::align(alignment, size, part, space) == nullptr)
      return allocateSlow(size, alignment);
    cursor_ = static_cast<char*>(part) + size;
    return part;
  }

  // Whether a box of its own (made by new, not in this arena) was ever linked under a box of
  // this arena: only then must destroying the tree visit its boxes one by one.
  void noteBoxOfItsOwn() { holdsBoxesOfTheirOwn_ = true; }
  bool holdsBoxesOfTheirOwn() const { return holdsBoxesOfTheirOwn_; }

  // A list of arenas waiting to be released, linked through the arenas themselves.
  LayoutArena* nextToRelease() const { return nextToRelease_; }
  void setNextToRelease(LayoutArena* next) { nextToRelease_ = next; }
  // Releases every arena of such a list.
  static void releaseAll(LayoutArena* first) noexcept;

private:
  // Ahead of every chunk (or, without pooling, every part).
  struct alignas(alignof(std::max_align_t)) Block {
    Block* next;
  };

  // A share of another arena, kept in this one's memory.
  struct Kept {
    LayoutArena* arena;
    Kept* next;
  };

  LayoutArena() = default;
  ~LayoutArena() = default;
  void* allocateSlow(std::size_t size, std::size_t alignment);
  static void destroy(LayoutArena* arena) noexcept;
  bool keeps(const LayoutArena& other) const noexcept;
  bool reaches(const LayoutArena& other) const;

  char* cursor_ = nullptr;  // the free rest of the current chunk; null without pooling
  char* end_ = nullptr;
  Block* blocks_ = nullptr;  // every chunk but the one the arena itself stands in
  std::size_t nextChunk_ = 0;
  Kept* kept_ = nullptr;
  LayoutArena* nextToRelease_ = nullptr;
  // Shares may be given up on different threads, when trees that share an arena go there.
  std::atomic<std::uint32_t> shares_ = 1;
  bool holdsBoxesOfTheirOwn_ = false;
};

}  // namespace ordavine::detail
