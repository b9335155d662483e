#pragma once
// The square systems a x = b that the library and its peers solve side by side, as plain
// numbers, so that every side converts the same values into its own types. The random ones
// come from the standard's Mersenne twister with the benchmarks' fixed seed: its sequence, and
// so every system, is the same in every run and every build.

#include <ordavine/scalar/integer.h>

#include "fixed_seed.h"

#include <cstddef>
#include <random>
#include <utility>
#include <vector>

namespace peer {

// An exact entry, numerator over a positive denominator, in lowest terms. Every entry here is
// small; int says so to the static analyzer, which otherwise follows each library's reduction
// of a fraction down to a most negative denominator that no system has.
struct Rational {
  int numerator = 0;
  int denominator = 1;
};

// An entry as a library's scalar T: T(x) for a number, T(numerator, denominator) for an exact
// entry.
template <class T, class E>
T scalarOf(const E& x) {
  return T(x);
}
template <class T>
T scalarOf(const Rational& x) {
  return T(x.numerator, x.denominator);
}

// n equations; the entries of a row by row.
template <class E>
struct System {
  int n = 0;
  std::vector<E> a;
  std::vector<E> b;

  explicit System(int order)
      : n(order), a(static_cast<std::size_t>(order * order)), b(static_cast<std::size_t>(order)) {}
  E& at(int i, int j) { return a[index(i, j)]; }
  const E& at(int i, int j) const { return a[index(i, j)]; }
  std::size_t index(int i, int j) const {
    return static_cast<std::size_t>(i) * static_cast<std::size_t>(n) + static_cast<std::size_t>(j);
  }
};

// Random entries in [-1, 1] in steps of 1/1000, plus n at the positions of a random
// permutation: every row and column has one entry that outweighs the rest of the row, so the
// system is well conditioned, and partial pivoting still exchanges rows on the way.
inline System<double> wellConditioned(int n) {
  std::mt19937 draw(fixedSeed);
  System<double> s(n);
  const auto uniform = [&] { return static_cast<double>(static_cast<int>(draw() % 2001) - 1000) / 1000.0; };
  for (double& x : s.a) x = uniform();
  for (double& x : s.b) x = uniform();
  std::vector<int> column(static_cast<std::size_t>(n));
  for (int i = 0; i < n; ++i) column[static_cast<std::size_t>(i)] = i;
  for (int i = n - 1; i > 0; --i)
    std::swap(column[static_cast<std::size_t>(i)], column[draw() % static_cast<unsigned>(i + 1)]);
  for (int i = 0; i < n; ++i) s.at(i, column[static_cast<std::size_t>(i)]) += n;
  return s;
}

// Whether the integer matrix of s is singular, by fraction-free elimination: every value it
// meets is a minor of a, which for entries of at most 3 and n up to 16 fits well in 128 bits.
inline bool singular(const System<Rational>& s) {
  const int n = s.n;
  std::vector<ordavine::Int128> m(s.a.size());
  for (std::size_t i = 0; i < m.size(); ++i) m[i] = s.a[i].numerator;
  const auto at = [&](int i, int j) -> ordavine::Int128& { return m[s.index(i, j)]; };
  ordavine::Int128 previous = 1;
  for (int k = 0; k < n; ++k) {
    int pivot = k;
    while (pivot < n && at(pivot, k) == 0) ++pivot;
    if (pivot == n) return true;
    for (int j = 0; j < n; ++j) std::swap(at(k, j), at(pivot, j));
    for (int i = k + 1; i < n; ++i) {
      for (int j = k + 1; j < n; ++j) at(i, j) = (at(i, j) * at(k, k) - at(i, k) * at(k, j)) / previous;
      at(i, k) = 0;
    }
    previous = at(k, k);
  }
  return false;
}

// Integers from -3 to 3 in a and b: the first draw whose matrix is not singular.
inline System<Rational> smallIntegers(int n) {
  std::mt19937 draw(fixedSeed);
  System<Rational> s(n);
  do {
    for (Rational& x : s.a) x.numerator = static_cast<int>(draw() % 7) - 3;
    for (Rational& x : s.b) x.numerator = static_cast<int>(draw() % 7) - 3;
  } while (singular(s));
  return s;
}

// The Hilbert matrix, 1 / (i + j + 1), with ones on the right: exact, and so ill conditioned
// that its inverse's entries grow quickly with n.
inline System<Rational> hilbert(int n) {
  System<Rational> s(n);
  for (int i = 0; i < n; ++i) {
    for (int j = 0; j < n; ++j) s.at(i, j) = {1, i + j + 1};
    s.b[static_cast<std::size_t>(i)].numerator = 1;
  }
  return s;
}

// A non-singular integer matrix whose eliminations meet fractional pivots and a zero on the
// diagonal, and a right-hand side: the system the exact comparison started with.
inline System<Rational> fixedFive() {
  constexpr int entries[5][5] = {
      {0, 3, -1, 4, 2}, {5, -2, 7, 1, -3}, {2, 6, -4, -5, 1}, {-3, 1, 2, 6, 4}, {4, -5, 3, 2, -6}};
  constexpr int rightHandSide[5] = {1, -2, 3, -4, 5};
  System<Rational> s(5);
  for (int i = 0; i < 5; ++i) {
    for (int j = 0; j < 5; ++j) s.at(i, j).numerator = entries[i][j];
    s.b[static_cast<std::size_t>(i)].numerator = rightHandSide[i];
  }
  return s;
}

}  // namespace peer
