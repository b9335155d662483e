#pragma once
// Everyday functions of a matrix: its transpose, its trace and its determinant. Each reads its
// operand through read() and never changes it.

#include <ordavine/element_traits.h>
#include <ordavine/vector/arithmetic.h>
#include <ordavine/vector/checked.h>
#include <ordavine/vector/linear_system.h>
#include <ordavine/vector/result.h>

#include <bit>
#include <cstddef>
#include <utility>
#include <vector>

namespace ordavine {

// The C x R matrix whose element (j, i) is element (i, j) of a. Elements move as they are: the
// elements of a matrix of matrices are not themselves transposed.
template <class T, int R, int C>
Matrix<T, C, R> transpose(const Ket<Bra<T, C>, R>& a) {
  Matrix<T, C, R> t;
  Bra<T, R>* columns = t.write();
  for (int j = 0; j < C; ++j) {
    T* column = columns[j].write();
    for (int i = 0; i < R; ++i) column[i] = a.read()[i].read()[j];
  }
  return t;
}

// The sum of the diagonal from T's zero, row 0 first.
template <class T, int N>
  requires Element<T> && HasZero<T>
T trace(const Ket<Bra<T, N>, N>& a) {
  T sum(0);
  for (int i = 0; i < N; ++i) sum = sum + a.read()[i].read()[i];
  return sum;
}

namespace detail {

// By expansion in minors: the minor of rows 0 to k over a set S of k + 1 columns expands along
// row k into the minors of rows 0 to k - 1 over S without one column, so every minor is formed
// once, from those of one row fewer (N * 2^(N-1) products in all). It uses only +, - and *,
// never a division, so it is exact in any commutative ring: for fractions (barring overflow),
// integers, or dual numbers, where an elimination would meet pivots it cannot invert.
template <class T, int N>
T expansion(const Ket<Bra<T, N>, N>& a) {
  static_assert(N <= 20, "the expansion keeps 2^N minors");
  // minors[S]: the minor of rows 0 to |S| - 1 over the columns in the bit set S.
  std::vector<T> minors(std::size_t{1} << N, T(0));
  minors[0] = T(1);
  for (unsigned columns = 1; columns < (1U << N); ++columns) {
    const int k = std::popcount(columns) - 1;
    const T* row = a.read()[k].read();
    T minor(0);
    // The term of column j has the sign (-1)^(k + p), p being j's place among the columns.
    bool positive = k % 2 == 0;
    for (int j = 0; j < N; ++j) {
      if ((columns >> j & 1U) == 0) continue;
      const T term = row[j] * minors[columns & ~(1U << j)];
      minor = positive ? T(minor + term) : T(minor - term);
      positive = !positive;
    }
    minors[columns] = minor;
  }
  return minors[(1U << N) - 1];
}

// For a type that rounds, where the expansion's cancellations lose every digit from order 7 or
// so on: the product of the pivots of the elimination with partial pivoting (an LU
// decomposition), negated for every exchange of rows; zero when a column has no candidate
// that is not zero.
template <class T, int N>
T pivotProduct(Ket<Bra<T, N>, N> a) {
  static_assert(FieldElement<T>, "a determinant by elimination divides by its pivots");
  Bra<T, N>* rows = a.write();
  T t;
  T product(1);
  for (int p = 0; p < N; ++p) {
    const int r = choosePivot(rows, p, p, N, t);
    if (r == N) return T(0);
    if (r != p) {
      using std::swap;
      swap(rows[p], rows[r]);
      product = -product;
    }
    product = product * rows[p][p];
    clearBelow(rows, p, p, N, t);
  }
  return product;
}

}  // namespace detail

// The determinant; no value when an entry of a is not finite (isFinite), when the element
// arithmetic wrapped during the call (the overflow flag is left as solve leaves it), or when
// the determinant is not finite (a double beyond its range). An exact type gets the
// division-free expansion, of order at most 20; a type that rounds (ElementTraits) the pivoted
// elimination, of any order. The elements must commute: a matrix of matrices has no
// determinant of this kind.
template <class T, int N>
  requires Element<T> && HasZero<T> && Commutative<T>
Result<T> determinant(const Ket<Bra<T, N>, N>& a) {
  return detail::checkedCall(
      [&]() -> Result<T> {
        if constexpr (detail::isExact<T>()) {
          return detail::expansion(a);
        } else {
          return detail::pivotProduct(a);
        }
      },
      a);
}

}  // namespace ordavine
