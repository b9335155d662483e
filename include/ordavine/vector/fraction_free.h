#pragma once
// Exact solving over the integers. A system of fractions is turned into one of integers (each
// equation multiplied by the least common multiple of its denominators), which fraction-free
// elimination solves with integer products and exact divisions alone: no fraction is reduced
// until the answer, whose entries are the integers it finds over their common denominator.
// The integers stay as small as the minors of the system, where the fractions of Gauss-Jordan
// elimination are reduced at every step, so the cost grows with the size of the answer.
//
// The integer core asks of I only +, -, *, an exact /, gcd and comparison with zero, so it
// serves the built-in widths and integers of unbounded size alike. Over a built-in width the
// integers of the elimination can wrap where the fractions of Gauss-Jordan would not: the core
// then stops and says so, and the caller solves the system the other way.

#include <ordavine/scalar/fraction.h>
#include <ordavine/scalar/integer.h>
#include <ordavine/vector/vector.h>

#include <array>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <type_traits>
#include <utility>
#include <vector>

namespace ordavine::detail {

// The steps of the elimination over an integer type of unbounded size: its own operators,
// which never wrap.
template <class I>
struct IntegerSteps {
  // (a * b - c * d) / e, where the division is exact.
  static bool crossQuotient(const I& a, const I& b, const I& c, const I& d, const I& e, I& result) {
    result = I(I(a * b - c * d) / e);
    return true;
  }
  // acc = acc - c * d.
  static bool subtractProduct(I& acc, const I& c, const I& d) {
    acc = I(acc - c * d);
    return true;
  }
  static bool multiply(const I& a, const I& b, I& result) {
    result = I(a * b);
    return true;
  }
  static bool divide(const I& a, const I& b, I& result) {
    result = I(a / b);
    return true;
  }
  static I greatestDivisor(const I& a, const I& b) {
    // An unbounded type's own gcd: stated in its traits, or found beside it.
    return Unbounded<I>::gcd(a, b);
  }
  static bool hasMagnitude(const I& /*unused*/) { return true; }
};

// The same over a built-in width, each step computed exactly in a type twice as wide where
// there is one (so that a product beyond I's range whose difference or quotient comes back
// into it is still exact) and checked for fitting: false when the result does not fit in I.
template <class I>
struct WiderType {
  using type = void;  // none: each step is checked in I itself
};
template <class I>
  requires(sizeof(I) < sizeof(std::int64_t))
struct WiderType<I> {
  using type = std::int64_t;
};
#ifdef __SIZEOF_INT128__
template <class I>
  requires(sizeof(I) == sizeof(std::int64_t))
struct WiderType<I> {
  using type = Int128;
};
#endif

template <SignedInteger I>
struct IntegerSteps<I> {
  using Wide = typename WiderType<I>::type;

  static bool crossQuotient(I a, I b, I c, I d, I e, I& result) {
    if constexpr (std::is_void_v<Wide>) {
      I ab, cd, r;
      if (__builtin_mul_overflow(a, b, &ab) || __builtin_mul_overflow(c, d, &cd) ||
          __builtin_sub_overflow(ab, cd, &r))
        return false;
      return divide(r, e, result);
    } else {
      Wide r;
      if (__builtin_sub_overflow(Wide{a} * b, Wide{c} * d, &r)) return false;
      // The wide division is slow: most dividends fit in I, whose division is not.
      I narrowed;
      if (narrow(r, narrowed)) return divide(narrowed, e, result);
      return narrow(e == -1 ? Wide{0} - r : r / e, result);
    }
  }

