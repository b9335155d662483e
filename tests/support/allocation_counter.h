#pragma once
// Counts the allocations of a test binary, so tests can state how many an operation makes:
// every global operator new call. Link tests/support/allocation_counter.cpp to use it.

#include <cstddef>

std::size_t allocationsSoFar();
std::size_t releasesSoFar();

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
