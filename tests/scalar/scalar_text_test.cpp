#include "scalar/scalar_text.h"
#include "support/render.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {
template <class Value>
std::string textOf(const Value& x) {
  TextBox box;
  appendValue(box, x);
  return rendered(box);
}

TEST(ScalarText, EveryTypePrintsItsExactText) {
  const double inf = std::numeric_limits<double>::infinity();
  const struct {
    std::string text, expected;
  } cases[] = {
      {textOf(1.0), "1"},
      {textOf(-0.5), "-0.5"},
      {textOf(1.0 / 3), "0.333"},
      {textOf(4.0 / 3), "1.33"},
      {textOf(-4.0 / 3), "-1.33"},
      {textOf(0.0001), "0.0001"},
      {textOf(0.00001), "1e-05"},
      {textOf(1234.0), "1.23e+03"},
      {textOf(-0.0), "-0"},
      {textOf(-1.23e100), "-1.23e+100"},
      {textOf(1.0f), "1"},
      {textOf(0.0f), "0"},
      {textOf(complex(1.5, -0.25)), "(1.5,-0.25)"},
      {textOf(complex(0, 0)), "(0,0)"},
      {textOf(-complex(0, 0)), "(-0,-0)"},
      {textOf(Fraction<Long>(0, 1)), "0"},
      {textOf(Fraction<Long>(3, 1)), "3"},
      {textOf(Fraction<Long>(-1, 2)), "-1/2"},
      {textOf(Fraction<Long>(7, 3)), "7/3"},
      {textOf(Fraction<Long>(-12, 5)), "-12/5"},
      {textOf(Fraction<Long>(0, 0)), "0"},
      {textOf(Fraction<Long>(-2147483647, 2147483646)), "-2147483647/2147483646"},
      {textOf(bcd(2.0L / 3.0L, bcd::fullPrecision)), "0.667"},
      {textOf(bcd(100)), "100"},
      {textOf(bcd(1000)), "1e+03"},
      {textOf(bcd(1) / bcd(3) * bcd(3)), "1"},
      {textOf(bcd(static_cast<long double>(inf), bcd::fullPrecision)), "inf"},
  };
  for (const auto& c : cases) EXPECT_EQ(c.text, c.expected + "\n");
}

TEST(ScalarText, AppendReturnsTheBoxSoAppendsChain) {
  TextBox box;
  EXPECT_EQ(&appendValue(appendValue(box, 1.0).appendText("+"), Fraction<Long>(1, 2)), &box);
  EXPECT_EQ(rendered(box), "1+1/2\n");
}
}  // namespace
