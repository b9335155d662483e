#pragma once
// What the exact binary and decimal arithmetic shares: the x87 extended format's constants, the
// integer powers of five and ten, and the long division that gives a wide quotient with the
// "inexact" information correct rounding needs. Extended, bcd and BigUnsigned build on these.

#include <ordavine/scalar/uint128.h>

#include <array>
#include <cstddef>
#include <cstdint>

namespace ordavine::detail {

// The x87 extended format: a sign bit, a 15-bit biased exponent and a 64-bit significand with
// an explicit leading bit.
namespace x87 {
inline constexpr int significandBits = 64;
inline constexpr int exponentBias = 16383;
inline constexpr int maxBiasedExponent = 0x7fff;  // infinities and NaNs
// Finite values are multiples of 2^smallestUnitExponent (the smallest denormal) below
// 2^overflowExponent.
inline constexpr int smallestUnitExponent = 1 - exponentBias - (significandBits - 1);  // -16445
inline constexpr int overflowExponent = maxBiasedExponent - exponentBias;              // 16384
inline constexpr std::uint16_t signBit = 0x8000;
inline constexpr std::uint64_t leadingBit = std::uint64_t{1} << 63;
inline constexpr std::uint64_t quietBit = std::uint64_t{1} << 62;  // of a NaN's significand

// The biased exponent of a normal value whose significand's last bit weighs 2^unitExponent.
constexpr int biasedExponentOfUnit(int unitExponent) {
  return unitExponent + exponentBias + significandBits - 1;
}
}  // namespace x87

// base^0 ... base^largest, each below 2^64.
template <std::uint64_t base, int largest>
constexpr std::array<std::uint64_t, largest + 1> powersOf() {
  std::array<std::uint64_t, largest + 1> powers{};
  powers[0] = 1;
  for (std::size_t i = 1; i < powers.size(); ++i) powers[i] = powers[i - 1] * base;
  return powers;
}

// 5^0 ... 5^27 (5^27 < 2^64) and 10^0 ... 10^19.
inline constexpr int largestSmallFiveExponent = 27;
inline constexpr auto powersOfFive = powersOf<5, largestSmallFiveExponent>();
inline constexpr int largestSmallTenExponent = 19;
inline constexpr auto powersOfTen = powersOf<10, largestSmallTenExponent>();

// The number of decimal digits of x, 1 for 0.
constexpr int decimalDigits(std::uint64_t x) {
  int digits = 1;
  while (digits <= largestSmallTenExponent && x >= powersOfTen[static_cast<std::size_t>(digits)]) ++digits;
  return digits;
}

// floor(dividend × 2^shift / divisor), and whether a remainder was left.
struct ShiftedQuotient {
  UInt128 quotient;
  bool inexact;
};

constexpr bool topBit(std::uint64_t x) { return (x >> 63) != 0; }
constexpr bool topBit(UInt128 x) { return (x.high >> 63) != 0; }
constexpr std::uint64_t doubled(std::uint64_t x) { return x << 1; }
constexpr UInt128 doubled(UInt128 x) { return shiftLeft(x, 1); }

// Long division, one quotient bit a step, in integers of the operands' width (std::uint64_t
// or UInt128). Needs dividend < 2 × divisor and a quotient below 2^128.
template <class Word>
constexpr ShiftedQuotient divideShifted(Word dividend, Word divisor, int shift) {
  const bool first = !(dividend < divisor);
  UInt128 quotient{0, first ? 1u : 0u};
  Word remainder = first ? dividend - divisor : dividend;  // below the divisor from here on
  for (int step = 0; step < shift; ++step) {
    const bool carry = topBit(remainder);  // 2 × remainder needs one more bit
    remainder = doubled(remainder);
    quotient = shiftLeft(quotient, 1);
    if (carry || !(remainder < divisor)) {
      remainder = remainder - divisor;  // wraps back into range when carry is set
      quotient.low |= 1;
    }
  }
  return {quotient, remainder != Word{}};
}

}  // namespace ordavine::detail
