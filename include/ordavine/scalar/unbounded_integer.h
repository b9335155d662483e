#pragma once
// The integer types of unbounded size that a Fraction can be built on, besides the built-in
// ones: a program's own big-integer class, or another library's. Nothing of theirs wraps, so a
// fraction over one is exact at any size and never raises the overflow flag.
//
// UnboundedInteger<I> states what such a type offers:
//   - a value type: default construction, copy, ==, and construction from an int (0 and 1);
//   - +, -, unary -, * and /, each giving an I or something that converts to one (an
//     expression template's object is converted once, where the fraction stores it); / is
//     only ever asked for a quotient without remainder;
//   - <, >, and comparison with the int 0 and 1;
//   - its greatest common divisor: UnboundedIntegerTraits<I>::gcd(a, b) where the type states
//     it, otherwise a function gcd(a, b) found by argument-dependent lookup;
//   - printing with << on a std::ostream, in decimal, which toText and << of a fraction use;
//   - no bound: std::numeric_limits<I>::is_bounded is false (as it is where the type does not
//     specialise numeric_limits at all), so a fixed-width type that would wrap is left out.

#include <ordavine/scalar/integer.h>

#include <concepts>
#include <limits>
#include <ostream>
#include <utility>

namespace ordavine {

// A big-integer type may state its greatest common divisor here, as
// `static I gcd(const I& a, const I& b)`, where no gcd(a, b) is found beside the type.
template <class I>
struct UnboundedIntegerTraits {};

namespace detail {

template <class I>
concept StatesGcd = requires(const I& a, const I& b) {
  { UnboundedIntegerTraits<I>::gcd(a, b) } -> std::convertible_to<I>;
};

template <class I>
concept GcdBesideType = requires(const I& a, const I& b) {
  { gcd(a, b) } -> std::convertible_to<I>;
};

}  // namespace detail

template <class I>
concept UnboundedInteger =
    !std::integral<I> && !SignedInteger<I> && !std::numeric_limits<I>::is_bounded && std::regular<I> &&
    std::constructible_from<I, int> &&
    (detail::StatesGcd<I> || detail::GcdBesideType<I>)&&requires(const I& a, const I& b, std::ostream& out) {
      { a + b } -> std::convertible_to<I>;
      { a - b } -> std::convertible_to<I>;
      { -a } -> std::convertible_to<I>;
      { a* b } -> std::convertible_to<I>;
      { a / b } -> std::convertible_to<I>;
      { a < b } -> std::convertible_to<bool>;
      { a > b } -> std::convertible_to<bool>;
      { a < 0 } -> std::convertible_to<bool>;
      { a > 0 } -> std::convertible_to<bool>;
      { a == 0 } -> std::convertible_to<bool>;
      { a == 1 } -> std::convertible_to<bool>;
      { out << a } -> std::convertible_to<std::ostream&>;
    };

namespace detail {

// Outside any class, so that no member named gcd hides the one argument-dependent lookup finds.
template <class I>
auto gcdBesideType(const I& a, const I& b) {
  return gcd(a, b);
}

// The arithmetic a Fraction over an unbounded type does, with the names of Wrapping's: each
// result converted once to I, and nothing to flag.
template <UnboundedInteger I>
struct Unbounded {
  static I add(const I& a, const I& b) { return I(a + b); }
  static I subtract(const I& a, const I& b) { return I(a - b); }
  static I multiply(const I& a, const I& b) { return I(a * b); }
  static I negate(const I& a) { return I(-a); }
  // Dividing by 1, the commonest divisor in a reduction, does no division.
  static I divide(const I& a, const I& b) { return b == 1 ? a : I(a / b); }

  // The greatest common divisor of |a| and |b|; 1 when both are 0, as for the built-in types.
  static I gcd(const I& a, const I& b) {
    I g = [&] {
      if constexpr (StatesGcd<I>)
        return I(UnboundedIntegerTraits<I>::gcd(a, b));
      else
        return I(gcdBesideType(a, b));
    }();

    if (g < 0) g = negate(g);
    if (g == 0) return I(1);
    return g;
  }
};

}  // namespace detail

}  // namespace ordavine
