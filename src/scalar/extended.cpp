#include <ordavine/scalar/extended.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <utility>

namespace ordavine {

using namespace detail;  // the wide integers and the x87 format's constants

namespace {

using x87::leadingBit;
using x87::maxBiasedExponent;
using x87::quietBit;
using x87::signBit;

// A binary format's precision and range, as the rounding below needs them.
struct Format {
  int precision;             // significand bits
  int smallestUnitExponent;  // the weight of a denormal's last bit
  int overflowExponent;      // finite values lie below 2^overflowExponent
};
constexpr Format extendedFormat{64, Extended::smallestUnitExponent, Extended::overflowExponent};
constexpr Format doubleFormat{53, -1074, 1024};

// A rounded finite magnitude: significand × 2^unitExponent, the significand below
// 2^precision and, unless the value is denormal or zero, at least 2^(precision - 1).
struct Rounded {
  std::uint64_t significand;
  int unitExponent;
  bool overflow;  // beyond the largest finite value: the result is an infinity
};

// (magnitude + ε) × 2^exponent rounded to nearest, ties to even (see Extended::nearest).
Rounded roundToNearest(UInt128 magnitude, int exponent, bool inexact, const Format& format) {
  if (magnitude == UInt128{}) return {0, format.smallestUnitExponent, false};
  const int leadingExponent = exponent + bitWidth(magnitude) - 1;
  if (leadingExponent >= format.overflowExponent) return {0, 0, true};
  int unitExponent = std::max(leadingExponent - (format.precision - 1), format.smallestUnitExponent);
  const int dropped = unitExponent - exponent;
  if (dropped <= 0) {  // exact: the magnitude has fewer bits than the precision
    return {shiftLeft(magnitude, -dropped).low, unitExponent, false};
  }
  bool belowHalf = inexact;
  const UInt128 withHalf = shiftRight(magnitude, dropped - 1, belowHalf);
  const bool half = (withHalf.low & 1) != 0;
  bool unused = false;
  std::uint64_t significand = shiftRight(withHalf, 1, unused).low;
  if (half && (belowHalf || (significand & 1) != 0)) {
    const std::uint64_t largest = ~std::uint64_t{0} >> (64 - format.precision);
    if (significand == largest) {  // carries into the next power of two
      significand = std::uint64_t{1} << (format.precision - 1);
      ++unitExponent;
    } else {
      ++significand;
    }
  }
  const bool overflow = unitExponent + format.precision > format.overflowExponent &&
                        significand >= std::uint64_t{1} << (format.precision - 1);
  return {significand, unitExponent, overflow};
}

std::uint16_t signField(bool negative) { return negative ? signBit : 0; }

Extended encode(bool negative, const Rounded& r) {
  if (r.overflow) return Extended::infinity(negative);
  // A denormal (or zero) keeps the exponent field 0; rounding up to the leading bit makes it
  // the smallest normal, which is the same rule.
  const int biased = (r.significand & leadingBit) != 0 ? x87::biasedExponentOfUnit(r.unitExponent) : 0;
  return Extended::fromBits(static_cast<std::uint16_t>(signField(negative) | biased), r.significand);
}

// A finite nonzero value as magnitude × 2^exponent with the magnitude's leading bit set.
struct Unpacked {
  bool negative;
  std::uint64_t significand;
  int exponent;
};

Unpacked unpack(const Extended& x) {
  const int shift = std::countl_zero(x.significand());  // nonzero only for denormals
  return {x.negative(), x.significand() << shift, x.unitExponent() - shift};
}

Extended quieted(const Extended& x) {
  return Extended::fromBits(x.signAndExponent(), x.significand() | quietBit);
}

// The x87's choice of result when an operand is a NaN: a quiet NaN before a signalling one,
// then the larger significand, then the positive sign; the result is quiet.
Extended propagateNaN(const Extended& a, const Extended& b) {
  if (!b.isNaN()) return quieted(a);
  if (!a.isNaN()) return quieted(b);
  const bool aQuiet = (a.significand() & quietBit) != 0;
  const bool bQuiet = (b.significand() & quietBit) != 0;
  if (aQuiet != bQuiet) return aQuiet ? a : b;
  if (a.significand() != b.significand()) return quieted(a.significand() > b.significand() ? a : b);
  return quieted(a.negative() ? b : a);
}

// Both operands finite and nonzero.
Extended addMagnitudes(Unpacked x, Unpacked y) {
  if (x.exponent < y.exponent || (x.exponent == y.exponent && x.significand < y.significand)) {
    std::swap(x, y);  // |x| >= |y|: the sum takes x's sign
  }
  // The larger operand's significand at bits 126..63, leaving a bit for the carry of a sum;
  // the smaller one aligned below it, with whatever falls off the end kept as `lost`.
  const UInt128 larger{x.significand >> 1, x.significand << 63};
  bool lost = false;
  const UInt128 smaller =
      shiftRight(UInt128{y.significand >> 1, y.significand << 63}, x.exponent - y.exponent, lost);
  const int exponent = x.exponent - 63;
  if (x.negative == y.negative) return Extended::nearest(x.negative, larger + smaller, exponent, lost);
  // The true subtrahend exceeds `smaller` by a fraction when bits were lost: subtracting one
  // more and keeping `lost` gives the exact difference as an integer part plus a fraction.
  const UInt128 difference = larger - smaller - UInt128{0, lost ? 1u : 0u};
  if (difference == UInt128{}) return Extended{};  // x - x is +0 when rounding to nearest
  return Extended::nearest(x.negative, difference, exponent, lost);
}

}  // namespace

Extended Extended::fromInteger(bool negative, std::uint64_t magnitude) {
  return nearest(negative, UInt128{0, magnitude}, 0, false);
}

Extended Extended::nearest(bool negative, UInt128 magnitude, int exponent, bool inexact) {
  return encode(negative, roundToNearest(magnitude, exponent, inexact, extendedFormat));
}

Extended Extended::infinity(bool negative) {
  return fromBits(static_cast<std::uint16_t>(signField(negative) | maxBiasedExponent), leadingBit);
}

Extended Extended::quietNaN(bool negative) {
  return fromBits(static_cast<std::uint16_t>(signField(negative) | maxBiasedExponent), leadingBit | quietBit);
}

Extended operator+(const Extended& a, const Extended& b) {
  if (a.isNaN() || b.isNaN()) return propagateNaN(a, b);
  if (a.isInfinite()) return b.isInfinite() && a.negative() != b.negative() ? Extended::quietNaN(true) : a;
  if (b.isInfinite()) return b;
  if (b.isZero()) return a.isZero() ? Extended::fromBits(a.signAndExponent() & b.signAndExponent(), 0) : a;
  if (a.isZero()) return b;
  return addMagnitudes(unpack(a), unpack(b));
}

// The x87 subtracts by adding the negated operand; a NaN operand keeps its own sign.
Extended operator-(const Extended& a, const Extended& b) {
  if (a.isNaN() || b.isNaN()) return propagateNaN(a, b);
  return a + -b;
}

Extended operator*(const Extended& a, const Extended& b) {
  if (a.isNaN() || b.isNaN()) return propagateNaN(a, b);
  const bool negative = a.negative() != b.negative();
  if (a.isInfinite() || b.isInfinite()) {
    return a.isZero() || b.isZero() ? Extended::quietNaN(true) : Extended::infinity(negative);
  }
  if (a.isZero() || b.isZero()) return Extended::fromBits(signField(negative), 0);
  const Unpacked x = unpack(a);
  const Unpacked y = unpack(b);
  return Extended::nearest(negative, multiplyWide(x.significand, y.significand), x.exponent + y.exponent,
                           false);
}

Extended operator/(const Extended& a, const Extended& b) {
  if (a.isNaN() || b.isNaN()) return propagateNaN(a, b);
  const bool negative = a.negative() != b.negative();
  if (a.isInfinite()) return b.isInfinite() ? Extended::quietNaN(true) : Extended::infinity(negative);
  if (b.isInfinite()) return Extended::fromBits(signField(negative), 0);
  if (b.isZero()) return a.isZero() ? Extended::quietNaN(true) : Extended::infinity(negative);
  if (a.isZero()) return Extended::fromBits(signField(negative), 0);
  const Unpacked x = unpack(a);
  const Unpacked y = unpack(b);
  // floor(x × 2^65 / y): 65 or 66 bits, since both significands lie in [2^63, 2^64).
  const ShiftedQuotient q = divideShifted(x.significand, y.significand, 65);
  return Extended::nearest(negative, q.quotient, x.exponent - y.exponent - 65, q.inexact);
}

bool operator==(const Extended& a, const Extended& b) {
  if (a.isNaN() || b.isNaN()) return false;
  if (a.isZero() && b.isZero()) return true;
  return a.signAndExponent_ == b.signAndExponent_ && a.significand_ == b.significand_;
}

double Extended::toDouble() const {
  static_assert(std::numeric_limits<double>::is_iec559 && sizeof(double) == sizeof(std::uint64_t));
  const std::uint64_t sign = negative() ? std::uint64_t{1} << 63 : 0;
  constexpr std::uint64_t exponentField = std::uint64_t{0x7ff} << 52;
  if (isNaN()) {  // the leading bits of the payload, quieted
    return std::bit_cast<double>(sign | exponentField | std::uint64_t{1} << 51 |
                                 (significand_ >> 11 & ((std::uint64_t{1} << 52) - 1)));
  }
  if (isInfinite()) return std::bit_cast<double>(sign | exponentField);
  if (isZero()) return std::bit_cast<double>(sign);
  const Unpacked x = unpack(*this);
  const Rounded r = roundToNearest(UInt128{0, x.significand}, x.exponent, false, doubleFormat);
  if (r.overflow) return std::bit_cast<double>(sign | exponentField);
  const std::uint64_t implicitBit = std::uint64_t{1} << 52;
  const std::uint64_t biased =
      (r.significand & implicitBit) != 0 ? static_cast<std::uint64_t>(r.unitExponent + 1075) : 0;
  return std::bit_cast<double>(sign | biased << 52 | (r.significand & (implicitBit - 1)));
}

Extended Extended::nearestToLongDouble(long double x) {
  const bool negative = std::signbit(x);
  if (std::isnan(x)) return quietNaN(negative);
  if (std::isinf(x)) return infinity(negative);
  if (x == 0) return fromBits(signField(negative), 0);
  // |x| == fraction × 2^binaryExponent with the fraction in [1/2, 1); its first 128 bits hold
  // every significand up to IEEE quadruple precision exactly.
  int binaryExponent = 0;
  long double fraction = std::frexp(std::fabs(x), &binaryExponent);
  const long double high = std::floor(std::ldexp(fraction, 64));
  fraction = std::ldexp(fraction, 64) - high;
  const long double low = std::floor(std::ldexp(fraction, 64));
  const bool inexact = std::ldexp(fraction, 64) != low;
  const UInt128 magnitude{static_cast<std::uint64_t>(high), static_cast<std::uint64_t>(low)};
  return nearest(negative, magnitude, binaryExponent - 128, inexact);
}

long double Extended::nearestLongDouble() const {
  if constexpr (std::numeric_limits<long double>::digits <= std::numeric_limits<double>::digits) {
    return toDouble();  // one correct rounding
  } else {
    if (isNaN())
      return std::copysign(std::numeric_limits<long double>::quiet_NaN(), negative() ? -1.0L : 1.0L);
    if (isInfinite())
      return negative() ? -std::numeric_limits<long double>::infinity()
                        : std::numeric_limits<long double>::infinity();
    const long double magnitude = std::ldexp(static_cast<long double>(significand_), unitExponent());
    return negative() ? -magnitude : magnitude;
  }
}

}  // namespace ordavine
