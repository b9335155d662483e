#pragma once
// ShareCount: how many handles hold one Vector block. It is atomic, as std::shared_ptr's count
// is, so that handles sharing a block may be copied, written and released on different threads
// at once.
//
// Taking a share is relaxed: whoever copies a handle holds a share already, so the block cannot
// be freed meanwhile, and no other memory is published by the copy. Giving one up is
// acquire-release (an acquire load alone for the only holder): the holder whose release is the
// last frees the block, and every other holder's use of it must happen before that. The test before a write
// in place (shared()) is an acquire load for the same reason: the writer may be the only holder just because
// another thread has given up its share, and that thread's reads of the elements must be over first.

#include <atomic>
#include <cstdint>

namespace ordavine::detail {

class ShareCount {
public:
  ShareCount() = default;  // one share: the handle that made the block
  ShareCount(const ShareCount&) = delete;
  ShareCount& operator=(const ShareCount&) = delete;

  // Takes one more share unless the count already holds `largest`: false then, with the count
  // unchanged, so it never wraps. A compare-exchange, so that two threads cannot both pass the
  // test and carry the count past `largest` together.
  bool tryTake(std::uint32_t largest) noexcept {
    std::uint32_t held = count_.load(std::memory_order_relaxed);
    do {
      if (held >= largest) return false;
    } while (!count_.compare_exchange_weak(held, held + 1, std::memory_order_relaxed));
    return true;
  }

  // Gives up one share; true when it was the last, and the caller then frees the block. The
  // only holder needs no read-modify-write, whose lock costs more than the rest of a release:
  // no other handle can take a share of the block meanwhile, since it would have to copy the
  // caller's own.
  bool release() noexcept {
    return count_.load(std::memory_order_acquire) == 1 || count_.fetch_sub(1, std::memory_order_acq_rel) == 1;
  }

  // Whether other handles hold the block too. When not, the caller's handle is the only one, and
  // every other holder's release happened before this call returned.
  bool shared() const noexcept { return count_.load(std::memory_order_acquire) > 1; }

  // The count as it stands, for tests and diagnostics: another thread may change it at once.
  std::uint32_t value() const noexcept { return count_.load(std::memory_order_relaxed); }

private:
  std::atomic<std::uint32_t> count_{1};
};

}  // namespace ordavine::detail
