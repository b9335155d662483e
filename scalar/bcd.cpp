#include "scalar/bcd.h"

#include "scalar/big_unsigned.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>

namespace {

using Limits = std::numeric_limits<long double>;
static_assert(Limits::digits == 64 && Limits::radix == 2,
              "bcd's 18 digits are chosen for a long double with a 64-bit significand");

constexpr int significandBits = Limits::digits;
// Finite long doubles are multiples of 2^smallestBinaryExponent (the smallest denormal) below
// 2^overflowBinaryExponent.
constexpr int smallestBinaryExponent = Limits::min_exponent - significandBits;  // -16445
constexpr int overflowBinaryExponent = Limits::max_exponent;                    // 16384

constexpr std::uint64_t integerPowerOfTen(int n) {
  std::uint64_t power = 1;
  for (int i = 0; i < n; ++i) {
    power *= 10;
  }
  return power;
}
constexpr std::uint64_t coefficientLimit = integerPowerOfTen(bcd::maxDigits);

// Moves the trailing zeros of a nonzero coefficient up to 10^18 into the exponent: at most 18
// of them, so 16, 8, 4, 2 and 1 at a time (constant divisors, which compile to multiplications).
template <int Zeros = 16>
void dropTrailingZeros(std::uint64_t& coefficient, std::int32_t& exponent) {
  constexpr std::uint64_t power = integerPowerOfTen(Zeros);
  if (coefficient % power == 0) {
    coefficient /= power;
    exponent += Zeros;
  }
  if constexpr (Zeros > 1) {
    dropTrailingZeros<Zeros / 2>(coefficient, exponent);
  }
}

// The number of bits of x, as a signed int for exponent arithmetic.
constexpr int bitWidth(std::uint64_t x) { return static_cast<int>(std::bit_width(x)); }

// floor(b × log10 2), exact for |b| <= 16600.
constexpr int floorLog10Pow2(int b) { return static_cast<int>(std::int64_t{b} * 1292913986 >> 32); }

// An upper bound on the bit length of 5^n (log2 5 × 2^16 rounded up).
constexpr int bitsOfPowerOfFive(int n) { return static_cast<int>(std::int64_t{n} * 152170 >> 16) + 1; }

// Decimal exponents outside these bounds convert without arithmetic: a coefficient times
// 10^overflowDecimalExponent exceeds every long double, and below 10^underflowDecimalExponent
// even 18 digits stay under half the smallest denormal.
constexpr int overflowDecimalExponent = floorLog10Pow2(overflowBinaryExponent) + 1;  // 4933
constexpr int underflowDecimalExponent =
    floorLog10Pow2(smallestBinaryExponent - 1) - bcd::maxDigits;  // -4969

// Capacity: the largest intermediates of the two conversions are a 64-bit significand times
// 5^4969 (the digits of the smallest denormals) and, for the largest values, 2 × |value| /
// 2^exponent before its division by 5^exponent, which is below 2^71 × 5^exponent with
// exponent <= 4932.
constexpr int largestFiveExponent = 4970;
static_assert(largestFiveExponent >= overflowDecimalExponent &&
              largestFiveExponent >= -underflowDecimalExponent);
using Big = BigUnsigned<72 + bitsOfPowerOfFive(largestFiveExponent)>;

// 10^0 ... 10^27, all exact in a 64-bit significand (5^27 < 2^64).
constexpr int exactPowersOfTen = 28;
constexpr std::array<long double, exactPowersOfTen> powersOfTen = [] {
  std::array<long double, exactPowersOfTen> powers{};
  powers[0] = 1;
  for (std::size_t i = 1; i < powers.size(); ++i) {
    powers[i] = powers[i - 1] * 10;
  }
  return powers;
}();

long double withSign(bool negative, long double magnitude) { return negative ? -magnitude : magnitude; }

// The nearest long double to magnitude × 2^binaryExponent, where `inexact` says that the true
// magnitude is slightly larger than the integer given. Rounds half to even at the last bit the
// result keeps: 64 bits for normal results, fewer for denormals, whose last bit is worth
// 2^smallestBinaryExponent. Shifts `magnitude` in place.
long double nearestLongDouble(Big& magnitude, int binaryExponent, bool inexact) {
  const int leadingBit = binaryExponent + magnitude.bitLength() - 1;
  if (leadingBit >= overflowBinaryExponent) {
    return Limits::infinity();
  }
  int unitExponent = std::max(leadingBit - (significandBits - 1), smallestBinaryExponent);
  const int dropped = unitExponent - binaryExponent;
  std::uint64_t significand = 0;
  if (dropped <= 0) {  // exact: the magnitude has fewer than 64 bits
    significand = magnitude.low64() << -dropped;
  } else {
    const bool belowHalf = magnitude.shiftRight(dropped - 1);
    const bool halfBit = magnitude.isOdd();
    magnitude.shiftRight(1);
    significand = magnitude.low64();
    if (halfBit && (belowHalf || inexact || (significand & 1) != 0)) {
      if (++significand == 0) {  // carried out of 64 bits: the next power of two
        significand = std::uint64_t{1} << (significandBits - 1);
        ++unitExponent;
      }
    }
  }
  if (unitExponent + bitWidth(significand) - 1 >= overflowBinaryExponent) {
    return Limits::infinity();
  }
  // Exact: the significand fits 64 bits and the result is a representable long double.
  return std::ldexp(static_cast<long double>(significand), unitExponent);
}

}  // namespace

