#include "scalar/bcd.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace {

using Limits = std::numeric_limits<long double>;

const long double infinity = Limits::infinity();
const long double nan = Limits::quiet_NaN();

// The representation in a readable, comparable form: "-125e-3", "0", "-0", "inf", "-nan".
std::string held(const bcd& x) {
  const std::string sign = x.negative() ? "-" : "";
  switch (x.kind()) {
    case bcd::Kind::infinite:
      return sign + "inf";
    case bcd::Kind::nan:
      return sign + "nan";
    case bcd::Kind::finite:
      break;
  }
  if (x.coefficient() == 0) {
    return sign + "0";
  }
  return sign + std::to_string(x.coefficient()) + "e" + std::to_string(x.exponent());
}

// The C library's rounding of x to 18 significant digits, in the form of held(). It rounds
// exact ties to even, but the values it is asked about here have no ties.
std::string libraryDigits(long double x) {
  char text[64];
  std::snprintf(text, sizeof text, "%.17Le", std::fabs(x));  // d.ddddddddddddddddde+x
  std::string digits = text[0] + std::string(text + 2, 17);
  int exponent = std::atoi(text + 20) - 17;
  while (digits.back() == '0') {
    digits.pop_back();
    ++exponent;
  }
  return (std::signbit(x) ? "-" : "") + digits + "e" + std::to_string(exponent);
}

// A long double shown exactly, for failure messages.
std::string exact(long double x) {
  char text[64];
  std::snprintf(text, sizeof text, "%La", x);
  return text;
}

bool sameLongDouble(long double a, long double b) {
  const bool sameValue = (std::isnan(a) && std::isnan(b)) || a == b;
  return sameValue && std::signbit(a) == std::signbit(b);
}

// The printed form of a scalar: rounded to double, then "%.3g".
std::string printed(long double x) {
  char text[32];
  std::snprintf(text, sizeof text, "%.3g", static_cast<double>(x));
  return text;
}

// Long doubles from all over the range: random significands at random binary exponents, most
// of them of moderate size (cheap to convert) and some anywhere, random denormals, and powers of
// ten.
const std::vector<long double>& sweepValues() {
  static const std::vector<long double> values = [] {
    std::mt19937_64 random(12345);
    std::vector<long double> result;
    const auto addRandom = [&](int count, int smallestUnitExponent, int largestUnitExponent) {
      std::uniform_int_distribution<int> unitExponent(smallestUnitExponent, largestUnitExponent);
      for (int i = 0; i < count; ++i) {
        const std::uint64_t significand = random() | std::uint64_t{1} << 63;
        const long double magnitude = std::ldexp(static_cast<long double>(significand), unitExponent(random));
        result.push_back(random() % 2 == 0 ? magnitude : -magnitude);
      }
    };
    addRandom(2000, -256, 192);
    addRandom(300, Limits::min_exponent - 1 - 63, Limits::max_exponent - 64);  // normal to largest
    for (int i = 0; i < 100; ++i) {
      const std::uint64_t significand = (random() >> (random() % 64)) | 1;  // below 2^63
      result.push_back(std::ldexp(static_cast<long double>(significand), Limits::min_exponent - 64));
    }
    for (int power = -4950; power <= 4932; power += 37) {
      result.push_back(std::strtold(("1e" + std::to_string(power)).c_str(), nullptr));
    }
    return result;
  }();
  return values;
}

// Every exactness test below relies on long double arithmetic keeping all 64 bits: an x87
// precision control set to 53 bits, or a run under valgrind (which computes long doubles as
// doubles), breaks them all, and this test names the cause.
TEST(BcdPlatform, LongDoubleArithmeticKeepsSixtyFourBits) {
  volatile long double one = 1;
  EXPECT_NE(one + 0x1p-63L, 1.0L);
}

TEST(BcdFromLongDouble, RoundsToEighteenDigitsAsTheCLibraryDoes) {
  for (const long double x : sweepValues()) {
    ASSERT_EQ(held(bcd(x, bcd::fullPrecision)), libraryDigits(x)) << exact(x);
  }
}

