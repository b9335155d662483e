#pragma once
// Counts the allocations of a test binary, so tests can state how many an operation makes:
// every global operator new call. Link tests/support/allocation_counter.cpp to use it. It can
// also make one allocation fail, so that tests can reach the paths taken when memory runs out.

#include <cstddef>

std::size_t allocationsSoFar();
std::size_t releasesSoFar();

// Makes the nth allocation from now (1 for the next one) throw std::bad_alloc, once; 0 makes
// none fail. A failed allocation is not counted.
void failAllocation(std::size_t nth);
// Whether an allocation was made to fail since the last failAllocation call.
bool allocationFailed();

// Allocations and releases made since construction.
class AllocationScope {
public:
  AllocationScope() : allocations_(allocationsSoFar()), releases_(releasesSoFar()) {}
  std::size_t allocations() const { return allocationsSoFar() - allocations_; }
  std::size_t releases() const { return releasesSoFar() - releases_; }

private:
  std::size_t allocations_;
  std::size_t releases_;
};
