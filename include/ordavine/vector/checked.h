#pragma once
// The checks that solve, inverse, rank and determinant share: operands that are not all finite
// give no value, and neither does a computation during which the element arithmetic wrapped or
// whose value is not finite.

#include <ordavine/scalar/wrapping.h>
#include <ordavine/vector/finite.h>
#include <ordavine/vector/result.h>

namespace ordavine::detail {

// compute() returns a Result, empty when it found no value of its own (a singular matrix). The
// overflow flag is watched as the floating-point flags are: the call never lowers it, and
// leaves it raised when the computation wrapped. A wrapped computation is reported as overflow
// whatever else it found, since its finding is not to be trusted.
template <class Compute, class... Operands>
auto checkedCall(Compute compute, const Operands&... operands) -> decltype(compute()) {
  if (!(ordavine::isFinite(operands) && ...)) return Failure::notFinite;
  const OverflowScope overflow;
  auto result = compute();
  if (overflow.wrapped()) return Failure::overflow;
  if (result && !ordavine::isFinite(*result)) return Failure::notFinite;
  return result;
}

}  // namespace ordavine::detail
