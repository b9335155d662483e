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
// `exact = false` and a static `magnitude` whose results are ordered by <. For solve, inverse
// and rank it also states `epsilon`, the spacing of its values at 1 in its magnitude type: they
// take a pivot for zero when its magnitude is at or below a multiple of epsilon times the
// largest magnitude in the matrix, since rounding leaves a pivot that small where the exact one
// is zero.

#include <ordavine/scalar/bcd.h>

#include <cmath>
#include <complex>
#include <concepts>
#include <limits>
#include <utility>

namespace ordavine {

template <class T>
struct PivotTraits {
  static constexpr bool exact = true;
};

template <std::floating_point R>
struct PivotTraits<R> {
  static constexpr bool exact = false;
  static constexpr R epsilon = std::numeric_limits<R>::epsilon();
  static R magnitude(R x) { return std::fabs(x); }
};

// By the modulus.
template <std::floating_point R>
struct PivotTraits<std::complex<R>> {
  static constexpr bool exact = false;
  static constexpr R epsilon = std::numeric_limits<R>::epsilon();
  static R magnitude(const std::complex<R>& z) { return std::abs(z); }
};

// The nearest long double never reverses the order of two bcd values. Eighteen significant
// digits: the next value above 1 is 1 + 10^-17.
template <>
struct PivotTraits<bcd> {
  static constexpr bool exact = false;
  static constexpr long double epsilon = 1e-17L;
  static long double magnitude(const bcd& x) { return std::fabs(x.toLongDouble()); }
};

namespace detail {

// An element type whose pivot is its column's candidate of largest magnitude.
template <class T>
concept LargestPivot = !PivotTraits<T>::exact && requires(const T& t) {
  { PivotTraits<T>::magnitude(t) } -> std::totally_ordered;
};

template <LargestPivot T>
using MagnitudeOf = decltype(PivotTraits<T>::magnitude(std::declval<const T&>()));

// A type that rounds and can say when a pivot is zero but for rounding: its magnitudes are
// floating-point numbers and it states its epsilon in that type.
template <class T>
concept RoundingPivot = LargestPivot<T> && std::floating_point<MagnitudeOf<T>> && requires {
  { PivotTraits<T>::epsilon } -> std::convertible_to<MagnitudeOf<T>>;
};

}  // namespace detail

}  // namespace ordavine
