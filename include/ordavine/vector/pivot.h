#pragma once
// How an elimination chooses the pivot of a column, stated once per element type.
//
// An exact type takes the first usable candidate, the diagonal first and then the nearest
// below: in exact arithmetic every candidate that is not zero is as good as another. A type
// whose arithmetic rounds takes the candidate of largest magnitude instead (partial pivoting),
// the first of equal ones: a candidate that is zero but for rounding is not zero to ==, and
// dividing by it would swamp the solution with the rounding.
//
// A type is exact unless it says otherwise. One that rounds specialises PivotTraits with
// `exact = false` and a static `magnitude` whose results are ordered by <.

#include <ordavine/scalar/bcd.h>

#include <cmath>
#include <complex>
#include <concepts>

namespace ordavine {

template <class T>
struct PivotTraits {
  static constexpr bool exact = true;
};

template <std::floating_point R>
struct PivotTraits<R> {
  static constexpr bool exact = false;
  static R magnitude(R x) { return std::fabs(x); }
};

// By the modulus.
template <std::floating_point R>
struct PivotTraits<std::complex<R>> {
  static constexpr bool exact = false;
  static R magnitude(const std::complex<R>& z) { return std::abs(z); }
};

// The nearest long double never reverses the order of two bcd values.
template <>
struct PivotTraits<bcd> {
  static constexpr bool exact = false;
  static long double magnitude(const bcd& x) { return std::fabs(x.toLongDouble()); }
};

// An element type whose pivot is its column's candidate of largest magnitude.
template <class T>
concept LargestPivot = !PivotTraits<T>::exact && requires(const T& t) {
  { PivotTraits<T>::magnitude(t) } -> std::totally_ordered;
};

}  // namespace ordavine
