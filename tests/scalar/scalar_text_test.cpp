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
TEST(ScalarText, BcdPrintsItsOwnValue) {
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
      {decimal(5, -1), "0.5"},
      {decimal(1, -4), "0.0001"},
      {decimal(1, -5), "1e-05"},
      {decimal(99995, -9), "0.0001"},  // 0.000099995 rounds up into the fixed form
      {decimal(99949, -9), "9.99e-05"},
      {decimal(9995, -3), "10"},  // a tie, to even: 9.99|5 carries to 10.0
      {decimal(9994, -1), "999"},
      {decimal(9995, -1), "1e+03"},
      {decimal(123456, 0), "1.23e+05"},
      {decimal(120, 0), "120"},
      {decimal(123, -2), "1.23"},
      {decimal(125, -3), "0.125"},
      // Ties to even, as printf rounds a double that is one: 1.125 is one, 1.135 and 2.675 are
      // held exactly here, though no double is either; one unit past a tie rounds up.
      {decimal(1125, -3), "1.12"},
      {decimal(1135, -3), "1.14"},
      {decimal(2675, -3), "2.68"},
      {decimal(2665, -3), "2.66"},
      {decimal(112500000000000001, -17), "1.13"},
      // Beyond a double's range, where the double prints inf or 0.
      {decimal(12, 4000), "1.2e+4001"},
      {decimal(12, -4000), "1.2e-3999"},
      {decimal(18, 307), "1.8e+308"},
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
  char text[32];
  std::snprintf(text, sizeof text, "%.3g", x);
  return std::string(text) + "\n";
}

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
  return values;
}

TEST(ScalarText, DoublesPrintExactlyAsPrintfDoes) {
  std::vector<double> values = edgeValues();
  // And any bit pattern at all, from a fixed sequence.
  std::mt19937_64 bits(12345);
  for (int i = 0; i < 5000; ++i) {
    const std::uint64_t pattern = bits();
    double x;
    std::memcpy(&x, &pattern, sizeof x);
    values.push_back(x);
  }
  for (double x : values) {
    EXPECT_EQ(printed(x), printfLine(x)) << "bits of " << x;
    EXPECT_EQ(printed(-x), printfLine(-x)) << "bits of " << -x;
    const auto f = static_cast<float>(x);
    EXPECT_EQ(printed(f), printfLine(static_cast<double>(f)));
  }
}

// Whether x lies half way between two three-digit values, or within 15 digits of it: then its
// nearest double may lie on the other side of the tie, or on it.
bool isNearTie(const bcd& x) {
  std::uint64_t c = x.coefficient();
  for (int digits = decimalDigits(c); digits > 15; --digits) c = (c + 5) / 10;
  while (c != 0 && c % 10 == 0) c /= 10;
  return c >= 1000 && c <= 9999 && c % 10 == 5;
}

// Whether x is a binary fraction, c × 10^e = c × 5^e × 2^e: a whole number, or one whose
// coefficient 5^-e divides.
bool isBinaryFraction(const bcd& x) {
  if (x.exponent() >= 0) return true;
  std::uint64_t c = x.coefficient();
  for (int i = 0; i < -x.exponent(); ++i) {
    if (c % 5 != 0) return false;
    c /= 5;
  }
  return true;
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
  // Near a tie the double is a second rounding that may take the value across it: 2.675 has a
  // double just below, which printf rounds down, and 23.2500000000000001 the double 23.25,
  // which rounds to even, where the bcd rounds up. The table above has such values; here they
  // are left out unless the double is the bcd's value exactly (1.125, a binary fraction), and
  // counted, so that a test that left out everything would not pass.
  std::size_t roundedTwice = 0;
  for (const bcd& x : values) {
    const double nearest = x.toDouble();
    if (isNearTie(x) && !isBinaryFraction(x)) {
      ++roundedTwice;
      continue;
    }
    ASSERT_EQ(printed(x), printfLine(nearest))
        << (x.negative() ? "-" : "") << x.coefficient() << "e" << x.exponent();
  }
  EXPECT_LT(roundedTwice, values.size() / 100);
}

TEST(ScalarText, ComplexPartsPrintExactlyAsPrintfDoes) {
  const std::vector<double> values = edgeValues();
  for (std::size_t i = 0; i < values.size(); ++i) {
    const complex x(values[i], values[values.size() - 1 - i]);
    EXPECT_EQ(printed(x), printfLine(x));
  }
}

TEST(ScalarText, AppendReturnsTheBoxSoAppendsChain) {
  TextBox box;
  EXPECT_EQ(&appendValue(appendValue(box, 1.0).appendText("+"), Fraction<Long>(1, 2)), &box);
  EXPECT_EQ(rendered(box), "1+1/2\n");
}
}  // namespace
