/*
 * Checks the text that scalar values print as, in two ways. A fixed table pins exact strings for
 * the scalar types, while doubles, floats and complex parts are compared with what the C library's
 * "%.3g" gives for the same value at run time. A shared list of awkward values feeds both of those
 * comparisons, and the one for doubles extends it with arbitrary bit patterns. Texts from the
 * printing helper end in a newline, so the expected side gets one too. The last test covers
 * appending several values to one box.
 */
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

// The rows show where the form changes at three significant digits: 0.0001 has decimal exponent -4
// and stays fixed, 0.00001 has -5 and turns to "1e-05", and 1234 has exponent 3, no longer below
// the precision, so it gives "1.23e+03". A fraction shows its denominator only when that is
// neither 1 nor 0, so 3/1 gives "3" and 0/0 gives "0".
TEST(ScalarText, EveryTypePrintsItsExactText) {
  const double inf = std::numeric_limits<double>::infinity();
  // Each value is turned into text while the table is built, so rows of one plain type can cover
  // doubles, fractions, integers and bcd alike.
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
      {printed(Fraction<Long>(0, 0)), "0"},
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
      {printed(bcd(2.0L / 3.0L, bcd::fullPrecision)), "0.667"},
      {printed(bcd(100)), "100"},
      {printed(bcd(1000)), "1e+03"},
      {printed(bcd(1) / bcd(3) * bcd(3)), "1"},
      // Rounded to the nearest double first, which is 1.125, a tie that rounds to even; the
      // long double itself would print 1.13.
      {printed(bcd(1.12500000000000001L, bcd::fullPrecision)), "1.12"},
      {printed(bcd(static_cast<long double>(inf), bcd::fullPrecision)), "inf"},
  };
  for (const auto& c : cases) EXPECT_EQ(c.text, c.expected + "\n");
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
