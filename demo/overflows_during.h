#pragma once
// Whether a computation's 32-bit fraction arithmetic wrapped, asked without losing what the
// caller's own flag says: the one per-thread flag is cleared for the computation and raised
// again afterwards if it was raised before, so that watches in sequence or nested each see only
// their own computation and the caller still sees everything.

#include <ordavine/scalar/wrapping.h>

#include <concepts>
#include <functional>
#include <utility>

namespace ordavine::demo {

template <std::invocable Computation>
[[nodiscard]] bool overflowsDuring(Computation&& computation) {
  const OverflowScope watch;  // puts the caller's flag back however the computation ends
  std::invoke(std::forward<Computation>(computation));
  return watch.wrapped();
}

}  // namespace ordavine::demo
