#pragma once
// Fraction<T>: an exact rational number over a signed integer type T, __int128 included, or
// over an integer type of unbounded size (UnboundedInteger, scalar/unbounded_integer.h).
//
// Invariant, established by the one normalising constructor and so held by every result:
// the denominator is not negative, numerator and denominator have no common factor above 1,
// and zero is 0/1. The denominator is 0 only in 1/0, -1/0 and 0/0, which come from a zero
// denominator (a division by zero does not fail): a positive numerator gives 1/0, a negative
// one -1/0, zero 0/0. Over a built-in type overflow wraps around modulo 2^bits, raising the
// overflow flag (scalar/wrapping.h). Its most negative value has no magnitude in T: a pair
// holding it, other than over a zero denominator, may come out unreduced, with a negative
// denominator or with its sign lost; nothing traps. Over an unbounded type nothing wraps.

#include <ordavine/element_traits.h>
#include <ordavine/scalar/integer.h>
#include <ordavine/scalar/quotient_order.h>
#include <ordavine/scalar/unbounded_integer.h>
#include <ordavine/scalar/wrapping.h>

#include <array>
#include <bit>
#include <compare>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <type_traits>
#include <utility>

namespace ordavine {

namespace detail {

// The greatest common divisor of two magnitudes above 1, by Stein's method: shifts and
// subtractions in place of slow divisions, with the trailing zeros of each difference counted
// while the next smaller value is chosen, so that the steps overlap and no branch depends on
// which value is larger. Out of line, so that what gcd answers without it inlines.
template <std::unsigned_integral U>
[[gnu::noinline]] U binaryGcd(U p, U q) {
  const int shift = std::countr_zero(static_cast<U>(p | q));
  int zeros = std::countr_zero(p);
  q >>= std::countr_zero(q);
  while (p != 0) {
    p >>= zeros;
    const U difference = q - p;
    zeros = std::countr_zero(difference);
    const U smaller = q < p ? q : p;
    p = q < p ? p - q : difference;
    q = smaller;
  }
  return q << shift;
}

// The remainder recursion on |a| and |b|, each magnitude wrapped as T's negation wraps it.
template <SignedInteger T>
T remainderGcd(T a, T b) {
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

// The greatest common divisor of every pair of values below smallGcdBound (16 KB): most
// reductions of the small fractions of an exact elimination meet only such pairs.
inline constexpr std::size_t smallGcdBound = 128;
inline constexpr auto smallGcds = [] {
  std::array<std::uint8_t, smallGcdBound * smallGcdBound> table{};
  for (std::size_t p = 0; p < smallGcdBound; ++p)
    for (std::size_t q = 0; q < smallGcdBound; ++q) {
      std::size_t x = p, y = q;
      while (y != 0) {
        const std::size_t r = x % y;
        x = y;
        y = r;
      }
      table[p * smallGcdBound + q] = static_cast<std::uint8_t>(x);
    }
  return table;
}();

}  // namespace detail

// Greatest common divisor of |a| and |b|; 1 when both are 0, so it never returns 0.
//
// The remainder recursion defines the result. Where neither argument is T's most negative
// value, both magnitudes are representable and the result is the true greatest common divisor,
// which is found faster: at once for 0 and 1 (most of a reduction's calls), from a table for
// small pairs, by the binary method otherwise. The most negative value, whose magnitude wraps,
// always takes the recursion.
//
// gcd, the constructor and the operators an elimination's row operations loop over are forced
// inline: their calls cost as much as their work.
template <SignedInteger T>
[[gnu::always_inline]] inline T gcd(const T& a, const T& b) {
  constexpr T least = std::numeric_limits<T>::min();
  if constexpr (sizeof(T) <= sizeof(unsigned long long)) {
    if (a != least && b != least) [[likely]] {
      using U = detail::UnsignedOf<T>;
      const auto p = static_cast<U>(a < 0 ? -a : a);
      const auto q = static_cast<U>(b < 0 ? -b : b);
      if (p == 0 || q == 0) return p + q > 1 ? static_cast<T>(p + q) : T{1};
      if (p == 1 || q == 1) return T{1};
      if ((p | q) < detail::smallGcdBound)
        return static_cast<T>(detail::smallGcds[p * detail::smallGcdBound + q]);
      return static_cast<T>(detail::binaryGcd(p, q));
    }
  }
  return detail::remainderGcd(a, b);
}

// The integer types a Fraction is built on: the built-in signed ones, which wrap, and the
// unbounded ones, which do not.
template <class T>
concept IntegerForFraction = SignedInteger<T> || UnboundedInteger<T>;

namespace detail {

// The arithmetic of a Fraction over T, and its greatest common divisor: gcd above for a
// built-in type, the type's own for an unbounded one.
template <class T>
struct FractionArithmetic;
template <SignedInteger T>
struct FractionArithmetic<T> : Wrapping<T> {
  [[gnu::always_inline]] static T gcd(const T& a, const T& b) { return ordavine::gcd(a, b); }
};
template <UnboundedInteger T>
struct FractionArithmetic<T> : Unbounded<T> {};

}  // namespace detail

template <IntegerForFraction T>
class Fraction {
  using W = detail::FractionArithmetic<T>;

public:
  // The two fields are public for reading. Writing one directly skips normalisation; only a
  // maker that already has a reduced pair with a positive denominator should do so.
  T numerator;
  T denominator;

