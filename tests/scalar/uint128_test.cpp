#include <ordavine/scalar/uint128.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <random>

using namespace ordavine;

namespace {

constexpr std::uint64_t ones = ~std::uint64_t{0};

// The product against the schoolbook one on 32-bit halves (the same where the compiler has no
// 128-bit type), and both against identities that fix the carries: (2^64 - 1)^2 and x * 1.
TEST(UInt128, MultipliesExactly) {
  EXPECT_EQ(multiplyWide(ones, ones), (UInt128{ones - 1, 1}));
  EXPECT_EQ(multiplyWidePortable(ones, ones), (UInt128{ones - 1, 1}));
  EXPECT_EQ(multiplyWidePortable(0xffffffff, 0x100000001), (UInt128{0, 0xffffffffffffffff}));
  std::mt19937_64 random(99);
  for (int i = 0; i < 10000; ++i) {
    const std::uint64_t a = random() >> (random() % 64);
    const std::uint64_t b = random() >> (random() % 64);
    ASSERT_EQ(multiplyWidePortable(a, b), multiplyWide(a, b)) << a << " * " << b;
    ASSERT_EQ(multiplyWide(a, 1), (UInt128{0, a}));
  }
}

TEST(UInt128, AddsAndSubtractsWithCarries) {
  EXPECT_EQ((UInt128{0, ones} + UInt128{0, 1}), (UInt128{1, 0}));
  EXPECT_EQ((UInt128{1, 0} - UInt128{0, 1}), (UInt128{0, ones}));
  EXPECT_LT((UInt128{0, ones}), (UInt128{1, 0}));
}

// Right shifts report a lost nonzero bit, whether it was in the low half, the high half or
// both, and keep an earlier report.
TEST(UInt128, ShiftsAndReportsLostBits) {
  struct Case {  // NOLINT(clang-analyzer-optin.performance.Padding): fields in the order the table reads
    UInt128 x;
    int bits;
    UInt128 expected;
    bool lost;
  };
  const Case cases[] = {
      {{1, 1}, 0, {1, 1}, false},
      {{1, 1}, 1, {0, std::uint64_t{1} << 63}, true},
      {{1, 0}, 1, {0, std::uint64_t{1} << 63}, false},
      {{1, 0}, 64, {0, 1}, false},
      {{3, 0}, 65, {0, 1}, true},
      {{0, 1}, 64, {0, 0}, true},
      {{1, 0}, 127, {0, 0}, true},
      {{ones, ones}, 128, {0, 0}, true},
      {{0, 0}, 200, {0, 0}, false},
  };
  for (const Case& c : cases) {
    bool lost = false;
    EXPECT_EQ(shiftRight(c.x, c.bits, lost), c.expected) << c.bits;
    EXPECT_EQ(lost, c.lost) << c.bits;
    EXPECT_EQ(shiftRight(c.x, c.bits), c.expected) << c.bits;
    bool earlier = true;
    shiftRight(c.x, c.bits, earlier);
    EXPECT_TRUE(earlier);
  }
  EXPECT_EQ(shiftLeft(UInt128{0, 3}, 63), (UInt128{1, std::uint64_t{1} << 63}));
  EXPECT_EQ(shiftLeft(UInt128{0, 3}, 127), (UInt128{std::uint64_t{1} << 63, 0}));
  EXPECT_EQ(bitWidth(UInt128{1, 0}), 65);
  EXPECT_EQ(bitWidth(UInt128{}), 0);
}

}  // namespace
