#pragma once
// ElementTraits<T>: the facts an element type states about itself, in one place. The templates
// ask them of every element type; a type states only the facts in which it differs from the
// defaults, by specialising ElementTraits in namespace ordavine beside its own declaration:
//
//   exact          true     whether the arithmetic is exact. A type that rounds takes the pivot
//                           of largest magnitude, and solve, inverse and rank take a pivot at or
//                           below a tolerance for zero.
//   magnitude(x)   -        for a type that is not exact: a value whose results compare with <
//                           (a floating-point number for solve, inverse and rank).
//   epsilon        -        for a type that is not exact, in magnitude's type: the spacing of its
//                           values at 1, which the default tolerance of solve, inverse and rank
//                           is a multiple of.
//   commutative    false    whether a * b == b * a for all values: what a determinant needs,
//                           since it may take the factors of its products in any order.
//   fieldDivision  true     whether t / u is a field's division, the v with v * u == t for every
//                           u that is not zero (as far as rounding allows): what an elimination
//                           needs. The integer types, whose / truncates, say no.
//   isFinite(x)    true     whether x is an ordinary number, for the checks of solve, inverse,
//                           rank and determinant: not a NaN, an infinity or a fraction over zero.
//
// The language's and the standard library's numbers state theirs here (they have no header of
// the library's own); bcd and Fraction beside their classes. A Vector kind states nothing: a
// matrix's facts follow from its elements.

#include <ordavine/scalar/integer.h>

#include <cmath>
#include <complex>
#include <concepts>
#include <limits>
#include <utility>

namespace ordavine {

template <class T>
struct ElementTraits {};

// double, float and long double: they round; |x| and the spacing at 1.
template <std::floating_point R>
struct ElementTraits<R> {
  static constexpr bool exact = false;
  static constexpr R epsilon = std::numeric_limits<R>::epsilon();
  static R magnitude(R x) { return std::fabs(x); }
  static constexpr bool commutative = true;
  static bool isFinite(R x) { return std::isfinite(x); }
};

// std::complex of those (ordavine::complex among them): by the modulus.
template <std::floating_point R>
struct ElementTraits<std::complex<R>> {
  static constexpr bool exact = false;
  static constexpr R epsilon = std::numeric_limits<R>::epsilon();
  static R magnitude(const std::complex<R>& z) { return std::abs(z); }
  static constexpr bool commutative = true;
  static bool isFinite(const std::complex<R>& z) {
    return std::isfinite(z.real()) && std::isfinite(z.imag());
  }
};

// The integer types, bool and the characters among them, __int128 too: exact and commuting,
// and their / truncates.
template <class I>
  requires std::integral<I> || SignedInteger<I> || UnsignedInteger<I>
struct ElementTraits<I> {
  static constexpr bool commutative = true;
  static constexpr bool fieldDivision = false;
};

namespace detail {

// Each fact of ElementTraits<T>, or its default where T states none.
template <class T>
constexpr bool isExact() {
  if constexpr (requires { ElementTraits<T>::exact; })
    return ElementTraits<T>::exact;
  else
    return true;
}

template <class T>
constexpr bool commutes() {
  if constexpr (requires { ElementTraits<T>::commutative; })
    return ElementTraits<T>::commutative;
  else
    return false;
}

template <class T>
constexpr bool dividesAsField() {
  if constexpr (requires { ElementTraits<T>::fieldDivision; })
    return ElementTraits<T>::fieldDivision;
  else
    return true;
}

template <class T>
bool finiteElement(const T& x) {
  if constexpr (requires { ElementTraits<T>::isFinite(x); })
    return ElementTraits<T>::isFinite(x);
  else
    return true;
}

// A type that is not exact and states a magnitude that orders its values: its pivot is its
// column's candidate of largest magnitude.
template <class T>
concept LargestPivot = !isExact<T>() && requires(const T& t) {
  { ElementTraits<T>::magnitude(t) } -> std::totally_ordered;
};

template <LargestPivot T>
using MagnitudeOf = decltype(ElementTraits<T>::magnitude(std::declval<const T&>()));

template <LargestPivot T>
MagnitudeOf<T> magnitude(const T& x) {
  return ElementTraits<T>::magnitude(x);
}

// A type that rounds and can say when a pivot is zero but for rounding: its magnitudes are
// floating-point numbers and it states its epsilon in that type.
template <class T>
concept RoundingPivot = LargestPivot<T> && std::floating_point<MagnitudeOf<T>> && requires {
  { ElementTraits<T>::epsilon } -> std::convertible_to<MagnitudeOf<T>>;
};

}  // namespace detail

// Whether a * b == b * a for all values of T (ElementTraits<T>::commutative).
template <class T>
concept Commutative = detail::commutes<T>();

// Whether x is an ordinary number (ElementTraits<T>::isFinite); every value of a type that
// states nothing is. <ordavine/vector/finite.h> adds the Vector kinds.
template <class T>
bool isFinite(const T& x) {
  return detail::finiteElement(x);
}

}  // namespace ordavine
