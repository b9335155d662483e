#include <ordavine/scalar/big_unsigned.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <string>

using namespace ordavine;
using namespace ordavine::detail;  // the wide integers under test are the library's own

namespace {

#ifdef __SIZEOF_INT128__
__extension__ using Exact = unsigned __int128;

Exact exact(UInt128 x) { return static_cast<Exact>(x.high) << 64 | x.low; }
std::string text(Exact x) {
  std::string digits;
  do {
    digits.insert(digits.begin(), static_cast<char>('0' + static_cast<int>(x % 10)));
    x /= 10;
  } while (x != 0);
  return digits;
}

// A random walk of operations on values below 2^128, each checked against the compiler's
// 128-bit arithmetic: products and quotients by 32-bit factors with their remainders, powers of
// five both ways with the report of an inexact division, and shifts both ways with the report of
// a lost bit.
TEST(BigUnsigned, AgreesWithExactArithmeticBelowTwoToThe128) {
  std::mt19937_64 random(77);
  for (int walk = 0; walk < 2000; ++walk) {
    const std::uint64_t start = random() >> (random() % 64);
    BigUnsigned<256> x(start);
    Exact expected = start;
    for (int step = 0; step < 12; ++step) {
      const Exact before = expected;
      const int room = 128 - x.bitLength();
      switch (random() % 6) {
        case 0: {  // multiply, if it stays below 2^128
          const auto factor = static_cast<std::uint32_t>(random() >> (random() % 32 + 32));
          if (room < 33) continue;
          x.multiply(factor);
          expected *= factor;
          break;
        }
        case 1: {
          const auto divisor = static_cast<std::uint32_t>((random() >> (random() % 32 + 32)) | 1);
          ASSERT_EQ(x.divide(divisor), static_cast<std::uint32_t>(expected % divisor)) << text(before);
          expected /= divisor;
          break;
        }
        case 2: {
          const int n = static_cast<int>(random() % 40);
          if (room < 3 * n) continue;
          x.multiplyByPowerOfFive(n);
          for (int i = 0; i < n; ++i) expected *= 5;
          break;
        }
        case 3: {
          const int n = static_cast<int>(random() % 40);
          Exact quotient = expected;
          for (int i = 0; i < n; ++i) quotient /= 5;
          Exact back = quotient;
          for (int i = 0; i < n && back != 0; ++i) back *= 5;
          ASSERT_EQ(x.divideByPowerOfFive(n), expected != 0 && back != expected)
              << text(before) << " / 5^" << n;
          expected = quotient;
          break;
        }
        case 4: {
          const int n = static_cast<int>(random() % 100);
          if (room < n) continue;
          x.shiftLeft(n);
          expected <<= n;
          break;
        }
        default: {
          const int n = static_cast<int>(random() % 140);
          const Exact kept = n >= 128 ? 0 : expected >> n;
          const bool lost = n >= 128 ? expected != 0 : (expected & ((Exact{1} << n) - 1)) != 0;
          ASSERT_EQ(x.shiftRight(n), lost) << text(before) << " >> " << n;
          expected = kept;
          break;
        }
      }
      ASSERT_EQ(exact(x.low128()), expected) << text(before);
      ASSERT_EQ(x.isZero(), expected == 0);
      ASSERT_EQ(x.isOdd(), (expected & 1) != 0);
    }
  }
}
#endif

// Beyond 128 bits: what a multiplication by 5^n or a left shift builds, the division by 5^n or
// the right shift by as much takes back exactly, reporting nothing lost; a remainder is reported.
TEST(BigUnsigned, TakesBackWhatItBuildsAtAnySize) {
  constexpr std::uint64_t start = 0x123456789abcdef;
  const auto holdsStart = [](const BigUnsigned<17000>& x) {
    return x.isBelow(start + 1) && !x.isBelow(start);
  };
  for (const int n : {1, 13, 14, 27, 100, 1000, 4968}) {
    BigUnsigned<17000> x(start);
    x.multiplyByPowerOfFive(n);
    x.shiftLeft(n);
    EXPECT_FALSE(x.shiftRight(n)) << n;
    EXPECT_FALSE(x.divideByPowerOfFive(n)) << n;
    EXPECT_TRUE(holdsStart(x)) << n;
    // 5^n × (2 start + 1) is odd: halving it leaves a remainder of one.
    x = BigUnsigned<17000>(2 * start + 1);
    x.multiplyByPowerOfFive(n);
    EXPECT_EQ(x.divide(2), 1u) << n;
    x.shiftLeft(1);
    EXPECT_TRUE(x.divideByPowerOfFive(n + 1)) << n;  // 5^n × 2 start × 2 / 5^(n + 1)
  }
  BigUnsigned<17000> five(1);
  five.multiplyByPowerOfFive(4968);
  EXPECT_EQ(five.bitLength(), 11536);  // 4968 × log2 5 = 11535.4
  EXPECT_TRUE(five.isOdd());
  five.multiply(3);
  EXPECT_TRUE(five.divideByPowerOfFive(4969));  // 3 × 5^4968 / 5^4969 = 3/5
  EXPECT_TRUE(five.isZero());
}

// A long right shift reports a lost bit wherever it was: in the partial limb, or alone in a
// whole limb far below it. The value is 2^(low + 63) + 2^low.
TEST(BigUnsigned, LongShiftsReportEveryLostBit) {
  struct Case {
    int low;
    int shift;
    bool lost;
  };
  const Case cases[] = {
      {0, 0, false},    {0, 1, true},     {0, 40, true},     {500, 500, false}, {500, 501, true},
      {500, 520, true}, {480, 512, true}, {480, 480, false}, {512, 544, true},  {512, 575, true},
      {512, 576, true}, {512, 700, true}, {0, 64, true},     {64, 64, false},   {64, 65, true},
  };
  for (const Case& c : cases) {
    BigUnsigned<1024> x((std::uint64_t{1} << 63) | 1);
    x.shiftLeft(c.low);
    const int expectedLength = std::max(c.low + 64 - c.shift, 0);
    EXPECT_EQ(x.shiftRight(c.shift), c.lost) << c.low << " >> " << c.shift;
    EXPECT_EQ(x.bitLength(), expectedLength) << c.low << " >> " << c.shift;
  }
}

// shiftLeft takes exactly the limbs its result needs, the last one of the capacity included.
TEST(BigUnsigned, ShiftsUpToItsWholeCapacity) {
  for (const int start : {1, 3, 0x7fffffff}) {
    BigUnsigned<96> x(static_cast<std::uint64_t>(start));
    const int bits = 96 - x.bitLength();
    x.shiftLeft(bits);
    EXPECT_EQ(x.bitLength(), 96) << start;
    EXPECT_FALSE(x.shiftRight(bits)) << start;
    EXPECT_TRUE(x.isBelow(static_cast<std::uint64_t>(start) + 1) &&
                !x.isBelow(static_cast<std::uint64_t>(start)))
        << start;
  }
}

}  // namespace
