#include <ordavine/scalar/uint128.h>
#include <ordavine/scalar/wide_integer.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <random>

using namespace ordavine;
using namespace ordavine::detail;  // the wide integers under test are the library's own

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

#ifdef __SIZEOF_INT128__
// Every operation against the compiler's 128-bit arithmetic, on operands of random widths so
// that carries and borrows cross the halves.
TEST(UInt128, AgreesWithExactArithmetic) {
  __extension__ using Exact = unsigned __int128;
  const auto exact = [](UInt128 x) { return static_cast<Exact>(x.high) << 64 | x.low; };
  std::mt19937_64 random(128);
  const auto draw = [&] {
    const Exact x = static_cast<Exact>(random()) << 64 | random();
    return x >> (random() % 128);
  };
  for (int i = 0; i < 20000; ++i) {
    const Exact a = draw();
    const Exact b = draw();
    const UInt128 x{static_cast<std::uint64_t>(a >> 64), static_cast<std::uint64_t>(a)};
    const UInt128 y{static_cast<std::uint64_t>(b >> 64), static_cast<std::uint64_t>(b)};
    ASSERT_EQ(exact(x + y), a + b);
    ASSERT_EQ(exact(x - y), a - b);
    ASSERT_EQ(x < y, a < b);
    ASSERT_EQ(x == y, a == b);
    const int bits = static_cast<int>(random() % 128);
    ASSERT_EQ(exact(shiftLeft(x, bits)), a << bits) << bits;
    ASSERT_EQ(exact(shiftRight(x, bits)), a >> bits) << bits;
    bool lost = false;
    shiftRight(x, bits, lost);
    ASSERT_EQ(lost, (a & ((Exact{1} << bits) - 1)) != 0) << bits;
    ASSERT_EQ(bitWidth(x), a == 0
                               ? 0
                               : 128 - (a >> 64 != 0 ? __builtin_clzll(static_cast<std::uint64_t>(a >> 64))
                                                     : 64 + __builtin_clzll(static_cast<std::uint64_t>(a))));
    const std::uint64_t c = random() >> (random() % 64);
    const std::uint64_t d = random() >> (random() % 64);
    ASSERT_EQ(exact(multiplyWidePortable(c, d)), static_cast<Exact>(c) * d);
  }
}
#endif

// The long division against the compiler's 128-bit one, for both widths of operands.
TEST(UInt128, DividesWithTheRemaindersReport) {
  std::mt19937_64 random(5);
  for (int i = 0; i < 2000; ++i) {
    const std::uint64_t divisor = random() | std::uint64_t{1} << 63;
    const std::uint64_t dividend = random() | std::uint64_t{1} << 63;
    const ShiftedQuotient q = divideShifted(dividend, divisor, 65);
    const ShiftedQuotient wide = divideShifted(UInt128{0, dividend}, UInt128{0, divisor}, 65);
    ASSERT_EQ(q.quotient, wide.quotient);
    ASSERT_EQ(q.inexact, wide.inexact);
#ifdef __SIZEOF_INT128__
    __extension__ using Exact = unsigned __int128;
    // floor(dividend × 2^65 / divisor) == 2 × floor(dividend × 2^64 / divisor) + the next bit.
    const Exact scaled = static_cast<Exact>(dividend) << 63;
    const Exact half = scaled / divisor;  // floor(dividend × 2^63 / divisor)
    Exact remainder = scaled % divisor;
    Exact quotient = half;
    for (int bit = 0; bit < 2; ++bit) {
      remainder <<= 1;
      quotient = quotient << 1 | (remainder >= divisor ? 1 : 0);
      if (remainder >= divisor) remainder -= divisor;
    }
    ASSERT_EQ(static_cast<Exact>(q.quotient.high) << 64 | q.quotient.low, quotient);
    ASSERT_EQ(q.inexact, remainder != 0);
#endif
  }
  // 2^n / 5 and 2^n / 3, the reciprocals' kind of division: a 1 over a small divisor.
  EXPECT_EQ(divideShifted(UInt128{0, 1}, UInt128{0, 3}, 2).quotient, (UInt128{0, 1}));
  EXPECT_TRUE(divideShifted(UInt128{0, 1}, UInt128{0, 3}, 2).inexact);
  EXPECT_EQ(divideShifted(UInt128{0, 1}, UInt128{0, 5}, 129).quotient,
            (UInt128{0x6666666666666666, 0x6666666666666666}));
  EXPECT_FALSE(divideShifted(UInt128{0, 1}, UInt128{0, 4}, 10).inexact);
}

}  // namespace
