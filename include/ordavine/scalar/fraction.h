#pragma once
// Fraction<T>: an exact rational number over a signed integer type T.
//
// Invariant, established by the one normalising constructor and so held by every result:
// the denominator is not negative, numerator and denominator have no common factor above 1,
// and zero is 0/1. The denominator is 0 only in 1/0, -1/0 and 0/0, which come from a zero
// denominator (a division by zero does not fail). Overflow wraps around modulo 2^bits.

#include <ordavine/scalar/wrapping.h>

#include <bit>
#include <concepts>
#include <cstdint>
#include <limits>
#include <type_traits>
#include <utility>

namespace ordavine {

// Greatest common divisor of |a| and |b|; 1 when both are 0, so it never returns 0.
//
// The remainder recursion below defines the result. Where neither argument is T's most negative
// value, both magnitudes are representable and the result is the true greatest common divisor,
// which the binary method finds with shifts and subtractions in place of the slow divisions;
// the most negative value, whose magnitude wraps, always takes the recursion.
template <std::signed_integral T>
T gcd(const T& a, const T& b) {
  using W = Wrapping<T>;
  constexpr T least = std::numeric_limits<T>::min();
  if constexpr (sizeof(T) <= sizeof(unsigned long long)) {
    if (a != least && b != least) [[likely]] {
      using U = std::make_unsigned_t<T>;
      U p = static_cast<U>(a < 0 ? -a : a);
      U q = static_cast<U>(b < 0 ? -b : b);
      if (p == 0 || q == 0) return p + q > 1 ? static_cast<T>(p + q) : T{1};
      if (p == 1 || q == 1) return T{1};  // an integer's denominator, the commonest case
      const int shift = std::countr_zero(static_cast<U>(p | q));
      p >>= std::countr_zero(p);
      do {
        q >>= std::countr_zero(q);
        if (p > q) std::swap(p, q);
        q -= p;
      } while (q != 0);
      return static_cast<T>(p << shift);
    }
  }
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

template <std::signed_integral T>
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
    // Divided by their greatest common divisor, n and d have no common factor left, so the
    // constructor's reduction would find 1 and only its sign step remains. That holds unless n
    // or d is the most negative value, whose gcd is not a true one: those take the constructor.
    constexpr T least = std::numeric_limits<T>::min();
    if (n == least || d == least) [[unlikely]]
      return Fraction(W::divide(n, h), W::divide(d, h));
    return Fraction(W::divide(n, h), W::divide(d, h), coprime);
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

private:
  struct Coprime {};
  static constexpr Coprime coprime{};

  // From a pair with no common factor above 1, neither of them T's most negative value: the
  // constructor's sign step alone.
  Fraction(T n, T d, Coprime) : numerator(d < 0 ? -n : n), denominator(d < 0 ? -d : d) {}
};

// The demonstration's `long`: 32 bits on every platform, whatever the host's long is.
using Long = std::int32_t;

}  // namespace ordavine
