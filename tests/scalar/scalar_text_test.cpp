#include <ordavine/scalar/scalar_text.h>

#include "support/printed.h"
#include "support/render.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <type_traits>
#include <vector>

using namespace ordavine;

namespace {
// wchar_t, which std::to_chars does not take, wherever it is a signed type: not on aarch64 Linux.
using SignedWideChar = std::conditional_t<std::is_signed_v<wchar_t>, wchar_t, std::int32_t>;

// Zero over 5, written directly as a maker may: not the normalised 0/1.
Fraction<Long> unreducedZero() {
  Fraction<Long> x;
  x.denominator = 5;
  return x;
}

TEST(ScalarText, EveryTypePrintsItsExactText) {
  const struct {
    std::string text, expected;
  } cases[] = {
      {printed(1.0), "1"},
      {printed(-0.5), "-0.5"},
      {printed(1.0 / 3), "0.333"},
      {printed(4.0 / 3), "1.33"},
      {printed(-4.0 / 3), "-1.33"},
      {printed(0.0001), "0.0001"},
      {printed(0.00001), "1e-05"},
      {printed(1234.0), "1.23e+03"},
      {printed(-0.0), "-0"},
      {printed(-1.23e100), "-1.23e+100"},
      {printed(1.0f), "1"},
      {printed(0.0f), "0"},
      {printed(complex(1.5, -0.25)), "(1.5,-0.25)"},
      {printed(complex(0, 0)), "(0,0)"},
      {printed(-complex(0, 0)), "(-0,-0)"},
      {printed(Fraction<Long>(0, 1)), "0"},
      {printed(Fraction<Long>(3, 1)), "3"},
      {printed(Fraction<Long>(-1, 2)), "-1/2"},
      {printed(Fraction<Long>(7, 3)), "7/3"},
      {printed(Fraction<Long>(-12, 5)), "-12/5"},
      // Over a zero denominator every value prints as itself; zero over any other as 0.
      {printed(Fraction<Long>(0, 0)), "0/0"},
      {printed(Fraction<Long>(5, 0)), "1/0"},
      {printed(Fraction<Long>(-5, 0)), "-1/0"},
      {printed(Fraction<Long>(1, 0) - Fraction<Long>(1, 0)), "0/0"},
      {printed(Fraction<Long>(0) / Fraction<Long>(0)), "0/0"},
      {printed(Fraction<signed char>(0, 0)), "0/0"},
      {printed(unreducedZero()), "0"},
      {printed(Fraction<Long>(-2147483647, 2147483646)), "-2147483647/2147483646"},
      // Fractions over every integer width, down to the most negative value.
      {printed(Fraction<long long>(-9223372036854775807 - 1, 1)), "-9223372036854775808"},
      {printed(Fraction<std::int64_t>(9223372036854775807, -9223372036854775806)),
       "-9223372036854775807/9223372036854775806"},
      {printed(Fraction<long long>(10, 4)), "5/2"},
      {printed(Fraction<signed char>(-128, 1)), "-128"},
      {printed(Fraction<short>(-7, 32766)), "-7/32766"},
      {printed(Fraction<SignedWideChar>(0, -5)), "0"},
      // Integers in decimal, as a fraction's numerator prints, at every width.
      {printed(0), "0"},
      {printed(-42), "-42"},
      {printed(4294967295u), "4294967295"},
      {printed(static_cast<unsigned short>(65535)), "65535"},
      {printed(std::numeric_limits<long long>::min()), "-9223372036854775808"},
      {printed(std::numeric_limits<unsigned long long>::max()), "18446744073709551615"},
#ifdef __SIZEOF_INT128__
      {printed(std::numeric_limits<Int128>::min()), "-170141183460469231731687303715884105728"},
      {printed(std::numeric_limits<UnsignedInt128>::max()), "340282366920938463463374607431768211455"},
      {printed(Fraction<Int128>(std::numeric_limits<Int128>::max(), 3)),
       "170141183460469231731687303715884105727/3"},
#endif
  };
  for (const auto& c : cases) EXPECT_EQ(c.text, c.expected + "\n");
}

bcd decimal(std::uint64_t coefficient, std::int32_t exponent) {
  return bcd::fromParts(false, coefficient, exponent);
}

// A bcd prints "%.3g" of its own value, rounded from its decimal digits, at any magnitude: far
// beyond a double's range, with as many exponent digits as it takes.
// Within a double's normal range a bcd prints as its nearest double does, a second rounding
// near a tie included; beyond it, from its own digits, where the double would print inf or 0.
TEST(ScalarText, BcdPrintsItsValue) {
  const long double inf = std::numeric_limits<long double>::infinity();
  const Extended largestExtended = Extended::fromBits(0x7ffe, ~std::uint64_t{0});
  const struct {
    bcd value;
    const char* expected;
  } cases[] = {
      {bcd(2.0L / 3.0L, bcd::fullPrecision), "0.667"},
      {bcd(1) / bcd(3) * bcd(3), "1"},
      {bcd(-4) / bcd(3), "-1.33"},
      {bcd(100), "100"},
      {bcd(1000), "1e+03"},
      {bcd(0), "0"},
      {-bcd(0), "-0"},
      // Near a tie the double decides: 1.87499999999999999 and 1.12500000000000001 have the
      // doubles 1.875 and 1.125, which round to even; 2.675's double lies below it.
      {decimal(187499999999999999, -17), "1.88"},
      {decimal(112500000000000001, -17), "1.12"},
      {decimal(2675, -3), "2.67"},
      {decimal(18, 307), "1.8e+308"},  // past the largest double
      // Beyond the range: three digits from the coefficient, an exact tie to even, a carry
      // into a new leading digit, and the exponent's sign and two digits at least.
      {decimal(12, 4000), "1.2e+4001"},
      {decimal(12, -4000), "1.2e-3999"},
      {decimal(1125, 3997), "1.12e+4000"},
      {decimal(1135, 3997), "1.14e+4000"},
      {decimal(2665, 3997), "2.66e+4000"},
      {decimal(112500000000000001, 3983), "1.13e+4000"},
      {decimal(9995, 3997), "1e+4001"},
      {decimal(9994, 3997), "9.99e+4000"},
      {decimal(5, -310), "5e-310"},  // below the smallest normal double
      {-decimal(2, -400), "-2e-400"},
      {bcd(largestExtended, bcd::fullPrecision), "1.19e+4932"},
      {bcd(-largestExtended, bcd::fullPrecision), "-1.19e+4932"},
      {bcd(largestExtended, bcd::fullPrecision) - bcd(largestExtended, bcd::fullPrecision), "0"},
      {bcd(Extended::fromBits(0, 1), bcd::fullPrecision), "3.65e-4951"},
      {bcd::fromParts(true, 999999999999999999, bcd::exponentLimit), "-1e+1000000018"},
      {bcd::fromParts(false, 123456789012345678, -bcd::exponentLimit), "1.23e-999999983"},
      {bcd(inf, 0), "inf"},
      {bcd(-inf, 0), "-inf"},
      {bcd(0) / bcd(0), "-nan"},  // the x87's NaN is negative
      {-(bcd(0) / bcd(0)), "nan"},
  };
  for (const auto& c : cases) EXPECT_EQ(printed(c.value), c.expected + std::string("\n")) << c.expected;
}

// "%.3g" by the C library, as a one-line rendering.
std::string printfLine(double x) {
  // The longest texts here have a sign, three digits, a point and a three-digit exponent, as in
  // "-1.23e+100": 10 characters and the terminator, well within 32.
  char text[32];
  std::snprintf(text, sizeof text, "%.3g", x);
  return std::string(text) + "\n";
}

// Both parts go through one format call, so the brackets and the comma are part of what is
// compared. Two parts of up to 10 characters and three of punctuation make 23, which fits the
// buffer.
std::string printfLine(const complex& x) {
  char text[64];
  std::snprintf(text, sizeof text, "(%.3g,%.3g)", x.real(), x.imag());
  return std::string(text) + "\n";
}

// Values where "%.3g" changes form or rounds: signed zeros, infinities and NaNs, both
// exponent forms and their limits, carries into a new digit, the whole numbers near 1000,
// 32-bit extremes and the smallest and largest doubles.
std::vector<double> edgeValues() {
  const double inf = std::numeric_limits<double>::infinity();
  const double nan = std::numeric_limits<double>::quiet_NaN();
  // Rounding can change the form: 999.4 gives "999", but 999.5 rounds up to 1000 and so gives
  // "1e+03". At the lower limit 0.000099995 rounds to 1.00e-04, whose exponent -4 selects the
  // fixed form "0.0001".
  std::vector<double> values = {0.0,
                                -0.0,
                                inf,
                                -inf,
                                nan,
                                -nan,
                                1,
                                -1,
                                0.5,
                                -0.5,
                                1.0 / 3,
                                -4.0 / 3,
                                2.0 / 3,
                                999,
                                -999,
                                999.4,
                                999.5,
                                999.6,
                                1000,
                                -1000,
                                1001,
                                1234,
                                99950,
                                99949,
                                9.995,
                                9.9949,
                                99.95,
                                0.1,
                                0.0001,
                                0.00001,
                                0.000099995,
                                0.00009995,
                                1e-300,
                                -1e-300,
                                1e300,
                                -1e300,
                                1.23e100,
                                -1.23e100,
                                1e-100,
                                std::numeric_limits<double>::min(),
                                std::numeric_limits<double>::denorm_min(),
                                std::numeric_limits<double>::max(),
                                -std::numeric_limits<double>::max(),
                                2147483647.0,
                                -2147483648.0,
                                4294967295.0,
                                2147483647.5,
                                -2147483648.5,
                                32767,
                                -32768,
                                65535,
                                0.25,
                                -0.125,
                                1.5,
                                -2.5,
                                3.75};
  // The demonstration's own: a / b for small a and b, and decades of them.
  for (int a = -40; a <= 40; ++a)
    for (int b = 1; b <= 12; ++b)
      for (double scale : {1e-6, 1e-3, 1.0, 1e2, 1e5}) values.push_back(a / static_cast<double>(b) * scale);
  // The loops add 81 * 12 * 5 = 4860 quotients; repeats such as 1/1 and 2/2 are kept.
  return values;
}

TEST(ScalarText, DoublesPrintExactlyAsPrintfDoes) {
  std::vector<double> values = edgeValues();
  // And any bit pattern at all, from a fixed sequence.
  std::mt19937_64 bits(12345);
  for (int i = 0; i < 5000; ++i) {
    const std::uint64_t pattern = bits();
    double x;
    // Copying the bytes reinterprets the 64 bits without breaking the aliasing rules, so
    // subnormals, infinities and NaNs are all possible.
    std::memcpy(&x, &pattern, sizeof x);
    values.push_back(x);
  }
  for (double x : values) {
    // Comparing texts rather than numbers lets NaN match itself and keeps 0 and -0 apart.
    EXPECT_EQ(printed(x), printfLine(x)) << "bits of " << x;
    EXPECT_EQ(printed(-x), printfLine(-x)) << "bits of " << -x;
    const auto f = static_cast<float>(x);
    // The expected text comes from the narrowed value, not from x: 1e-300 becomes 0 as a float and
    // must print "0".
    EXPECT_EQ(printed(f), printfLine(static_cast<double>(f)));
  }
}

// Within a double's normal range a bcd prints as it did through its nearest double: the
// demonstration's values (quotients of small integers, and what an elimination makes of them),
// the nearest bcd to doubles of any bit pattern, and decimals of 18 digits and of a few.
TEST(ScalarText, BcdPrintsAsItsNearestDoubleDoesWithinTheDoubleRange) {
  std::vector<bcd> values;
  std::vector<bcd> quotients;
  for (int n = -40; n <= 40; ++n)
    for (int d = 1; d <= 12; ++d) quotients.push_back(bcd(n) / bcd(d));
  std::mt19937_64 random(2024);
  const auto pick = [&](const std::vector<bcd>& from) { return from[random() % from.size()]; };
  for (int i = 0; i < 5000; ++i) {
    const bcd a = pick(quotients);
    const bcd b = pick(quotients);
    const bcd scale = bcd::fromParts(false, 1, static_cast<std::int32_t>(random() % 13) - 6);
    values.insert(values.end(), {a * scale, a + b, a - b, a * b, b == bcd(0) ? a : a / b, a * b - b / scale});
  }
  for (int i = 0; i < 20000; ++i) {
    double x;
    const std::uint64_t pattern = random();
    std::memcpy(&x, &pattern, sizeof x);
    if (std::isnormal(x)) values.push_back(bcd(static_cast<long double>(x), bcd::fullPrecision));
  }
  for (int i = 0; i < 20000; ++i) {
    const bool negative = random() % 2 == 0;
    const std::int32_t exponent = static_cast<std::int32_t>(random() % 580) - 300;
    values.push_back(bcd::fromParts(negative, random() % 1000000000000000000, exponent));
    values.push_back(
        bcd::fromParts(negative, random() % 1000000, static_cast<std::int32_t>(random() % 21) - 10));
  }
  for (const bcd& x : values) {
    ASSERT_EQ(printed(x), printfLine(x.toDouble()))
        << (x.negative() ? "-" : "") << x.coefficient() << "e" << x.exponent();
  }
}

TEST(ScalarText, ComplexPartsPrintExactlyAsPrintfDoes) {
  const std::vector<double> values = edgeValues();
  for (std::size_t i = 0; i < values.size(); ++i) {
    // Pairing the list with its own reverse puts each value in both positions. The first pair is 0
    // with 40 / 12 * 1e5, giving "(0,3.33e+05)".
    const complex x(values[i], values[values.size() - 1 - i]);
    EXPECT_EQ(printed(x), printfLine(x));
  }
}

TEST(ScalarText, AppendReturnsTheBoxSoAppendsChain) {
  TextBox box;
  // Comparing addresses shows that the chain hands back the same box and not a copy. The inner
  // call runs first, so "1", "+" and "1/2" land in that order, which the next check reads.
  EXPECT_EQ(&appendValue(appendValue(box, 1.0).appendText("+"), Fraction<Long>(1, 2)), &box);
  EXPECT_EQ(rendered(box), "1+1/2\n");
}
}  // namespace