  static bool subtractProduct(I& acc, I c, I d) {
    if constexpr (std::is_void_v<Wide>) {
      I cd;
      return !__builtin_mul_overflow(c, d, &cd) && !__builtin_sub_overflow(acc, cd, &acc);
    } else {
      Wide r;
      return !__builtin_sub_overflow(Wide{acc}, Wide{c} * d, &r) && narrow(r, acc);
    }
  }
  static bool multiply(I a, I b, I& result) { return !__builtin_mul_overflow(a, b, &result); }
  // a / b, false for the one quotient that does not fit: the most negative value over -1.
  static bool divide(I a, I b, I& result) {
    if (b == -1) return !__builtin_sub_overflow(I{0}, a, &result);
    result = static_cast<I>(a / b);
    return true;
  }
  static I greatestDivisor(I a, I b) { return gcd(a, b); }
  // Whether -a fits: a Fraction's reduction and gcd wrap on the most negative value.
  static bool hasMagnitude(I a) { return a != std::numeric_limits<I>::min(); }

private:
  template <class W>
  static bool narrow(W wide, I& result) {
    result = static_cast<I>(wide);
    return wide == static_cast<W>(result);
  }
};

enum class IntegerSolution : std::uint8_t {
  solved,    // the columns of the right-hand sides hold the numerators, d the denominator
  singular,  // a column of the matrix is zero from the diagonal down
  wrapped,   // an integer did not fit in I: nothing is known
};

// Solves M Y = d B for an integer matrix M of order n and k right-hand sides B, with d = det M
// up to its sign, so that X = Y / d solves M X = B. m holds the rows of [M | B], n + k integers
// each, and on success the last k columns hold Y. The elimination is Bareiss's: every entry
// below the pivots becomes a minor of [M | B], each found from the last by an exact division
// by the previous pivot; the pivot of a column is its first entry that is not zero, from the
// diagonal down. The numerators then come by back substitution over the same integers, each
// division exact since every d * x is an integer.
template <class I>
IntegerSolution solveFractionFree(I* m, int n, int k, I& d) {
  using S = IntegerSteps<I>;
  const int width = n + k;
  const auto at = [m, width](int row, int column) -> I& {
    return m[static_cast<std::ptrdiff_t>(row) * width + column];
  };
  I previous(1);
  for (int p = 0; p < n; ++p) {
    int r = p;
    while (r < n && at(r, p) == 0) ++r;
    if (r == n) return IntegerSolution::singular;
    if (r != p) {
      using std::swap;
      for (int j = p; j < width; ++j) swap(at(p, j), at(r, j));
    }
    const I& pivot = at(p, p);
    for (int i = p + 1; i < n; ++i) {
      const I multiplier = at(i, p);
      for (int j = p + 1; j < width; ++j)
        if (!S::crossQuotient(pivot, at(i, j), multiplier, at(p, j), previous, at(i, j)))
          return IntegerSolution::wrapped;
      at(i, p) = I(0);
    }
    previous = pivot;
  }
  d = previous;
  // Row i: M[i][i] y_i = d b_i - sum over j > i of M[i][j] y_j, column by column.
  for (int c = n; c < width; ++c) {
    for (int i = n - 2; i >= 0; --i) {
      I sum;
      if (!S::multiply(d, at(i, c), sum)) return IntegerSolution::wrapped;
      for (int j = i + 1; j < n; ++j)
        if (!S::subtractProduct(sum, at(i, j), at(j, c))) return IntegerSolution::wrapped;
      if (!S::divide(sum, at(i, i), at(i, c))) return IntegerSolution::wrapped;
    }
  }
  return IntegerSolution::solved;
}

// The integers of one solve: a fixed array while it is small, on the heap beyond.
template <class I, std::size_t Count>
using IntegerStore = std::conditional_t<(Count * sizeof(I) <= 16384), std::array<I, Count>, std::vector<I>>;

template <class X>
struct RightHandSide {
  static constexpr int columns = 1;
  static const X* entries(const X& x) { return &x; }
  static X* entries(X& x) { return &x; }
};
template <class T, int K>
struct RightHandSide<Bra<T, K>> {
  static constexpr int columns = K;
  static const T* entries(const Bra<T, K>& x) { return x.read(); }
  static T* entries(Bra<T, K>& x) { return x.write(); }
};

// Solves a * x = b over fractions by the integer core: each equation, a's row with b's, is
// multiplied by the least common multiple of its denominators. The answer is x, or why it has
// none; wrapped when an integer on the way did not fit in I, which says nothing of the system.
// Every value it hands to gcd or to Fraction's constructor has a magnitude in I, so that it
// never wraps there and leaves the overflow flag as it was.
template <class X, class I, int N>
IntegerSolution solveOverIntegers(const Ket<Bra<Fraction<I>, N>, N>& a, const Ket<X, N>& b, Ket<X, N>& x) {
  using S = IntegerSteps<I>;
  using Side = RightHandSide<X>;
  constexpr int k = Side::columns;
  constexpr int width = N + k;
  IntegerStore<I, static_cast<std::size_t>(N) * width> store{};
  if constexpr (!std::is_same_v<decltype(store), std::array<I, static_cast<std::size_t>(N) * width>>)
    store.resize(static_cast<std::size_t>(N) * width);
  I* const m = store.data();
  for (int i = 0; i < N; ++i) {
    const Fraction<I>* row = a.read()[i].read();
    const Fraction<I>* rhs = Side::entries(b.read()[i]);
    const auto entry = [&](int j) -> const Fraction<I>& { return j < N ? row[j] : rhs[j - N]; };
    I multiple(1);
    for (int j = 0; j < width; ++j) {
      const I& den = entry(j).denominator;
      if (den == 1) continue;
      if (!(den > 0) || !S::hasMagnitude(den)) return IntegerSolution::wrapped;  // unreduced
      I factor;
      if (!S::divide(den, S::greatestDivisor(multiple, den), factor) ||
          !S::multiply(multiple, factor, multiple))
        return IntegerSolution::wrapped;
    }
    for (int j = 0; j < width; ++j) {
      const Fraction<I>& e = entry(j);
      I factor;
      if (!S::divide(multiple, e.denominator, factor) ||
          !S::multiply(e.numerator, factor, m[static_cast<std::ptrdiff_t>(i) * width + j]))
        return IntegerSolution::wrapped;
    }
  }
  I d;
  const IntegerSolution found = solveFractionFree(m, N, k, d);
  if (found != IntegerSolution::solved) return found;
  if (!S::hasMagnitude(d)) return IntegerSolution::wrapped;
  for (int i = 0; i < N; ++i)
    for (int c = 0; c < k; ++c)
      if (!S::hasMagnitude(m[static_cast<std::ptrdiff_t>(i) * width + N + c]))
        return IntegerSolution::wrapped;
  X* const out = x.write();
  for (int i = 0; i < N; ++i) {
    Fraction<I>* entries = Side::entries(out[i]);
    for (int c = 0; c < k; ++c)
      entries[c] = Fraction<I>(m[static_cast<std::ptrdiff_t>(i) * width + N + c], d);
  }
  return IntegerSolution::solved;
}

}  // namespace ordavine::detail
