#pragma once
// Exact solution of square linear systems by Gauss-Jordan elimination, in the arithmetic of
// the element type alone: its zero and one, == and != against the zero, the reciprocal
// T(1) / t, and the row operations of the Vector arithmetic. When T is itself a matrix, the
// reciprocal of a pivot is another division, one level down.

#include "vector/arithmetic.h"

// Reduces the n rows to the identity and applies the same operations to the n right-hand
// sides x. t is the caller's working element. Every multiplier is the left factor, so
// elements need not commute. Pivot p always sits in column p.
//
// A singular matrix stops the forward phase at the first column without a pivot; the
// backward phase then still clears the columns above every pivot found, so the reduced
// columns read as the identity. The call always returns normally and never divides by zero.
template <class T, int N, class X>
  requires FieldElement<T>
void gaussJordan(X* x, Bra<T, N>* rows, T& t, int n) {
  int pivots = 0;
  for (int p = 0; p < n; ++p) {
    t = rows[p][p];
    if (t == T(0)) {
      // The nearest non-zero candidate below becomes the pivot; magnitudes are not compared.
      int r = p + 1;
      while (r < n) {
        t = rows[r][p];
        if (t != T(0)) break;
        ++r;
      }
      if (r == n) break;
      // Rows, and right-hand sides that are rows, are exchanged through their handles: no
      // element is copied.
      using std::swap;
      swap(rows[p], rows[r]);
      swap(x[p], x[r]);
    }
    t = T(1) / t;
    rows[p] = t * rows[p];
    x[p] = t * x[p];
    // Every row below, including those whose multiplier is zero.
    for (int r = p + 1; r < n; ++r) {
      t = rows[r][p];
      rows[r] = rows[r] - t * rows[p];
      x[r] = x[r] - t * x[p];
    }
    pivots = p + 1;
  }
  // Row 0 is the top row: its column needs no backward step.
  for (int p = pivots - 1; p >= 1; --p) {
    for (int r = p - 1; r >= 0; --r) {
      t = rows[r][p];
      rows[r] = rows[r] - t * rows[p];
      x[r] = x[r] - t * x[p];
    }
  }
}

// b / a: the X with a * X = b, for a square matrix a and a column b of N entries (a matrix
// of N rows gives one solution per column). Works on shared copies, so neither operand
// changes; rows are un-shared only as the elimination touches them.
template <class X, class T, int N>
  requires FieldElement<T>
Ket<X, N> operator/(const Ket<X, N>& b, const Ket<Bra<T, N>, N>& a) {
  T t;
  Ket<X, N> x = b;
  Ket<Bra<T, N>, N> reduced = a;
  gaussJordan(x.write(), reduced.write(), t, N);
  return x;
}
