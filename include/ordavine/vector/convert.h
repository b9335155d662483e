#pragma once
// convert<U>(v): the same kind and shape as v with U at the bottom of the nesting, every scalar
// converted: convert<double>(Matrix<Fraction<Long>,2,2>) is a Matrix<double,2,2>.

#include <ordavine/scalar/fraction.h>
#include <ordavine/vector/build.h>
#include <ordavine/vector/vector.h>

#include <concepts>
#include <limits>
#include <type_traits>

namespace ordavine {

namespace detail {

// How one scalar becomes a U: by U's own constructor; a fraction into a fraction over an integer
// type at least as wide (so no value wraps), or into a floating-point type as numerator over
// denominator. A floating-point value does not become a fraction: the fraction's constructor
// from an integer would drop its fractional part.
template <class U, class S>
  requires std::constructible_from<U, const S&> && (!(std::floating_point<S> && FractionType<U>))
U convertScalar(const S& x) {
  return U(x);
}

template <FractionType U, class T>
  requires(!std::same_as<U, Fraction<T>>) &&
          (std::numeric_limits<FractionInteger<U>>::digits >= std::numeric_limits<T>::digits)
U convertScalar(const Fraction<T>& x) {
  using To = FractionInteger<U>;
  return U(static_cast<To>(x.numerator), static_cast<To>(x.denominator));
}

template <std::floating_point U, class T>
U convertScalar(const Fraction<T>& x) {
  return static_cast<U>(x.numerator) / static_cast<U>(x.denominator);
}

}  // namespace detail

// A scalar type S whose values convert to U.
template <class S, class U>
concept ConvertibleScalar = requires(const S& x) {
  { detail::convertScalar<U>(x) } -> std::same_as<U>;
};

namespace detail {

template <class X, class U>
struct WithScalarType {
  using type = U;
};
template <VectorKind V, class U>
  requires RowKind<V> || ColumnKind<V>
struct WithScalarType<V, U> {
  using Element = typename WithScalarType<typename V::ElementType, U>::type;
  using type = std::conditional_t<RowKind<V>, Bra<Element, V::size>, Ket<Element, V::size>>;
};
template <class T, int R, int C, class U>
struct WithScalarType<Matrix<T, R, C>, U> {
  using type = Matrix<typename WithScalarType<T, U>::type, R, C>;
};

// X with U in place of the scalar at the bottom: a Bra stays a Bra, a Ket a Ket, a Matrix a
// Matrix, at every level.
template <class X, class U>
using WithScalar = typename WithScalarType<X, U>::type;

}  // namespace detail

// Element by element, index 0 first, depth first; v is only read.
template <class U, class X>
  requires ConvertibleScalar<detail::ScalarOf<X>, U>
detail::WithScalar<X, U> convert(const X& v) {
  if constexpr (VectorKind<X>) {
    detail::WithScalar<X, U> result;
    auto* converted = result.write();
    for (int i = 0; i < X::size; ++i) converted[i] = convert<U>(v[i]);
    return result;
  } else {
    return detail::convertScalar<U>(v);
  }
}

}  // namespace ordavine
