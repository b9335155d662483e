#pragma once
// Solving that can fail: solve(a, b) and inverse(a) give no value when the elimination finds a
// column without a usable pivot, where b / a returns whatever the elimination left. Both run
// the same elimination as b / a (eliminate), so a value they give is the one b / a gives.

#include <ordavine/vector/linear_system.h>

#include <optional>

namespace ordavine {

// The X with a * X = b, for a square matrix a and a column b of N entries (a matrix of N rows
// gives one solution per column); empty when a column of a has no usable pivot, as when a is
// singular. Which pivots are usable is the element type's to say (invertPivot).
template <class X, class T, int N>
  requires FieldElement<T>
std::optional<Ket<X, N>> solve(const Ket<Bra<T, N>, N>& a, const Ket<X, N>& b) {
  Ket<X, N> x = b;
  if (eliminate(x, a) < N) return std::nullopt;
  return x;
}

// The inverse of a, the identity divided by a; empty when a column of a has no usable pivot.
template <class T, int N>
  requires FieldElement<T>
std::optional<Matrix<T, N, N>> inverse(const Ket<Bra<T, N>, N>& a) {
  Ket<Bra<T, N>, N> x(T(1));
  if (eliminate(x, a) < N) return std::nullopt;
  return Matrix<T, N, N>(x);
}

}  // namespace ordavine
