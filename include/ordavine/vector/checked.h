#pragma once
// The checks that solve, inverse, rank and determinant share: operands that are not all finite
// give no value, and neither does a computation during which the element arithmetic wrapped or
// whose value is not finite.

#include <ordavine/scalar/wrapping.h>
#include <ordavine/vector/build.h>
#include <ordavine/vector/finite.h>
#include <ordavine/vector/result.h>

#include <complex>
#include <concepts>

namespace ordavine::detail {

// Whether arithmetic over T may wrap and raise the overflow flag. The language's floating-point
// numbers, and complex numbers of them, round instead and never touch it.
template <class T>
inline constexpr bool mayWrap = true;
template <std::floating_point R>
inline constexpr bool mayWrap<R> = false;
template <std::floating_point R>
inline constexpr bool mayWrap<std::complex<R>> = false;

// compute(), and overflow instead of its result when the arithmetic of one of the Ts wrapped
// meanwhile. The flag is watched only where one of them may wrap.
template <class... T, class Compute>
auto watchingOverflow(Compute compute) -> decltype(compute()) {
  if constexpr (!(mayWrap<T> || ...)) {
    return compute();
  } else {
    const OverflowScope overflow;
    auto result = compute();
    if (overflow.wrapped()) return Failure::overflow;
    return result;
  }
}

// compute() returns a Result, empty when it found no value of its own (a singular matrix). The
// overflow flag is watched as the floating-point flags are: the call never lowers it, and
// leaves it raised when the computation wrapped. A wrapped computation is reported as overflow
// whatever else it found, since its finding is not to be trusted.
template <class Compute, class... Operands>
auto checkedCall(Compute compute, const Operands&... operands) -> decltype(compute()) {
  if (!(ordavine::isFinite(operands) && ...)) return Failure::notFinite;
  return watchingOverflow<ScalarOf<Operands>...>([&]() -> decltype(compute()) {
    auto result = compute();
    if (result && !ordavine::isFinite(*result)) return Failure::notFinite;
    return result;
  });
}

}  // namespace ordavine::detail
