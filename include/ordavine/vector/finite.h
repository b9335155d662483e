#pragma once
// isFinite(x): whether a value is an ordinary number, for the checks of solve, inverse, rank and
// determinant. A NaN or an infinity is not, nor a Fraction over zero (1/0, -1/0, 0/0, which
// equality cannot tell from other values: 0/0 equals every fraction); a Vector kind is finite
// when all its elements are. Fraction and bcd state theirs beside their own operators.
//
// The checks call isFinite unqualified, so an overload for a program's own type, declared
// beside that type, is found by argument-dependent lookup. A type that declares none counts as
// finite.

#include <ordavine/vector/vector.h>

#include <cmath>
#include <complex>
#include <concepts>

namespace ordavine {

template <class T>
bool isFinite(const T& /*unused*/) {
  return true;
}

template <std::floating_point R>
bool isFinite(const R& x) {
  return std::isfinite(x);
}

template <std::floating_point R>
bool isFinite(const std::complex<R>& z) {
  return std::isfinite(z.real()) && std::isfinite(z.imag());
}

template <VectorKind V>
bool isFinite(const V& v) {
  for (const auto& x : v)
    if (!isFinite(x)) return false;
  return true;
}

}  // namespace ordavine
