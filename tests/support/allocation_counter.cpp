// Replaces the global allocation functions with counting ones over malloc and free.
#include "support/allocation_counter.h"

#include <cstdlib>
#include <new>

namespace {
std::size_t allocations = 0;
std::size_t releases = 0;
std::size_t untilFailure = 0;  // allocations left before the one that fails; 0 for none
bool failed = false;

void* allocate(std::size_t size) {
  if (untilFailure != 0 && --untilFailure == 0) {
    failed = true;
    throw std::bad_alloc();
  }
  ++allocations;
  if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
  throw std::bad_alloc();
}

void release(void* p) {
  if (p == nullptr) return;
  ++releases;
  std::free(p);
}
}  // namespace

std::size_t allocationsSoFar() { return allocations; }
std::size_t releasesSoFar() { return releases; }

void failAllocation(std::size_t nth) {
  untilFailure = nth;
  failed = false;
}
bool allocationFailed() { return failed; }

void* operator new(std::size_t size) { return allocate(size); }
void* operator new[](std::size_t size) { return allocate(size); }
void operator delete(void* p) noexcept { release(p); }
void operator delete[](void* p) noexcept { release(p); }
void operator delete(void* p, std::size_t) noexcept { release(p); }
void operator delete[](void* p, std::size_t) noexcept { release(p); }
