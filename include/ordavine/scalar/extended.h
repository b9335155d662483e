#pragma once
// Extended: the x87 extended floating-point format (a sign, a 15-bit exponent and a 64-bit
// significand with an explicit leading bit), with its arithmetic done in software. Each of the
// four operations rounds the exact result once, to nearest with ties to even, over the format's
// whole range (denormals, overflow to infinity, signed zeros), and NaNs come out as the x87
// makes them, so a result is the same bits on every host as on an x87 with 64-bit precision.
//
// Only the encodings the x87 itself produces are supported: no unnormals, pseudo-denormals or
// pseudo-NaNs (a nonzero exponent with the leading bit clear).

#include <ordavine/scalar/uint128.h>
#include <ordavine/scalar/wide_integer.h>

#include <cstdint>
#include <cstring>
#include <limits>

namespace ordavine {

class Extended {
public:
  static constexpr int significandBits = detail::x87::significandBits;
  // Finite values are multiples of 2^smallestUnitExponent (the smallest denormal) below
  // 2^overflowExponent.
  static constexpr int smallestUnitExponent = detail::x87::smallestUnitExponent;
  static constexpr int overflowExponent = detail::x87::overflowExponent;

  // Whether the host's long double is this format, so that its arithmetic gives these results.
  static constexpr bool isHostLongDouble =
      std::numeric_limits<long double>::radix == 2 &&
      std::numeric_limits<long double>::digits == significandBits &&
      std::numeric_limits<long double>::max_exponent == overflowExponent &&
      std::numeric_limits<long double>::min_exponent == 2 - detail::x87::exponentBias;

  constexpr Extended() = default;  // +0

  // The value with this encoding: the sign bit and the biased exponent, and the significand.
  static constexpr Extended fromBits(std::uint16_t signAndExponent, std::uint64_t significand) {
    Extended x;
    x.signAndExponent_ = signAndExponent;
    x.significand_ = significand;
    return x;
  }
  static Extended fromInteger(bool negative, std::uint64_t magnitude);  // exact
  // ±(magnitude + ε) × 2^exponent rounded once, to nearest with ties to even, where ε is 0, or
  // a fraction strictly between 0 and 1 when `inexact` is set; then the magnitude must have at
  // least 65 bits, so that ε lies below the last bit that decides the rounding.
  static Extended nearest(bool negative, detail::UInt128 magnitude, int exponent, bool inexact);
  static Extended infinity(bool negative);
  static Extended quietNaN(bool negative);  // the x87's default NaN, with the given sign

  // The nearest Extended to a host long double: the same value where the host's format holds
  // it (every long double when it is this format, or IEEE quadruple or double precision).
  static Extended fromLongDouble(long double x) {
    if constexpr (isHostLongDouble) {  // the same bits: the 64-bit significand, then sign and exponent
      Extended result;
      std::memcpy(&result.significand_, &x, sizeof result.significand_);
      std::memcpy(&result.signAndExponent_,
                  reinterpret_cast<const unsigned char*>(&x) + sizeof result.significand_,
                  sizeof result.signAndExponent_);
      return result;
    } else {
      return nearestToLongDouble(x);
    }
  }
  // The nearest host long double: exact where the host's format holds every Extended.
  long double toLongDouble() const {
    if constexpr (isHostLongDouble) {
      long double x = 0;
      std::memcpy(&x, &significand_, sizeof significand_);
      std::memcpy(reinterpret_cast<unsigned char*>(&x) + sizeof significand_, &signAndExponent_,
                  sizeof signAndExponent_);
      return x;
    } else {
      return nearestLongDouble();
    }
  }
  // The nearest double, ties to even, as the x87 rounds when storing a double.
  double toDouble() const;

  std::uint16_t signAndExponent() const { return signAndExponent_; }
  std::uint64_t significand() const { return significand_; }
  bool negative() const { return (signAndExponent_ & detail::x87::signBit) != 0; }
  bool isNaN() const {
    return biasedExponent() == detail::x87::maxBiasedExponent && significand_ != detail::x87::leadingBit;
  }
  bool isInfinite() const {
    return biasedExponent() == detail::x87::maxBiasedExponent && significand_ == detail::x87::leadingBit;
  }
  bool isZero() const { return biasedExponent() == 0 && significand_ == 0; }
  // For a finite value, |x| == significand() × 2^unitExponent().
  int unitExponent() const {
    return (biasedExponent() > 0 ? biasedExponent() : 1) - detail::x87::exponentBias -
           (detail::x87::significandBits - 1);
  }

  friend Extended operator+(const Extended& a, const Extended& b);
  friend Extended operator-(const Extended& a, const Extended& b);
  friend Extended operator*(const Extended& a, const Extended& b);
  friend Extended operator/(const Extended& a, const Extended& b);
  friend Extended operator-(const Extended& a) {
    return fromBits(a.signAndExponent_ ^ detail::x87::signBit, a.significand_);
  }
  friend bool operator==(const Extended& a, const Extended& b);  // numeric: NaN is unequal, -0 == +0

private:
  int biasedExponent() const { return signAndExponent_ & detail::x87::maxBiasedExponent; }
  // The conversions where long double is another format.
  static Extended nearestToLongDouble(long double x);
  long double nearestLongDouble() const;

  std::uint64_t significand_ = 0;
  std::uint16_t signAndExponent_ = 0;
};

}  // namespace ordavine
