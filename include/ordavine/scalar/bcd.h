#pragma once
// bcd: a decimal floating-point number, ±coefficient × 10^exponent, or an infinity or NaN.
// Precision: 18 significant decimal digits, few enough that every bcd within the range of the
// x87 extended format (64-bit significand) survives a round trip through it unchanged.
// Conversion from that format rounds once, from the exact binary value, half away from zero,
// but never past the range: a finite value gives a bcd that converts back to a finite one.
// Conversion back gives the nearest extended value (ties to even). Arithmetic goes through the
// extended format, so each result is rounded once. Where the host's long double is that format
// its arithmetic does the work; elsewhere (or with ORDA_SOFTWARE_EXTENDED defined) Extended does
// it in software, with the same results bit for bit.

#include <ordavine/element_traits.h>
#include <ordavine/scalar/extended.h>

#include <cmath>
#include <cstdint>

namespace ordavine {

class bcd {
public:
  enum class Kind : std::uint8_t { finite, infinite, nan };

  // Whether the arithmetic is Extended's software rather than the host's long double.
#ifdef ORDA_SOFTWARE_EXTENDED
  static constexpr bool computesInSoftware = true;
#else
  static constexpr bool computesInSoftware = !Extended::isHostLongDouble;
#endif

  // Every decimal count at or above this keeps the full precision of the type.
  static constexpr int fullPrecision = 5000;
  static constexpr int maxDigits = 18;
  // The decimal exponents a finite nonzero extended value's leading digit can have: a bcd whose
  // leading digit lies above this range converts to infinity, below it to zero.
  static constexpr int largestLeadingExponent = 4932;
  static constexpr int smallestLeadingExponent = -4951;

  bcd() = default;  // zero
  bcd(int value);   // exact; implicit, so bcd(0) and bcd(1) are the type's zero and one

  // The nearest value with at most `places` digits after the decimal point and at most
  // maxDigits significant digits, whichever is coarser; ties round away from zero. A negative
  // count rounds to tens, hundreds and so on. Where rounding up would give a value that converts
  // to infinity (only from the largest extended values), the value rounds down instead. Zero
  // keeps its sign, and so does a value that rounds to zero; an infinity or NaN is kept as such,
  // with its sign.
  bcd(const Extended& value, int places);
  // The same for the extended value nearest to a host long double (the same value wherever the
  // host's long double is the x87 format, IEEE quadruple or IEEE double). A finite long double
  // beyond the extended range, as the largest of IEEE quadruple precision are, is taken as the
  // largest extended value.
  bcd(long double value, int places);

  // The finite value ±coefficient × 10^exponent, held as the representation below says; the
  // coefficient must lie below 10^maxDigits and the exponent within ±exponentLimit
  // (std::invalid_argument otherwise).
  static constexpr std::int32_t exponentLimit = 1'000'000'000;
  static bcd fromParts(bool negative, std::uint64_t coefficient, std::int32_t exponent);

  Extended toExtended() const;       // the nearest extended value; infinity beyond the range
  long double toLongDouble() const;  // the same as a host long double (see Extended)
  explicit operator long double() const { return toLongDouble(); }
  double toDouble() const;  // the nearest extended value rounded to double, as the x87 does it

  // The representation. A finite value is ±coefficient() × 10^exponent(), with no trailing
  // zeros in the coefficient and exponent 0 for zero, so equal values are held alike.
  Kind kind() const { return kind_; }
  bool negative() const { return negative_; }
  std::uint64_t coefficient() const { return coefficient_; }
  std::int32_t exponent() const { return exponent_; }

  friend bcd operator+(const bcd& a, const bcd& b);
  friend bcd operator-(const bcd& a, const bcd& b);
  friend bcd operator*(const bcd& a, const bcd& b);
  friend bcd operator/(const bcd& a, const bcd& b);
  friend bcd operator-(const bcd& a);                  // exact: flips the sign
  friend bool operator==(const bcd& a, const bcd& b);  // compares the long double values

private:
  bcd(bool negative, std::uint64_t coefficient, std::int32_t exponent);  // drops trailing zeros

  std::uint64_t coefficient_ = 0;  // below 10^maxDigits
  std::int32_t exponent_ = 0;
  bool negative_ = false;
  Kind kind_ = Kind::finite;
};

// A bcd rounds. The nearest long double never reverses the order of two values, so it is the
// magnitude; eighteen significant digits put the next value above 1 at 1 + 10^-17.
template <>
struct ElementTraits<bcd> {
  static constexpr bool exact = false;
  static constexpr long double epsilon = 1e-17L;
  static long double magnitude(const bcd& x) { return std::fabs(x.toLongDouble()); }
  static constexpr bool commutative = true;
  // Neither an infinity nor a NaN, nor a value beyond the extended range, which converts to an
  // infinity. Only a leading digit at 10^largestLeadingExponent or above can be beyond it.
  static bool isFinite(const bcd& x) {
    if (x.kind() != bcd::Kind::finite) return false;
    if (x.exponent() <= bcd::largestLeadingExponent - bcd::maxDigits) return true;
    return !x.toExtended().isInfinite();
  }
};

}  // namespace ordavine
