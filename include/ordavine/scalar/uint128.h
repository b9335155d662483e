#pragma once
// UInt128: a 128-bit unsigned integer as two 64-bit halves, with the few operations that exact
// floating-point arithmetic on 64-bit significands needs: the full product of two 64-bit
// integers, addition and subtraction, and shifts, the right shift reporting whether a nonzero
// bit was lost (the "sticky" information of correct rounding). Written in 64-bit arithmetic,
// so it is the same code on every platform, those without a wider integer type included; only
// the product uses the compiler's 128-bit type where there is one.

#include <bit>
#include <compare>
#include <cstdint>

namespace ordavine::detail {

struct UInt128 {
  std::uint64_t high = 0;
  std::uint64_t low = 0;

  // Members in order of significance, so the defaulted comparison is the numeric one.
  friend constexpr auto operator<=>(const UInt128&, const UInt128&) = default;
};

constexpr UInt128 operator+(UInt128 a, UInt128 b) {
  const std::uint64_t low = a.low + b.low;
  return {a.high + b.high + (low < a.low ? 1 : 0), low};
}

constexpr UInt128 operator-(UInt128 a, UInt128 b) {
  return {a.high - b.high - (a.low < b.low ? 1 : 0), a.low - b.low};
}

// The exact product, from four 32 x 32-bit products.
constexpr UInt128 multiplyWidePortable(std::uint64_t a, std::uint64_t b) {
  constexpr std::uint64_t mask = 0xffffffff;
  const std::uint64_t lowLow = (a & mask) * (b & mask);
  const std::uint64_t lowHigh = (a & mask) * (b >> 32);
  const std::uint64_t highLow = (a >> 32) * (b & mask);
  const std::uint64_t highHigh = (a >> 32) * (b >> 32);
  const std::uint64_t middle = (lowLow >> 32) + (lowHigh & mask) + (highLow & mask);  // below 3 * 2^32
  return {highHigh + (lowHigh >> 32) + (highLow >> 32) + (middle >> 32), middle << 32 | (lowLow & mask)};
}

// The exact product: one instruction where the compiler has a 128-bit integer type.
constexpr UInt128 multiplyWide(std::uint64_t a, std::uint64_t b) {
#ifdef __SIZEOF_INT128__
  __extension__ using Product = unsigned __int128;
  const Product product = static_cast<Product>(a) * b;
  return {static_cast<std::uint64_t>(product >> 64), static_cast<std::uint64_t>(product)};
#else
  return multiplyWidePortable(a, b);
#endif
}

constexpr int bitWidth(UInt128 x) {
  return x.high != 0 ? 64 + static_cast<int>(std::bit_width(x.high))
                     : static_cast<int>(std::bit_width(x.low));
}

// Shifts left by 0 to 127 bits; the bits shifted out of the top are lost.
constexpr UInt128 shiftLeft(UInt128 x, int bits) {
  if (bits == 0) return x;
  if (bits >= 64) return {x.low << (bits - 64), 0};
  return {x.high << bits | x.low >> (64 - bits), x.low << bits};
}

// Shifts right by any count of at least 0, rounding down.
constexpr UInt128 shiftRight(UInt128 x, int bits) {
  if (bits == 0) return x;
  if (bits >= 128) return {};
  if (bits >= 64) return {0, x.high >> (bits - 64)};
  return {x.high >> bits, x.low >> bits | x.high << (64 - bits)};
}

// Shifts right by any count of at least 0, rounding down; sets `lost` when a nonzero bit was
// shifted out (and leaves it as it was otherwise).
constexpr UInt128 shiftRight(UInt128 x, int bits, bool& lost) {
  if (bits == 0) return x;
  if (bits >= 128) {
    lost = lost || x != UInt128{};
    return {};
  }
  if (bits >= 64) {
    lost = lost || x.low != 0 || (bits > 64 && x.high << (128 - bits) != 0);
    return {0, x.high >> (bits - 64)};
  }
  lost = lost || x.low << (64 - bits) != 0;
  return {x.high >> bits, x.low >> bits | x.high << (64 - bits)};
}

}  // namespace ordavine::detail
