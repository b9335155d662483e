#include <ordavine/scalar/bcd.h>

#include <ordavine/scalar/big_unsigned.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <stdexcept>
#include <type_traits>

namespace ordavine {

using namespace detail;  // the wide integers and the x87 format's constants

namespace {

// The binary type the arithmetic goes through: the host's long double where it is the x87
// extended format (one instruction an operation), otherwise Extended's software.
using Binary = std::conditional_t<bcd::computesInSoftware, Extended, long double>;

constexpr int significandBits = x87::significandBits;
constexpr int smallestBinaryExponent = x87::smallestUnitExponent;  // -16445

constexpr std::uint64_t coefficientLimit = powersOfTen[bcd::maxDigits];

// Moves the trailing zeros of a nonzero coefficient up to 10^18 into the exponent: at most 18
// of them, so 16, 8, 4, 2 and 1 at a time (constant divisors, which compile to multiplications).
template <int Zeros = 16>
void dropTrailingZeros(std::uint64_t& coefficient, std::int32_t& exponent) {
  constexpr std::uint64_t power = powersOfTen[Zeros];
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

// The leading digit's range: 10^(largest + 1) exceeds every extended value, and a value below
// 10^smallest lies under half the smallest denormal.
static_assert(bcd::largestLeadingExponent == floorLog10Pow2(x87::overflowExponent));
static_assert(bcd::smallestLeadingExponent == floorLog10Pow2(smallestBinaryExponent - 1));

// Capacity: the largest intermediates of the two conversions are a 64-bit significand times
// 5^4968 (the digits of the smallest denormals), a quotient by 5^4968 scaled to keep 66 bits,
// and, for the largest values, 2 × |value| / 2^exponent before its division by 5^exponent,
// which is below 2^71 × 5^exponent with exponent <= 4932.
constexpr int largestFiveExponent = bcd::maxDigits - 1 - bcd::smallestLeadingExponent;  // 4968
static_assert(largestFiveExponent >= bcd::largestLeadingExponent);
using Big = BigUnsigned<72 + bitsOfPowerOfFive(largestFiveExponent)>;

// 10^0 ... 10^27, all exact in a 64-bit significand (5^27 < 2^64).
constexpr int exactPowersOfTen = largestSmallFiveExponent + 1;

// 5^1 ... 5^55 (5^55 < 2^128), for the 128-bit paths of values down to about 10^-37, which
// cancellation in an elimination leaves behind; each with its reciprocal rounded up,
// ceil(2^(127 + w) / 5^k) for 5^k of w bits, which lies in [2^127, 2^128).
constexpr int reciprocalsOfFive = 56;
struct ReciprocalOfFive {
  UInt128 power;
  UInt128 reciprocal;
  int exponent;  // 127 + w
};
constexpr ReciprocalOfFive reciprocalOfFive(int k) {
  UInt128 power{0, 1};
  for (int i = 0; i < k; ++i) {
    power = shiftLeft(power, 2) + power;  // × 5
  }
  const int n = 127 + bitWidth(power);
  // Never exact, since 5^k is not a power of two: rounding up adds one.
  return {power, divideShifted(UInt128{0, 1}, power, n).quotient + UInt128{0, 1}, n};
}
constexpr std::array<ReciprocalOfFive, reciprocalsOfFive> reciprocalsOfFiveTable = [] {
  std::array<ReciprocalOfFive, reciprocalsOfFive> reciprocals{};
  for (int k = 1; k < reciprocalsOfFive; ++k) {
    reciprocals[static_cast<std::size_t>(k)] = reciprocalOfFive(k);
  }
  return reciprocals;
}();

template <class Real>
constexpr std::array<Real, exactPowersOfTen> binaryPowersOfTen = [] {
  std::array<Real, exactPowersOfTen> powers{};
  for (int i = 0; i < exactPowersOfTen; ++i) {
    // 10^i == 5^i × 2^i, with 5^i moved up to the leading bit.
    const std::uint64_t five = powersOfFive[static_cast<std::size_t>(i)];
    const int shift = std::countl_zero(five);
    const auto biased = static_cast<std::uint16_t>(x87::biasedExponentOfUnit(i - shift));
    powers[static_cast<std::size_t>(i)] = Extended::fromBits(biased, five << shift);
  }
  return powers;
}();
template <>
constexpr std::array<long double, exactPowersOfTen> binaryPowersOfTen<long double> = [] {
  std::array<long double, exactPowersOfTen> powers{};
  powers[0] = 1;
  for (std::size_t i = 1; i < powers.size(); ++i) {
    powers[i] = powers[i - 1] * 10;
  }
  return powers;
}();

template <class Real>
Real fromExtended(const Extended& x) {
  if constexpr (std::is_same_v<Real, long double>) {
    return x.toLongDouble();
  } else {
    return x;
  }
}
template <class Real>
Real fromInteger(std::uint64_t x) {
  if constexpr (std::is_same_v<Real, long double>) {
    return static_cast<long double>(x);
  } else {
    return Extended::fromInteger(false, x);
  }
}
template <class Real>
double nearestDouble(const Real& x) {
  if constexpr (std::is_same_v<Real, long double>) {
    return static_cast<double>(x);
  } else {
    return x.toDouble();
  }
}

template <class Real>
Real withSign(bool negative, const Real& magnitude) {
  return negative ? -magnitude : magnitude;
}

// floor(2 × m × 2^e / 10^exponent), twice the magnitude in units of the last digit kept, rounded
// down; tooManyDigits when that is 2 × 10^18 or more. Computed exactly, every multiplication
// first, then the divisions, each rounding down (the floor of a floor is the floor of the
// whole): in 128 bits when 10^-exponent is 5^-exponent × 2^-exponent with 5^-exponent below 2^64
// (the values of everyday magnitude), from the top 128 bits of the 192-bit product when
// 5^-exponent is below 2^128 and the shift drops 64 bits or more, otherwise in Big, which
// raises the exponent itself where the result has too many digits, dividing by ten rather than
// starting again.
constexpr std::uint64_t tooManyDigits = ~std::uint64_t{0};

struct DoubledUnits {
  std::uint64_t doubled;
  int exponent;  // of the last digit kept
};

DoubledUnits doubledUnits(std::uint64_t m, int e, int exponent) {
  const int twos = e + 1 - exponent;
  if (exponent <= 0 && -exponent < exactPowersOfTen) {
    const UInt128 product = multiplyWide(m, powersOfFive[static_cast<std::size_t>(-exponent)]);
    if (twos > 0 && bitWidth(product) + twos > 128) return {tooManyDigits, exponent};
    const UInt128 t = twos >= 0 ? shiftLeft(product, twos) : shiftRight(product, -twos);
    return {t < UInt128{0, 2 * coefficientLimit} ? t.low : tooManyDigits, exponent};
  }
  if (exponent < 0 && -exponent < reciprocalsOfFive && twos <= -64) {
    // m × 5^k has up to 192 bits; dropping its low 64 first is exact under the floor.
    const UInt128 five = reciprocalsOfFiveTable[static_cast<std::size_t>(-exponent)].power;
    const UInt128 top = multiplyWide(m, five.high) + UInt128{0, multiplyWide(m, five.low).high};
    const UInt128 t = shiftRight(top, -twos - 64);
    return {t < UInt128{0, 2 * coefficientLimit} ? t.low : tooManyDigits, exponent};
  }
  // m's trailing zero bits move into the power of two, to keep the big integers short.
  const int trailingZeros = std::countr_zero(m);
  Big t(m >> trailingZeros);
  t.multiplyByPowerOfFive(-exponent);
  t.shiftLeft(twos + trailingZeros);
  t.shiftRight(-(twos + trailingZeros));
  t.divideByPowerOfFive(exponent);
  while (!t.isBelow(2 * coefficientLimit)) {
    t.divide(10);
    ++exponent;
  }
  return {t.low64(), exponent};
}

// The nearest extended value to magnitude × 2^binaryExponent, where `inexact` says that the
// true magnitude is slightly larger than the integer given (which then has at least 66 bits).
// Shifts `magnitude` in place.
Extended nearestExtended(bool negative, Big& magnitude, int binaryExponent, bool inexact) {
  if (binaryExponent + magnitude.bitLength() - 1 >= x87::overflowExponent) {
    return Extended::infinity(negative);
  }
  const int excess = std::max(magnitude.bitLength() - 128, 0);
  const bool lost = magnitude.shiftRight(excess);
  return Extended::nearest(negative, magnitude.low128(), binaryExponent + excess, inexact || lost);
}

// The nearest extended value to ±coefficient / 10^k for 0 < k < 56; false in the rare case that
// needs the exact path. With c = coefficient × 2^s, its leading bit at bit 63, coefficient / 10^k
// == Q × 2^(64 - n - k - s) for Q = c × 2^(n - 64) / 5^k. With the reciprocal r = 2^n / 5^k + ε,
// 0 < ε <= 1, the top of c × r is floor(Q) or floor(Q) + 1 (c × ε is below 2^64), of at least
// 126 bits; both round alike (as floor(Q) plus a fraction) unless the bits the rounding drops
// are exactly one half. Where Q is an integer (5^k divides the coefficient) it has at most 60
// significant bits, so the dropped bits are 0 or 1 and the rounding keeps the exact value.
bool nearestQuotient(bool negative, std::uint64_t coefficient, int k, Extended& quotient) {
  const ReciprocalOfFive& five = reciprocalsOfFiveTable[static_cast<std::size_t>(k)];
  const int s = std::countl_zero(coefficient);
  const std::uint64_t c = coefficient << s;
  const UInt128 q =
      multiplyWide(c, five.reciprocal.high) + UInt128{0, multiplyWide(c, five.reciprocal.low).high};
  bool belowHalf = false;
  const UInt128 half = shiftRight(q, bitWidth(q) - significandBits - 1, belowHalf);
  if (!belowHalf && (half.low & 1) != 0) return false;
  quotient = Extended::nearest(negative, q, 64 - five.exponent - k - s, true);
  return true;
}

// The nearest Real to a bcd whose value toBinary below does not reach: an infinity or NaN, or an
// exponent beyond the powers of ten that the extended format holds exactly. Out of line, so that
// the everyday conversions keep a small frame.
template <class Real>
[[gnu::noinline]] Real toBinaryBeyondExactPowers(const bcd& x) {
  const bool negative = x.negative();
  if (x.kind() == bcd::Kind::nan) {
    return fromExtended<Real>(Extended::quietNaN(negative));
  }
  if (x.kind() == bcd::Kind::infinite) {
    return fromExtended<Real>(Extended::infinity(negative));
  }
  const std::uint64_t coefficient = x.coefficient();
  const int exponent = x.exponent();
  if (exponent < 0 && -exponent < reciprocalsOfFive) {
    Extended quotient;
    if (nearestQuotient(negative, coefficient, -exponent, quotient)) return fromExtended<Real>(quotient);
  }
  const int leadingExponent = exponent + decimalDigits(coefficient) - 1;
  if (leadingExponent > bcd::largestLeadingExponent) {
    return fromExtended<Real>(Extended::infinity(negative));
  }
  if (leadingExponent < bcd::smallestLeadingExponent) {
    return withSign(negative, fromExtended<Real>(Extended{}));
  }

  // coefficient × 10^exponent == coefficient × 5^exponent × 2^exponent.
  Big magnitude(coefficient);
  if (exponent > 0) {
    magnitude.multiplyByPowerOfFive(exponent);
    return fromExtended<Real>(nearestExtended(negative, magnitude, exponent, false));
  }
  // Dividing by 5^-exponent: scale up first so that the quotient keeps at least 66 bits, two
  // more than the result needs, and remember whether the division was exact.
  const int fives = -exponent;
  const int scale = significandBits + 2 + bitsOfPowerOfFive(fives) - bitWidth(coefficient);
  magnitude.shiftLeft(scale);
  const bool inexact = magnitude.divideByPowerOfFive(fives);
  return fromExtended<Real>(nearestExtended(negative, magnitude, exponent - scale, inexact));
}

// The nearest Real to a bcd: Extended, or the host's long double where it is the same format.
template <class Real>
Real toBinary(const bcd& x) {
  const bool negative = x.negative();
  const std::uint64_t coefficient = x.coefficient();
  const int exponent = x.exponent();
  if (x.kind() != bcd::Kind::finite || exponent <= -exactPowersOfTen || exponent >= exactPowersOfTen) {
    return toBinaryBeyondExactPowers<Real>(x);
  }
  if (coefficient == 0) {
    return withSign(negative, fromExtended<Real>(Extended{}));
  }
  // The coefficient (below 2^60) and small powers of ten are exact, so one multiplication or
  // division gives the correctly rounded result.
  if (exponent >= 0) {
    return withSign(negative, fromInteger<Real>(coefficient) *
                                  binaryPowersOfTen<Real>[static_cast<std::size_t>(exponent)]);
  }
  // Software divides slowly: it takes the reciprocal's way.
  if constexpr (std::is_same_v<Real, Extended>) {
    Extended quotient;
    if (nearestQuotient(negative, coefficient, -exponent, quotient)) return quotient;
  }
  return withSign(negative, fromInteger<Real>(coefficient) /
                                binaryPowersOfTen<Real>[static_cast<std::size_t>(-exponent)]);
}

// Whether x converts to a normal extended value or to zero: 10^-4931 lies above the smallest
// normal, 2^-16382, and 10^4932 below the largest finite value. Eighteen digits are fewer than
// the format holds, so such a value comes back from its conversion unchanged, and a product
// with it of a zero is a zero.
constexpr int smallestNormalExponent = floorLog10Pow2(1 - x87::exponentBias) + 1;
bool convertsExactly(const bcd& x) {
  return x.kind() == bcd::Kind::finite && ((x.exponent() >= smallestNormalExponent &&
                                            x.exponent() <= bcd::largestLeadingExponent - bcd::maxDigits) ||
                                           x.coefficient() == 0);
}

bool isZero(const bcd& x) { return x.kind() == bcd::Kind::finite && x.coefficient() == 0; }
bool isOneOrMinusOne(const bcd& x) {
  return x.kind() == bcd::Kind::finite && x.coefficient() == 1 && x.exponent() == 0;
}
bool sameValue(const bcd& a, const bcd& b) {
  return a.kind() == b.kind() && a.coefficient() == b.coefficient() && a.exponent() == b.exponent() &&
         a.negative() == b.negative();
}

}  // namespace

bcd::bcd(bool negative, std::uint64_t coefficient, std::int32_t exponent)
    : coefficient_(coefficient), exponent_(exponent), negative_(negative) {
  if (coefficient_ == 0) {
    exponent_ = 0;
    return;
  }
  if (coefficient_ % 10 == 0) {  // most results end in a nonzero digit
    dropTrailingZeros(coefficient_, exponent_);
  }
}

bcd bcd::fromParts(bool negative, std::uint64_t coefficient, std::int32_t exponent) {
  if (coefficient >= coefficientLimit) throw std::invalid_argument("bcd coefficient of more than 18 digits");
  if (exponent < -exponentLimit || exponent > exponentLimit)
    throw std::invalid_argument("bcd exponent out of range");
  return bcd(negative, coefficient, exponent);
}

bcd::bcd(int value) : bcd(value < 0, static_cast<std::uint64_t>(std::abs(std::int64_t{value})), 0) {}

bcd::bcd(const Extended& value, int places) {
  negative_ = value.negative();
  if (value.isNaN()) {
    kind_ = Kind::nan;
    return;
  }
  if (value.isInfinite()) {
    kind_ = Kind::infinite;
    return;
  }
  if (value.isZero()) {
    return;
  }

  // |value| == m × 2^e exactly.
  const std::uint64_t m = value.significand();
  const int e = value.unitExponent();

  // The exponent of the last digit kept: maxDigits significant digits, or `places` decimals
  // when that is coarser. The leading digit's exponent is estimated from the leading bit's;
  // the estimate is the true one or one less, which the loop below corrects.
  places = std::clamp(places, -fullPrecision, fullPrecision);
  const int leadingDigit = floorLog10Pow2(e + bitWidth(m) - 1);
  int exponent = std::max(leadingDigit - (maxDigits - 1), -places);

  // With v = |value| / 10^exponent, rounding half away from zero gives floor(v + 1/2), which
  // is (t + 1) / 2 in integers for t = floor(2v).
  DoubledUnits t = doubledUnits(m, e, exponent);
  while (t.doubled == tooManyDigits) {
    t = doubledUnits(m, e, t.exponent + 1);
  }
  // Rounding 9.99... up may give 10^18, whose zeros go like any others.
  *this = bcd(negative_, (t.doubled + 1) / 2, t.exponent);
  // The largest extended values round up past the range (1.18973149535723176502e4932 to
  // 1.18973149535723177e4932, which converts to infinity): they round down instead, so that a
  // finite value always gives a finite one.
  if (exponent_ >= largestLeadingExponent - (maxDigits - 1) &&
      exponent_ + decimalDigits(coefficient_) - 1 >= largestLeadingExponent && toExtended().isInfinite()) {
    *this = bcd(negative_, t.doubled / 2, t.exponent);
  }
}

bcd::bcd(long double value, int places) : bcd(Extended::fromLongDouble(value), places) {
  // Only IEEE quadruple precision holds finite values beyond the extended range, at the top of
  // its largest binade: they give what the largest extended value gives.
  if constexpr (!Extended::isHostLongDouble) {
    if (kind_ == Kind::infinite && std::isfinite(value)) {
      const Extended largest = Extended::fromBits(x87::maxBiasedExponent - 1, ~std::uint64_t{0});
      *this = bcd(negative_ ? -largest : largest, places);
    }
  }
}

Extended bcd::toExtended() const { return toBinary<Extended>(*this); }

long double bcd::toLongDouble() const {
  if constexpr (std::is_same_v<Binary, long double>) {
    return toBinary<long double>(*this);
  } else {
    return toExtended().toLongDouble();
  }
}

double bcd::toDouble() const { return nearestDouble(toBinary<Binary>(*this)); }

// Operands that eliminations meet in every row they have cleared give their results without
// the conversions wherever the operands convert exactly: a zero gives the other operand, or for
// two zeros the zero that rounding to nearest gives, -0 only for -0 + -0; a product with ±1 is
// the other factor, with its sign; the difference of two equal values is +0.
bcd operator+(const bcd& a, const bcd& b) {
  if ((isZero(a) || isZero(b)) && convertsExactly(a) && convertsExactly(b)) {
    if (!isZero(b)) return b;
    if (!isZero(a)) return a;
    return bcd(a.negative_ && b.negative_, 0, 0);
  }
  return bcd(toBinary<Binary>(a) + toBinary<Binary>(b), bcd::fullPrecision);
}

// The x87 subtracts by adding the negated operand, zeros included.
bcd operator-(const bcd& a, const bcd& b) {
  if ((isZero(a) || isZero(b)) && convertsExactly(a) && convertsExactly(b)) return a + -b;
  if (sameValue(a, b) && convertsExactly(a)) return bcd(false, 0, 0);
  return bcd(toBinary<Binary>(a) - toBinary<Binary>(b), bcd::fullPrecision);
}

bcd operator*(const bcd& a, const bcd& b) {
  if ((isZero(a) || isZero(b)) && convertsExactly(a) && convertsExactly(b)) {
    return bcd(a.negative_ != b.negative_, 0, 0);
  }
  if (isOneOrMinusOne(b) && convertsExactly(a)) return b.negative_ ? -a : a;
  if (isOneOrMinusOne(a) && convertsExactly(b)) return a.negative_ ? -b : b;
  return bcd(toBinary<Binary>(a) * toBinary<Binary>(b), bcd::fullPrecision);
}

bcd operator/(const bcd& a, const bcd& b) {
  return bcd(toBinary<Binary>(a) / toBinary<Binary>(b), bcd::fullPrecision);
}

bcd operator-(const bcd& a) {
  bcd negated = a;
  negated.negative_ = !a.negative_;
  return negated;
}

bool operator==(const bcd& a, const bcd& b) { return toBinary<Binary>(a) == toBinary<Binary>(b); }

}  // namespace ordavine