TEST(BcdToLongDouble, GivesTheNearestLongDouble) {
  for (const long double x : sweepValues()) {
    const bcd decimal(x, bcd::fullPrecision);
    const long double nearest = std::strtold(held(decimal).c_str(), nullptr);
    ASSERT_TRUE(sameLongDouble(decimal.toLongDouble(), nearest))
        << held(decimal) << " gave " << exact(decimal.toLongDouble()) << ", not " << exact(nearest);
  }
}

TEST(BcdToLongDouble, RoundTripsEveryDecimal) {
  for (const long double x : sweepValues()) {
    const bcd decimal(x, bcd::fullPrecision);
    ASSERT_EQ(held(bcd(decimal.toLongDouble(), bcd::fullPrecision)), held(decimal)) << exact(x);
  }
}

TEST(BcdFromLongDouble, RoundsToPlacesOrEighteenDigitsHalfAwayFromZero) {
  struct Case {
    long double value;
    int places;
    const char* expected;
  };
  const Case cases[] = {
      // Ties, exact in binary: half away from zero.
      {0.125L, 2, "13e-2"},
      {-0.125L, 2, "-13e-2"},
      {0.375L, 2, "38e-2"},
      {2.5L, 0, "3e0"},
      {-2.5L, 0, "-3e0"},
      {0.5L, 0, "1e0"},
      {0.4375L, 3, "438e-3"},
      {1234567890123456765.0L, bcd::fullPrecision, "123456789012345677e1"},
      {-1234567890123456765.0L, bcd::fullPrecision, "-123456789012345677e1"},
      // 1.005L lies just below 1.005, so it rounds down.
      {1.005L, 2, "1e0"},
      {0.1249L, 2, "12e-2"},
      {999.996L, 2, "1e3"},
      {1.0L - 0x1p-64L, bcd::fullPrecision, "1e0"},
      // Negative counts round to hundreds; anything that rounds to zero keeps its sign.
      {1250.0L, -2, "13e2"},
      {1249.0L, -2, "12e2"},
      {49.0L, -2, "0"},
      {-49.0L, -2, "-0"},
      {0.001L, 2, "0"},
      {0.125L, INT_MAX, "125e-3"},
      {0.125L, INT_MIN, "0"},
      {1e-4000L, 4003, "1e-4000"},
      {1e-4000L, 3999, "0"},
      // Eighteen significant digits, whatever the magnitude.
      {1.0L / 3.0L, bcd::fullPrecision, "333333333333333333e-18"},
      {2.0L / 3.0L, bcd::fullPrecision, "666666666666666667e-18"},
      {18446744073709551615.0L, bcd::fullPrecision, "184467440737095516e2"},
      {1e4000L, bcd::fullPrecision, "1e4000"},
      {1e-4000L, bcd::fullPrecision, "1e-4000"},
      {Limits::denorm_min(), bcd::fullPrecision, "36451995318824746e-4967"},
      {Limits::max(), bcd::fullPrecision, "118973149535723177e4915"},
      // Zeros and the non-finite values.
      {0.0L, bcd::fullPrecision, "0"},
      {-0.0L, bcd::fullPrecision, "-0"},
      {infinity, 2, "inf"},
      {-infinity, 2, "-inf"},
      {nan, 2, "nan"},
      {-nan, 2, "-nan"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(held(bcd(c.value, c.places)), c.expected) << exact(c.value) << " to " << c.places;
  }
}

TEST(BcdToLongDouble, KeepsTheEdgesOfTheRange) {
  struct Case {
    long double value;
    long double expected;
  };
  const Case cases[] = {
      {Limits::denorm_min(), Limits::denorm_min()},
      {-Limits::denorm_min(), -Limits::denorm_min()},
      {1e-4950L, 1e-4950L},
      {1e-4000L, 1e-4000L},
      {1e4000L, 1e4000L},
      // Eighteen digits of the largest long double round up past the range.
      {Limits::max(), infinity},
      {-Limits::max(), -infinity},
      {-0.0L, -0.0L},
      {infinity, infinity},
      {-infinity, -infinity},
      {nan, nan},
      {-nan, -nan},
  };
  for (const Case& c : cases) {
    const long double back = bcd(c.value, bcd::fullPrecision).toLongDouble();
    EXPECT_TRUE(sameLongDouble(back, c.expected)) << exact(c.value) << " gave " << exact(back);
    EXPECT_TRUE(sameLongDouble(static_cast<long double>(bcd(c.value, bcd::fullPrecision)), back));
  }
}

TEST(BcdFromInt, IsExact) {
  struct Case {
    int value;
    const char* expected;
  };
  const Case cases[] = {
      {0, "0"},
      {1, "1e0"},
      {-7, "-7e0"},
      {100, "1e2"},
      {1000000000, "1e9"},
      {INT_MAX, "2147483647e0"},
      {INT_MIN, "-2147483648e0"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(held(bcd(c.value)), c.expected) << c.value;
  }
  EXPECT_EQ(held(bcd()), "0");
}

TEST(BcdArithmetic, RoundsEachResultOnceToEighteenDigits) {
  const bcd third = bcd(1) / bcd(3);
  struct Case {
    bcd result;
    const char* expected;
  };
  const Case cases[] = {
      {third, "333333333333333333e-18"},
      {bcd(2) / bcd(3), "666666666666666667e-18"},
      {third * bcd(3), "999999999999999999e-18"},
      {bcd(0.1L, 1) + bcd(0.2L, 1), "3e-1"},
      {bcd(1) - bcd(0.9L, 1), "1e-1"},
      {bcd(1) / bcd(0), "inf"},
      {-bcd(1) / bcd(0), "-inf"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(held(c.result), c.expected);
  }
  EXPECT_EQ(held(third), held(bcd(1.0L / 3.0L, bcd::fullPrecision)));
  EXPECT_EQ((bcd(0) / bcd(0)).kind(), bcd::Kind::nan);
}

TEST(BcdArithmetic, NegationFlipsTheSignExactly) {
  const bcd values[] = {bcd(1) / bcd(3),  bcd(0),     bcd(-5), bcd(1e-4950L, bcd::fullPrecision),
                        bcd(infinity, 0), bcd(nan, 0)};
  for (const bcd& x : values) {
    const bcd negated = -x;
    EXPECT_EQ(negated.negative(), !x.negative()) << held(x);
    EXPECT_EQ(held(-negated), held(x));
    EXPECT_EQ(negated.coefficient(), x.coefficient()) << held(x);
    EXPECT_EQ(negated.exponent(), x.exponent()) << held(x);
  }
  EXPECT_TRUE(std::signbit((-bcd(0)).toLongDouble()));
}

TEST(BcdArithmetic, ComparesTheLongDoubleValues) {
  struct Case {
    bcd a;
    bcd b;
    bool equal;
  };
  const Case cases[] = {
      {bcd(0), bcd(0), true},
      {bcd(0), bcd(0.0L, bcd::fullPrecision), true},
      {bcd(0), -bcd(0), true},
      {bcd(1), bcd(1.0L, bcd::fullPrecision), true},
      {bcd(100), bcd(1e2L, 0), true},
      {bcd(1), bcd(2), false},
      {bcd(1) / bcd(3), bcd(0.333333333333333333L, bcd::fullPrecision), true},
      {bcd(infinity, 0), bcd(infinity, 0), true},
      {bcd(infinity, 0), bcd(-infinity, 0), false},
      {bcd(nan, 0), bcd(nan, 0), false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.a == c.b, c.equal) << held(c.a) << " == " << held(c.b);
    EXPECT_EQ(c.a != c.b, !c.equal) << held(c.a) << " != " << held(c.b);
  }
}

TEST(BcdText, PrintsThroughDouble) {
  struct Case {
    bcd value;
    const char* expected;
  };
  const Case cases[] = {
      {bcd(1) / bcd(3) * bcd(3), "1"},
      {bcd(2) / bcd(3), "0.667"},
      {bcd(100), "100"},
      {bcd(1000), "1e+03"},
      {-bcd(0), "-0"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(printed(c.value.toLongDouble()), c.expected) << held(c.value);
  }
  for (const long double x : {infinity, -infinity, nan, -nan}) {
    EXPECT_EQ(printed(bcd(x, 0).toLongDouble()), printed(x));
  }
}

}  // namespace
