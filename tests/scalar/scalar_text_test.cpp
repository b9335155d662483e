#include "scalar/scalar_text.h"
#include "support/printed.h"
#include "support/render.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>

namespace {
TEST(ScalarText, EveryTypePrintsItsExactText) {
  const double inf = std::numeric_limits<double>::infinity();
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
      {printed(Fraction<wchar_t>(0, -5)), "0"},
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

TEST(ScalarText, AppendReturnsTheBoxSoAppendsChain) {
  TextBox box;
  EXPECT_EQ(&appendValue(appendValue(box, 1.0).appendText("+"), Fraction<Long>(1, 2)), &box);
  EXPECT_EQ(rendered(box), "1+1/2\n");
}
}  // namespace