bcd::bcd(bool negative, std::uint64_t coefficient, std::int32_t exponent)
    : coefficient_(coefficient), exponent_(exponent), negative_(negative) {
  if (coefficient_ == 0) {
    exponent_ = 0;
    return;
  }
  dropTrailingZeros(coefficient_, exponent_);
}

bcd::bcd(int value) : bcd(value < 0, static_cast<std::uint64_t>(std::abs(std::int64_t{value})), 0) {}

bcd::bcd(long double value, int places) {
  negative_ = std::signbit(value);
  if (std::isnan(value)) {
    kind_ = Kind::nan;
    return;
  }
  if (std::isinf(value)) {
    kind_ = Kind::infinite;
    return;
  }
  if (value == 0) {
    return;
  }

  // |value| == m × 2^e exactly, with m odd.
  int frexpExponent = 0;
  const long double fraction = std::frexp(std::fabs(value), &frexpExponent);  // in [1/2, 1)
  std::uint64_t m = static_cast<std::uint64_t>(fraction * 0x1p64L);           // exact: a power of two
  int e = frexpExponent - significandBits;
  const int trailingZeros = std::countr_zero(m);
  m >>= trailingZeros;
  e += trailingZeros;

  // The exponent of the last digit kept: maxDigits significant digits, or `places` decimals
  // when that is coarser. The leading digit's exponent is estimated from the leading bit's;
  // the estimate is the true one or one less, which the loop below corrects.
  places = std::clamp(places, -fullPrecision, fullPrecision);
  const int leadingDigit = floorLog10Pow2(e + bitWidth(m) - 1);
  int exponent = std::max(leadingDigit - (maxDigits - 1), -places);

  // With v = |value| / 10^exponent, rounding half away from zero gives floor(v + 1/2), which
  // is (t + 1) / 2 in integers for t = floor(2v). t = m × 2^(e + 1 - exponent) × 5^-exponent,
  // rounded down, is computed exactly: every multiplication first, then the divisions, each
  // rounding down (and the floor of a floor is the floor of the whole).
  const int twos = e + 1 - exponent;
  Big t(m);
  t.multiplyByPowerOfFive(-exponent);
  t.shiftLeft(twos);
  t.shiftRight(-twos);
  t.divideByPowerOfFive(exponent);
  while (!t.isBelow(2 * coefficientLimit)) {  // more than maxDigits digits: the estimate was low
    t.divide(10);
    ++exponent;
  }
  // Rounding 9.99... up may give 10^18, whose zeros go like any others.
  *this = bcd(negative_, (t.low64() + 1) / 2, exponent);
}

long double bcd::toLongDouble() const {
  if (kind_ == Kind::nan) {
    return std::copysign(Limits::quiet_NaN(), negative_ ? -1.0L : 1.0L);
  }
  if (kind_ == Kind::infinite) {
    return withSign(negative_, Limits::infinity());
  }
  if (coefficient_ == 0) {
    return withSign(negative_, 0.0L);
  }
  // The coefficient (below 2^60) and small powers of ten are exact long doubles, so one
  // multiplication or division gives the correctly rounded result.
  const auto coefficient = static_cast<long double>(coefficient_);
  if (exponent_ >= 0 && exponent_ < exactPowersOfTen) {
    return withSign(negative_, coefficient * powersOfTen[static_cast<std::size_t>(exponent_)]);
  }
  if (exponent_ < 0 && -exponent_ < exactPowersOfTen) {
    return withSign(negative_, coefficient / powersOfTen[static_cast<std::size_t>(-exponent_)]);
  }
  if (exponent_ >= overflowDecimalExponent) {
    return withSign(negative_, Limits::infinity());
  }
  if (exponent_ <= underflowDecimalExponent) {
    return withSign(negative_, 0.0L);
  }

  // coefficient × 10^exponent == coefficient × 5^exponent × 2^exponent.
  Big magnitude(coefficient_);
  if (exponent_ > 0) {
    magnitude.multiplyByPowerOfFive(exponent_);
    return withSign(negative_, nearestLongDouble(magnitude, exponent_, false));
  }
  // Dividing by 5^-exponent: scale up first so that the quotient keeps at least 66 bits, two
  // more than the result needs, and remember whether the division was exact.
  const int fives = -exponent_;
  const int scale = significandBits + 2 + bitsOfPowerOfFive(fives) - bitWidth(coefficient_);
  magnitude.shiftLeft(scale);
  const bool inexact = magnitude.divideByPowerOfFive(fives);
  return withSign(negative_, nearestLongDouble(magnitude, exponent_ - scale, inexact));
}

bcd operator+(const bcd& a, const bcd& b) {
  return bcd(a.toLongDouble() + b.toLongDouble(), bcd::fullPrecision);
}

bcd operator-(const bcd& a, const bcd& b) {
  return bcd(a.toLongDouble() - b.toLongDouble(), bcd::fullPrecision);
}

bcd operator*(const bcd& a, const bcd& b) {
  return bcd(a.toLongDouble() * b.toLongDouble(), bcd::fullPrecision);
}

bcd operator/(const bcd& a, const bcd& b) {
  return bcd(a.toLongDouble() / b.toLongDouble(), bcd::fullPrecision);
}

bcd operator-(const bcd& a) {
  bcd negated = a;
  negated.negative_ = !a.negative_;
  return negated;
}

bool operator==(const bcd& a, const bcd& b) { return a.toLongDouble() == b.toLongDouble(); }
