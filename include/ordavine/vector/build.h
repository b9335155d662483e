#pragma once
// The zero and the identity of the Vector kinds, at any depth of nesting, and the scalar at the
// bottom of a nesting.

#include <ordavine/vector/element.h>
#include <ordavine/vector/vector.h>

#include <concepts>

namespace ordavine {

namespace detail {

template <class X>
struct ScalarOfType {
  using type = X;
};
template <VectorKind V>
struct ScalarOfType<V> {
  using type = typename ScalarOfType<typename V::ElementType>::type;
};

// The type at the bottom of a nesting: Fraction<Long> for a Matrix<Matrix<Fraction<Long>,2,2>,3,3>,
// a scalar type for itself.
template <class X>
using ScalarOf = typename ScalarOfType<X>::type;

// A square matrix: a column of rows as long as the column.
template <class V>
concept SquareMatrix = ColumnKind<V> && RowKind<typename V::ElementType> && V::ElementType::size == V::size;

template <class X>
constexpr bool hasIdentity() {
  if constexpr (!VectorKind<X>) {
    return std::constructible_from<X, int>;  // X(0) and X(1)
  } else if constexpr (SquareMatrix<X>) {
    return hasIdentity<typename X::ElementType::ElementType>();
  } else {
    return false;
  }
}

}  // namespace detail

// A type with a multiplicative identity: a scalar built from 1, or a square matrix of such
// elements (a square matrix of square matrices, and so on down).
template <class X>
concept HasIdentity = detail::hasIdentity<X>();

// Every element zero, at every level: the bottom scalar's zero placed everywhere.
template <class X>
  requires HasZero<detail::ScalarOf<X>>
X zero() {
  return X(detail::ScalarOf<X>(0));
}

// The identity: the element type's identity on the diagonal, its zero elsewhere, at every level.
template <HasIdentity X>
X identity() {
  if constexpr (VectorKind<X>) {
    using E = typename X::ElementType::ElementType;
    X result = zero<X>();
    for (int i = 0; i < X::size; ++i) result[i][i] = identity<E>();
    return result;
  } else {
    return X(1);
  }
}

}  // namespace ordavine