  // Normalises: the sign moves to the numerator first, then the pair is reduced. Implicit from
  // a single integer, so T(0) and T(1) are the zero and the one of the type.
  [[gnu::always_inline]] Fraction(T n = 0, T d = 1) : numerator(std::move(n)), denominator(std::move(d)) {
    // Over zero only the sign counts. Reducing by gcd would lose it for the most negative T,
    // whose gcd with 0, its magnitude, T cannot hold.
    if (denominator == 0) {
      numerator = numerator > 0 ? T{1} : numerator < 0 ? T{-1} : T{0};
      return;
    }
    if (denominator < 0) {
      numerator = W::negate(numerator);
      denominator = W::negate(denominator);
    }
    const T g = W::gcd(numerator, denominator);
    numerator = W::divide(numerator, g);
    denominator = W::divide(denominator, g);
  }

  // From a built-in integer, over an unbounded type, which converts from it only by a
  // constructor of its own: so that `Fraction<I> x = 2;` reads as it does over a built-in T.
  template <std::integral J>
    requires UnboundedInteger<T> && std::constructible_from<T, J>
  Fraction(J n) : Fraction(T(n)) {}

  // Cross-reduced before multiplying, so products stay small.
  [[gnu::always_inline]] friend Fraction operator*(const Fraction& x, const Fraction& y) {
    const T g1 = W::gcd(x.numerator, y.denominator);
    const T g2 = W::gcd(y.numerator, x.denominator);
    if constexpr (UnboundedInteger<T>) {
      // Nothing wraps, so the cross-reduced factors leave a pair in lowest terms (over a
      // denominator that is not negative): no further reduction.
      return Fraction(W::multiply(W::divide(x.numerator, g1), W::divide(y.numerator, g2)),
                      W::multiply(W::divide(x.denominator, g2), W::divide(y.denominator, g1)), coprime);
    } else {
      // The analyzer loses element values copied with a Vector's block (the implicit copy of
      // its element array) and calls them uninitialised here and in ==.
      // NOLINTNEXTLINE(clang-analyzer-core.CallAndMessage)
      return Fraction(W::multiply(W::divide(x.numerator, g1), W::divide(y.numerator, g2)),
                      W::multiply(W::divide(x.denominator, g2), W::divide(y.denominator, g1)));
    }
  }

  // Over the least common multiple of the denominators.
  [[gnu::always_inline]] friend Fraction operator+(const Fraction& x, const Fraction& y) {
    if constexpr (UnboundedInteger<T>) return unboundedSum<false>(x, y);
    const T g = W::gcd(x.denominator, y.denominator);
    const T xd = W::divide(x.denominator, g);
    const T yd = W::divide(y.denominator, g);
    const T n = W::add(W::multiply(x.numerator, yd), W::multiply(y.numerator, xd));
    const T d = W::multiply(W::multiply(xd, yd), g);
    const T h = W::gcd(n, d);
    // Divided by their greatest common divisor, n and d have no common factor left, so the
    // constructor's reduction would find 1 and only its sign step remains. That holds unless n
    // or d is the most negative value, whose gcd is not a true one: those take the constructor.
    if (!clear(n) || !clear(d)) [[unlikely]]
      return Fraction(W::divide(n, h), W::divide(d, h));
    return Fraction(W::divide(n, h), W::divide(d, h), coprime);
  }

