#pragma once
// Fraction<T>: an exact rational number over a signed integer type T, __int128 included.
//
// Invariant, established by the one normalising constructor and so held by every result:
// the denominator is not negative, numerator and denominator have no common factor above 1,
// and zero is 0/1. The denominator is 0 only in 1/0, -1/0 and 0/0, which come from a zero
// denominator (a division by zero does not fail): a positive numerator gives 1/0, a negative
// one -1/0, zero 0/0. Overflow wraps around modulo 2^bits. The most negative T has no
// magnitude in T: a pair holding it, other than over a zero denominator, may come out
// unreduced, with a negative denominator or with its sign lost; nothing traps.

#include <ordavine/scalar/integer.h>
#include <ordavine/scalar/wrapping.h>

#include <cstdint>

namespace ordavine {

// Greatest common divisor of |a| and |b|; 1 when both are 0, so it never returns 0.
template <SignedInteger T>
T gcd(const T& a, const T& b) {
  using W = Wrapping<T>;
  const T p = a > 0 ? a : W::negate(a);
  const T q = b > 0 ? b : W::negate(b);
  T hi = p > q ? p : q;
  T lo = p > q ? q : p;
  if (lo == 0) return hi > 1 ? hi : T{1};
  for (T r = W::remainder(hi, lo); r != 0; r = W::remainder(hi, lo)) {
    hi = lo;
    lo = r;
  }
  return lo;
}

template <SignedInteger T>
class Fraction {
  using W = Wrapping<T>;

public:
  // The two fields are public for reading. Writing one directly skips normalisation; only a
  // maker that already has a reduced pair with a positive denominator should do so.
  T numerator;
  T denominator;

  // Normalises: the sign moves to the numerator first, then the pair is reduced. Implicit from
  // a single integer, so T(0) and T(1) are the zero and the one of the type.
  Fraction(T n = 0, T d = 1) : numerator(n), denominator(d) {
    // Over zero only the sign counts. Reducing by gcd would lose it for the most negative T,
    // whose gcd with 0, its magnitude, T cannot hold.
    if (denominator == 0) {
      numerator = n > 0 ? T{1} : n < 0 ? T{-1} : T{0};
      return;
    }
    if (denominator < 0) {
      numerator = W::negate(numerator);
      denominator = W::negate(denominator);
    }
    const T g = gcd(numerator, denominator);
    numerator = W::divide(numerator, g);
    denominator = W::divide(denominator, g);
  }

  // Cross-reduced before multiplying, so products stay small.
  friend Fraction operator*(const Fraction& x, const Fraction& y) {
    const T g1 = gcd(x.numerator, y.denominator);
    const T g2 = gcd(y.numerator, x.denominator);
    // The analyzer loses element values copied with a Vector's block (the implicit copy of its
    // element array) and calls them uninitialised here and in ==.
    // NOLINTNEXTLINE(clang-analyzer-core.CallAndMessage)
    return Fraction(W::multiply(W::divide(x.numerator, g1), W::divide(y.numerator, g2)),
                    W::multiply(W::divide(x.denominator, g2), W::divide(y.denominator, g1)));
  }

  // Over the least common multiple of the denominators.
  friend Fraction operator+(const Fraction& x, const Fraction& y) {
    const T g = gcd(x.denominator, y.denominator);
    const T xd = W::divide(x.denominator, g);
    const T yd = W::divide(y.denominator, g);
    const T n = W::add(W::multiply(x.numerator, yd), W::multiply(y.numerator, xd));
    const T d = W::multiply(W::multiply(xd, yd), g);
    const T h = gcd(n, d);
    return Fraction(W::divide(n, h), W::divide(d, h));
  }

  friend Fraction operator-(const Fraction& x) { return Fraction(W::negate(x.numerator), x.denominator); }
  friend Fraction operator-(const Fraction& x, const Fraction& y) { return x + -y; }

  // No cross-reduction: a quotient overflows for smaller operands than a product does.
  friend Fraction operator/(const Fraction& x, const Fraction& y) {
    return Fraction(W::multiply(x.numerator, y.denominator), W::multiply(x.denominator, y.numerator));
  }

  // By cross-multiplication; for normalised values this is equality of value. (The compiler
  // derives != as its negation.)
  friend bool operator==(const Fraction& x, const Fraction& y) {
    // NOLINTNEXTLINE(clang-analyzer-core.CallAndMessage): see operator*
    return W::multiply(x.numerator, y.denominator) == W::multiply(x.denominator, y.numerator);
  }
};

template <class X>
struct FractionIntegerType {};
template <class T>
struct FractionIntegerType<Fraction<T>> {
  using type = T;
};
// The integer type of a Fraction type.
template <class X>
using FractionInteger = typename FractionIntegerType<X>::type;

template <class X>
concept FractionType = requires { typename FractionInteger<X>; };

// The demonstration's `long`: 32 bits on every platform, whatever the host's long is.
using Long = std::int32_t;

}  // namespace ordavine
