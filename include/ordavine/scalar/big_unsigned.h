#pragma once
// BigUnsigned: an unsigned integer of fixed capacity, kept on the stack, with just the
// operations that exact conversions between decimal and binary floating point need:
// multiplying and dividing by small factors and by powers of five, and shifts. Dividing and
// right shifts report whether anything nonzero was discarded, the "sticky" information that
// correct rounding needs. Only the limbs in use are touched, so the cost of every operation
// follows the size of the value, not the capacity.
//
// 32-bit limbs with 64-bit intermediates: no wider integer type is needed on any platform.

#include <ordavine/scalar/uint128.h>
#include <ordavine/scalar/wide_integer.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cassert>
#include <cstddef>
#include <cstdint>
#include <type_traits>

namespace ordavine::detail {

template <int CapacityBits>
class BigUnsigned {
public:
  explicit BigUnsigned(std::uint64_t value) {
    limbs_[0] = static_cast<std::uint32_t>(value);
    limbs_[1] = static_cast<std::uint32_t>(value >> limbBits);
    size_ = 2;
    trim();
  }

  bool isZero() const { return size_ == 0; }
  bool isOdd() const { return size_ > 0 && (limbs_[0] & 1) != 0; }
  bool isBelow(std::uint64_t bound) const { return size_ <= 2 && low64() < bound; }

  int bitLength() const {
    return size_ == 0 ? 0 : (size_ - 1) * limbBits + static_cast<int>(std::bit_width(limbs_[size_ - 1]));
  }

  // The value itself; only for values below 2^64.
  std::uint64_t low64() const {
    assert(size_ <= 2);
    const std::uint64_t low = size_ > 0 ? limbs_[0] : 0;
    const std::uint64_t high = size_ > 1 ? limbs_[1] : 0;
    return low | high << limbBits;
  }

  // The value itself; only for values below 2^128.
  UInt128 low128() const {
    assert(size_ <= 4);
    std::array<std::uint64_t, 4> limbs{};
    for (int i = 0; i < size_; ++i) {
      limbs[static_cast<std::size_t>(i)] = limbs_[static_cast<std::size_t>(i)];
    }
    return {limbs[3] << limbBits | limbs[2], limbs[1] << limbBits | limbs[0]};
  }

  void multiply(std::uint32_t factor) {
    std::uint64_t carry = 0;
    for (int i = 0; i < size_; ++i) {
      const std::uint64_t product = std::uint64_t{limbs_[i]} * factor + carry;
      limbs_[i] = static_cast<std::uint32_t>(product);
      carry = product >> limbBits;
    }
    if (carry != 0) {
      assert(size_ < capacity);
      limbs_[size_++] = static_cast<std::uint32_t>(carry);
    }
    trim();  // only a zero factor leaves a zero top limb
  }

  // Divides in place, rounding down, and returns the remainder.
  std::uint32_t divide(std::uint32_t divisor) { return divideLimbs(divisor); }

  void multiplyByPowerOfFive(int exponent) {
    for (; exponent > 0; exponent -= fiveExponentPerStep) {
      multiply(powerOfFive(std::min(exponent, fiveExponentPerStep)));
    }
  }

  // Divides by 5^exponent, rounding down; true when the division was inexact. Dividing step
  // by step is exact: floor(floor(a / b) / c) == floor(a / (b c)), and the whole remainder is
  // zero exactly when every step's remainder is. The full steps divide by a constant, which
  // compiles to multiplications.
  bool divideByPowerOfFive(int exponent) {
    bool inexact = false;
    for (; exponent >= fiveExponentPerStep && !isZero(); exponent -= fiveExponentPerStep) {
      inexact |= divideLimbs(std::integral_constant<std::uint32_t, factorOfFivePerStep>{}) != 0;
    }
    if (exponent > 0 && !isZero()) {
      inexact |= divide(powerOfFive(exponent)) != 0;
    }
    return inexact;
  }

  void shiftLeft(int bits) {
    if (isZero() || bits <= 0) {
      return;
    }
    const int limbShift = bits / limbBits;
    const int bitShift = bits % limbBits;
    // Exactly the limbs the result needs: a top limb of its own only for bits carried out.
    const int newSize = (bitLength() + bits + limbBits - 1) / limbBits;
    assert(newSize <= capacity);
    if (bitShift == 0) {
      for (int i = size_ - 1; i >= 0; --i) {
        limbs_[i + limbShift] = limbs_[i];
      }
    } else {
      if (newSize > size_ + limbShift) {
        limbs_[size_ + limbShift] = limbs_[size_ - 1] >> (limbBits - bitShift);
      }
      for (int i = size_ - 1; i > 0; --i) {
        limbs_[i + limbShift] = limbs_[i] << bitShift | limbs_[i - 1] >> (limbBits - bitShift);
      }
      limbs_[limbShift] = limbs_[0] << bitShift;
    }
    for (int i = 0; i < limbShift; ++i) {
      limbs_[i] = 0;
    }
    size_ = newSize;
  }

  // Shifts right, rounding down; true when a nonzero bit was shifted out.
  bool shiftRight(int bits) {
    if (bits <= 0) {
      return false;
    }
    const int limbShift = bits / limbBits;
    const int bitShift = bits % limbBits;
    if (limbShift >= size_) {
      const bool dropped = !isZero();
      size_ = 0;
      return dropped;
    }
    bool dropped = (limbs_[limbShift] & ((std::uint32_t{1} << bitShift) - 1)) != 0;
    for (int i = 0; i < limbShift; ++i) {
      dropped |= limbs_[i] != 0;
    }
    const int newSize = size_ - limbShift;
    for (int i = 0; i < newSize; ++i) {
      const std::uint32_t low = limbs_[i + limbShift] >> bitShift;
      const bool hasHigh = bitShift != 0 && i + 1 < newSize;
      limbs_[i] = hasHigh ? low | limbs_[i + limbShift + 1] << (limbBits - bitShift) : low;
    }
    size_ = newSize;
    trim();
    return dropped;
  }

private:
  static constexpr int limbBits = 32;
  static constexpr int capacity = (CapacityBits + limbBits - 1) / limbBits;
  static_assert(capacity >= 2, "a BigUnsigned holds at least every 64-bit value");

  // 5^13 is the largest power of five below 2^32, the largest factor of one step.
  static constexpr int fiveExponentPerStep = 13;
  static constexpr auto factorOfFivePerStep = static_cast<std::uint32_t>(powersOfFive[fiveExponentPerStep]);
  static std::uint32_t powerOfFive(int exponent) {
    return static_cast<std::uint32_t>(powersOfFive[static_cast<std::size_t>(exponent)]);
  }

  // The divisor a run-time value or a std::integral_constant.
  template <class Divisor>
  std::uint32_t divideLimbs(Divisor divisor) {
    std::uint64_t remainder = 0;
    for (int i = size_ - 1; i >= 0; --i) {
      const std::uint64_t current = remainder << limbBits | limbs_[i];
      limbs_[i] = static_cast<std::uint32_t>(current / divisor);
      remainder = current % divisor;
    }
    trim();
    return static_cast<std::uint32_t>(remainder);
  }

  void trim() {
    while (size_ > 0 && limbs_[size_ - 1] == 0) {
      --size_;
    }
  }

  std::array<std::uint32_t, capacity> limbs_;  // least significant first; only [0, size_) is set
  int size_ = 0;                               // limbs in use; the top one is nonzero
};

}  // namespace ordavine::detail