  [[gnu::always_inline]] friend Fraction operator-(const Fraction& x) {
    return Fraction(W::negate(x.numerator), x.denominator);
  }
  friend Fraction operator-(const Fraction& x, const Fraction& y) {
    if constexpr (UnboundedInteger<T>)
      return unboundedSum<true>(x, y);
    else
      return x + -y;
  }

  // No cross-reduction: a quotient overflows for smaller operands than a product does.
  friend Fraction operator/(const Fraction& x, const Fraction& y) {
    return Fraction(W::multiply(x.numerator, y.denominator), W::multiply(x.denominator, y.numerator));
  }

  // By cross-multiplication; for normalised values this is equality of value. (The compiler
  // derives != as its negation.)
  friend bool operator==(const Fraction& x, const Fraction& y) {
    // Over an unbounded type two normalised values over non-zero denominators are equal exactly
    // when their pairs are: no products to form.
    if constexpr (UnboundedInteger<T>) {
      if (x.denominator != 0 && y.denominator != 0)
        return x.numerator == y.numerator && x.denominator == y.denominator;
    }
    // NOLINTNEXTLINE(clang-analyzer-core.CallAndMessage): see operator*
    return W::multiply(x.numerator, y.denominator) == W::multiply(x.denominator, y.numerator);
  }

  // <, <=, >, >= compare the values exactly, for every T: the cross products are compared in
  // twice T's width, so they never wrap as those of == may. A fraction over zero (1/0, -1/0,
  // 0/0) is unordered, as a NaN is, with every fraction and with itself: == counts 1/0 and
  // -1/0 as one infinity, which has no side, and 0/0 as equal to everything.
  friend std::partial_ordering operator<=>(const Fraction& x, const Fraction& y) {
    if (x.denominator == 0 || y.denominator == 0) return std::partial_ordering::unordered;
    if constexpr (SignedInteger<T>) {
      return detail::compareQuotients(x.numerator, x.denominator, y.numerator, y.denominator);
    } else {
      // Nothing wraps, and both denominators are positive.
      const T left = W::multiply(x.numerator, y.denominator);
      const T right = W::multiply(y.numerator, x.denominator);
      return left < right   ? std::partial_ordering::less
             : right < left ? std::partial_ordering::greater
                            : std::partial_ordering::equivalent;
    }
  }

private:
  // Whether v is clear of T's most negative value, the one whose magnitude wraps; an unbounded
  // type has none.
  static bool clear(const T& v) {
    if constexpr (SignedInteger<T>)
      return v != std::numeric_limits<T>::min();
    else
      return true;
  }

  struct Coprime {};
  static constexpr Coprime coprime{};

  // x + y, or x - y, over an unbounded type, with the smaller reduction nothing wrapping allows:
  // for operands in lowest terms, with g the gcd of the denominators and n the numerator over
  // their least common multiple, the gcd of n with that multiple is the gcd of n with g alone.
  template <bool difference>
  static Fraction unboundedSum(const Fraction& x, const Fraction& y) {
    const T g = W::gcd(x.denominator, y.denominator);
    const T xd = W::divide(x.denominator, g);
    const T left = W::multiply(x.numerator, W::divide(y.denominator, g));
    const T right = W::multiply(y.numerator, xd);
    const T n = difference ? W::subtract(left, right) : W::add(left, right);
    const T h = W::gcd(n, g);
    return Fraction(W::divide(n, h), W::multiply(xd, W::divide(y.denominator, h)), coprime);
  }

  // From a pair with no common factor above 1, neither of them T's most negative value: the
  // constructor's sign step alone.
  Fraction(T n, T d, Coprime)
    requires SignedInteger<T>
      : numerator(d < 0 ? -n : n), denominator(d < 0 ? -d : d) {}
  // Over an unbounded type the denominator, a product of denominators that are not negative,
  // is not negative either: there is nothing to do.
  Fraction(T n, T d, Coprime)
    requires UnboundedInteger<T>
      : numerator(std::move(n)), denominator(std::move(d)) {}
};

// Exact, and commuting. Not finite over a zero denominator: 1/0, -1/0 and 0/0 take part in
// arithmetic and equality without a sign (0/0 equals every fraction).
template <IntegerForFraction T>
struct ElementTraits<Fraction<T>> {
  static constexpr bool commutative = true;
  static bool isFinite(const Fraction<T>& x) { return x.denominator != 0; }
};

namespace detail {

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

}  // namespace detail

// The demonstration's `long`: 32 bits on every platform, whatever the host's long is.
using Long = std::int32_t;

}  // namespace ordavine
