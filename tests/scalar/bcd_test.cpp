#include <ordavine/scalar/bcd.h>
#include <ordavine/scalar/extended.h>

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <random>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

using namespace ordavine;

namespace {

using Limits = std::numeric_limits<long double>;

const long double infinity = Limits::infinity();
const long double nan = Limits::quiet_NaN();

// The edges of the extended range, which a wider or narrower long double does not share.
const Extended smallestDenormal = Extended::fromBits(0, 1);
const Extended largestFinite = Extended::fromBits(0x7ffe, ~std::uint64_t{0});

// A value given as a long double or as an extended value, for tables of cases.
struct Value {
  Value(long double x) : extended(Extended::fromLongDouble(x)) {}
  Value(Extended x) : extended(x) {}
  Extended extended;
};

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
// exact ties to even, but the values it is asked about here have no ties. (A long double of
// the x87 format or wider holds x exactly.)
std::string libraryDigits(const Extended& x) {
  char text[64];
  std::snprintf(text, sizeof text, "%.17Le", std::fabs(x.toLongDouble()));  // d.ddddddddddddddddde+x
  std::string digits = text[0] + std::string(text + 2, 17);
  int exponent = std::atoi(text + 20) - 17;
  while (digits.back() == '0') {
    digits.pop_back();
    ++exponent;
  }
  return (x.negative() ? "-" : "") + digits + "e" + std::to_string(exponent);
}

// The nearest extended value to a decimal text, from the C library. Where long double is wider
// the library's nearest is rounded once more, which gives the same value unless it lies exactly
// half way between two extended values; none of the decimals here does.
Extended libraryNearest(const std::string& decimal) {
  return Extended::fromLongDouble(std::strtold(decimal.c_str(), nullptr));
}

// An extended value shown exactly, for failure messages: its encoding.
std::string exact(const Extended& x) {
  char text[64];
  std::snprintf(text, sizeof text, "%04x:%016llx", x.signAndExponent(),
                static_cast<unsigned long long>(x.significand()));
  return text;
}

// The printed form of a bcd: rounded to double, then "%.3g".
std::string printed(const bcd& x) {
  char text[32];
  std::snprintf(text, sizeof text, "%.3g", x.toDouble());
  return text;
}

// Long doubles from all over the range: random significands at random binary exponents, most
// of them of moderate size (cheap to convert) and some anywhere, random denormals, and powers of
// ten.
const std::vector<Extended>& sweepValues() {
  static const std::vector<Extended> values = [] {
    std::mt19937_64 random(12345);
    std::vector<Extended> result;
    // Biased exponents: 16383 is that of one. They are reduced from raw draws, since the
    // standard distributions differ between standard libraries: every build sweeps the same
    // values.
    const auto addRandom = [&](int count, int smallestExponent, int largestExponent) {
      const std::uint64_t exponents = largestExponent - smallestExponent + 1;
      for (int i = 0; i < count; ++i) {
        const auto sign = static_cast<std::uint16_t>(random() % 2 == 0 ? 0 : 0x8000);
        const auto exponent =
            static_cast<std::uint16_t>(smallestExponent + static_cast<int>(random() % exponents));
        result.push_back(Extended::fromBits(sign | exponent, random() | std::uint64_t{1} << 63));
      }
    };
    addRandom(2000, 16383 - 193, 16383 + 255);  // moderate: the first 2000
    addRandom(300, 1, 0x7ffe);                  // normal to largest
    for (int i = 0; i < 100; ++i) {
      result.push_back(Extended::fromBits(0, (random() >> (random() % 63 + 1)) | 1));  // denormal
    }
    for (int power = -4950; power <= 4932; power += 37) {
      result.push_back(libraryNearest("1e" + std::to_string(power)));
    }
    return result;
  }();
  return values;
}

// Every exactness test below relies on long double arithmetic keeping all 64 bits, where bcd
// computes with it: an x87 precision control set to 53 bits, or a run under valgrind (which
// computes long doubles as doubles), breaks them all, and this test names the cause.
TEST(BcdPlatform, LongDoubleArithmeticKeepsSixtyFourBits) {
  if (bcd::computesInSoftware) GTEST_SKIP() << "bcd computes in software here";
  volatile long double one = 1;
  EXPECT_NE(one + 0x1p-63L, 1.0L);
}

// The suites named *AgainstTheX87 take the host's long double as the oracle: its x87 arithmetic,
// or the C library's conversions. The memcheck runs leave them out: valgrind computes long double
// with the 53 bits of a double.
TEST(BcdFromLongDoubleAgainstTheX87, RoundsToEighteenDigitsAsTheCLibraryDoes) {
  for (const Extended& x : sweepValues()) {
    ASSERT_EQ(held(bcd(x, bcd::fullPrecision)), libraryDigits(x)) << exact(x);
  }
}

// The paths from binary to decimal change where the last digit kept passes 10^-27 (5^27 < 2^64)
// and 10^-55 (5^55 < 2^128): values on either side of each, and of the powers of ten between.
TEST(BcdFromLongDoubleAgainstTheX87, RoundsAtTheEdgesOfEachPath) {
  for (const int power : {-9, -10, -11, -36, -37, -38, -39}) {
    for (const char* mantissa : {"1", "9.99999999999999999", "9.999999999999999995", "1.000000000000000005",
                                 "3.14159265358979323846"}) {
      const Extended x = libraryNearest(std::string(mantissa) + "e" + std::to_string(power));
      EXPECT_EQ(held(bcd(x, bcd::fullPrecision)), libraryDigits(x)) << mantissa << "e" << power;
      EXPECT_EQ(held(bcd(-x, bcd::fullPrecision)), libraryDigits(-x)) << mantissa << "e" << power;
    }
  }
}

TEST(BcdToExtendedAgainstTheX87, GivesTheNearestExtendedValue) {
  for (const Extended& x : sweepValues()) {
    const bcd decimal(x, bcd::fullPrecision);
    const Extended nearest = libraryNearest(held(decimal));
    ASSERT_EQ(exact(decimal.toExtended()), exact(nearest))
        << held(decimal) << " gave " << exact(decimal.toExtended()) << ", not " << exact(nearest);
  }
}

TEST(BcdToExtended, RoundTripsEveryDecimal) {
  for (const Extended& x : sweepValues()) {
    const bcd decimal(x, bcd::fullPrecision);
    ASSERT_EQ(held(bcd(decimal.toExtended(), bcd::fullPrecision)), held(decimal)) << exact(x);
  }
}

TEST(BcdFromLongDouble, RoundsToPlacesOrEighteenDigitsHalfAwayFromZero) {
  struct Case {
    Value value;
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
      {123456789012345676.5L, bcd::fullPrecision, "123456789012345677e0"},
      {12345678901234567.25L, bcd::fullPrecision, "123456789012345673e-1"},
      {-12345678901234567.25L, bcd::fullPrecision, "-123456789012345673e-1"},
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
      {smallestDenormal, bcd::fullPrecision, "36451995318824746e-4967"},
      // The largest round down: up, they would lie beyond the range.
      {largestFinite, bcd::fullPrecision, "118973149535723176e4915"},
      {-largestFinite, bcd::fullPrecision, "-118973149535723176e4915"},
      {largestFinite, -4931, "11e4931"},
      {largestFinite, -4932, "1e4932"},
      // Zeros and the non-finite values.
      {0.0L, bcd::fullPrecision, "0"},
      {-0.0L, bcd::fullPrecision, "-0"},
      {infinity, 2, "inf"},
      {-infinity, 2, "-inf"},
      {nan, 2, "nan"},
      {-nan, 2, "-nan"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(held(bcd(c.value.extended, c.places)), c.expected)
        << exact(c.value.extended) << " to " << c.places;
  }
}

TEST(BcdToExtendedAgainstTheX87, KeepsTheEdgesOfTheRange) {
  struct Case {
    Value value;
    Value expected;
  };
  const Case cases[] = {
      {smallestDenormal, smallestDenormal},
      {-smallestDenormal, -smallestDenormal},
      {1e-4950L, 1e-4950L},
      {1e-4000L, 1e-4000L},
      {1e4000L, 1e4000L},
      // Eighteen digits of the largest extended value, rounded down to stay in the range.
      {largestFinite, libraryNearest("118973149535723176e4915")},
      {-largestFinite, libraryNearest("-118973149535723176e4915")},
      {-0.0L, -0.0L},
      {infinity, infinity},
      {-infinity, -infinity},
      {nan, nan},
      {-nan, -nan},
  };
  for (const Case& c : cases) {
    const bcd decimal(c.value.extended, bcd::fullPrecision);
    EXPECT_EQ(exact(decimal.toExtended()), exact(c.expected.extended)) << exact(c.value.extended);
    EXPECT_EQ(exact(Extended::fromLongDouble(static_cast<long double>(decimal))), exact(c.expected.extended));
  }
}

// The largest long double, of the x87 format or of IEEE quadruple precision (beyond the
// extended range), gives a finite bcd, the largest that converts to a finite value.
TEST(BcdFromLongDoubleAgainstTheX87, TheLargestLongDoubleGivesAFiniteValue) {
  if (Limits::max_exponent != 16384) GTEST_SKIP() << "long double has another range here";
  for (const long double sign : {1.0L, -1.0L}) {
    const bcd largest(sign * Limits::max(), bcd::fullPrecision);
    EXPECT_EQ(held(largest), sign > 0 ? "118973149535723176e4915" : "-118973149535723176e4915");
    EXPECT_FALSE(largest.toExtended().isInfinite());
    EXPECT_EQ(held(largest - largest), "0");
    EXPECT_EQ(held(largest * bcd(1)), held(largest));
  }
  // Only infinities convert to infinity.
  EXPECT_EQ(held(bcd(infinity, bcd::fullPrecision)), "inf");
}

// A bcd made from its parts converts as the C library converts its decimal text.
void expectNearest(bool negative, std::uint64_t coefficient, std::int32_t exponent) {
  const bcd x = bcd::fromParts(negative, coefficient, exponent);
  const std::string text =
      (negative ? "-" : "") + std::to_string(coefficient) + "e" + std::to_string(exponent);
  const Extended nearest = libraryNearest(text);
  EXPECT_EQ(exact(x.toExtended()), exact(nearest)) << text;
  EXPECT_EQ(exact(Extended::fromLongDouble(x.toLongDouble())), exact(nearest)) << text;
}

struct Parts {
  std::uint64_t coefficient;
  std::int32_t exponent;
};

// The C library is the oracle only where its long double is the x87 format: elsewhere strtold
// rounds to another format first, and the second rounding misses values this near a midpoint.
// The software path these tests reach is the same everywhere, and the software-extended build
// checks it against the x87.

TEST(BcdToExtendedAgainstTheX87, ConvertsAtBothEndsOfTheDecimalRange) {
  if (!Extended::isHostLongDouble) GTEST_SKIP() << "the C library's long double is not the x87 format here";
  const Parts cases[] = {
      // The top: 10^4932 is the one value with its last digit there; 18 digits of the largest
      // extended value round up past it.
      {1, 4932},
      {2, 4932},
      {11, 4931},
      {118973149535723176, 4915},
      {118973149535723177, 4915},
      {999999999999999999, 4914},
      {1, 4933},
      // The bottom: half the smallest denormal is 1.8225997659412373012e-4951, and 18 digits at
      // 10^-4968 reach above it while those at 10^-4969 stay below.
      {18225997659412373, -4967},
      {18225997659412374, -4967},
      {36451995318824746, -4967},
      {54677992978237119, -4967},  // one and a half times the smallest denormal
      {999999999999999999, -4968},
      {999999999999999999, -4969},
      {2, -4951},
      {1, -4951},
      // Short coefficients far down, whose scaled quotient fills its big integer to the top.
      {103, -4967},
      {1, -4968},
      {7, -4961},
      {1, -4975},
  };
  for (const Parts& c : cases) {
    expectNearest(false, c.coefficient, c.exponent);
    expectNearest(true, c.coefficient, c.exponent);
  }
  EXPECT_TRUE(bcd::fromParts(false, 1, bcd::exponentLimit).toExtended().isInfinite());
  EXPECT_TRUE(bcd::fromParts(true, 999999999999999999, -bcd::exponentLimit).toExtended().isZero());
}

// The leading digit's range is the extended range's, to the decade: one decade further out
// either way, every value overflows or vanishes (as the C library converts it).
TEST(BcdToExtendedAgainstTheX87, LeadingDigitRangeIsTheExtendedRange) {
  const auto nearest = [](const std::string& mantissa, int exponent) {
    return libraryNearest(mantissa + "e" + std::to_string(exponent));
  };
  EXPECT_FALSE(nearest("1", bcd::largestLeadingExponent).isInfinite());
  EXPECT_TRUE(nearest("1", bcd::largestLeadingExponent + 1).isInfinite());
  EXPECT_FALSE(nearest("9.99999999999999999", bcd::smallestLeadingExponent).isZero());
  EXPECT_TRUE(nearest("9.99999999999999999", bcd::smallestLeadingExponent - 1).isZero());
}

// The ways a decimal reaches the binary format: one exact multiplication or division, the
// 128-bit reciprocals of 5^k for k < 56, and the big integers; each tried at the edges of its
// exponents, on exact ties (of 65 significant bits, to even), and on a quotient within 2^-62
// ulp below a rounding midpoint, where the reciprocal's rounding up reaches the midpoint itself
// and only the exact division can tell.
TEST(BcdToExtendedAgainstTheX87, GivesTheNearestOnEveryPath) {
  if (!Extended::isHostLongDouble) GTEST_SKIP() << "the C library's long double is not the x87 format here";
  const Parts cases[] = {
      {147573952589676413, 3},  // × 125 is 2^64 + 9: half way, to the even 2^64 + 8
      {147573952589676415, 3},  // 2^64 + 259: half way, to the even 2^64 + 260
      {681608180475778561, -51}, {681608180475778560, -51}, {681608180475778562, -51},
  };
  for (const Parts& c : cases) {
    expectNearest(false, c.coefficient, c.exponent);
    expectNearest(true, c.coefficient, c.exponent);
  }
  for (const std::uint64_t coefficient :
       {std::uint64_t{1}, std::uint64_t{3}, std::uint64_t{123456789012345678},
        std::uint64_t{999999999999999999}}) {
    for (const std::int32_t exponent :
         {-80, -57, -56, -55, -54, -29, -28, -27, -26, -1, 0, 1, 26, 27, 28, 29}) {
      expectNearest(false, coefficient, exponent);
    }
  }
}

TEST(BcdFromParts, HoldsTheValueAndRefusesWhatItCannotHold) {
  EXPECT_EQ(held(bcd::fromParts(false, 1000, 5)), "1e8");
  EXPECT_EQ(held(bcd::fromParts(true, 0, 7)), "-0");
  EXPECT_EQ(held(bcd::fromParts(false, 999999999999999999, -bcd::exponentLimit)),
            "999999999999999999e-" + std::to_string(bcd::exponentLimit));
  EXPECT_EQ(held(bcd::fromParts(false, 100000000000000000, bcd::exponentLimit)), "1e1000000017");
  EXPECT_THROW(bcd::fromParts(false, 1000000000000000000, 0), std::invalid_argument);
  EXPECT_THROW(bcd::fromParts(false, 1, bcd::exponentLimit + 1), std::invalid_argument);
  EXPECT_THROW(bcd::fromParts(false, 1, -bcd::exponentLimit - 1), std::invalid_argument);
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

// Where long double is the x87 format both ways of computing exist: its arithmetic, and the
// software one every other host uses. They agree on every operation, from the conversion of
// the operands to the rounding of the result.
TEST(BcdArithmeticAgainstTheX87, SoftwareGivesTheX87Results) {
  if (!Extended::isHostLongDouble) GTEST_SKIP() << "long double is not the x87 format here";
  // The moderate values of the sweep, then every 8th of the others (denormals and the largest
  // values, slow to convert, whose products and quotients leave the range).
  std::vector<bcd> values;
  const std::vector<Extended>& sweep = sweepValues();
  for (std::size_t i = 0; i < sweep.size(); i += i < 2000 ? 1 : 8)
    values.push_back(bcd(sweep[i], bcd::fullPrecision));
  for (int n = -12; n <= 12; ++n) {
    for (int d = 1; d <= 12; ++d) values.push_back(bcd(n) / bcd(d));  // the demonstration's kind of value
  }
  for (const long double x : {0.0L, -0.0L, infinity, -infinity, nan, -nan}) values.push_back(bcd(x, 0));
  // Each operand converted both ways, once.
  struct Operand {
    bcd value;
    long double x87;
    Extended software;
  };
  std::vector<Operand> operands;
  for (const bcd& value : values) {
    operands.push_back({value, value.toLongDouble(), value.toExtended()});
    ASSERT_EQ(exact(Extended::fromLongDouble(operands.back().x87)), exact(operands.back().software))
        << held(value);
  }
  const auto twoWays = [](const Operand& a, const Operand& b, auto operation) {
    volatile long double x = a.x87;  // volatile: computed at run time, on the x87
    volatile long double y = b.x87;
    return std::pair{held(bcd(operation(x, y), bcd::fullPrecision)),
                     held(bcd(operation(a.software, b.software), bcd::fullPrecision))};
  };
  std::mt19937_64 random(4242);
  for (int i = 0; i < 20000; ++i) {
    const Operand& a = operands[random() % operands.size()];
    const Operand& b = operands[random() % operands.size()];
    const std::string pair = held(a.value) + " and " + held(b.value);
    const auto [sumX87, sum] = twoWays(a, b, [](const auto& x, const auto& y) { return x + y; });
    ASSERT_EQ(sum, sumX87) << pair;
    const auto [differenceX87, difference] =
        twoWays(a, b, [](const auto& x, const auto& y) { return x - y; });
    ASSERT_EQ(difference, differenceX87) << pair;
    const auto [productX87, product] = twoWays(a, b, [](const auto& x, const auto& y) { return x * y; });
    ASSERT_EQ(product, productX87) << pair;
    const auto [quotientX87, quotient] = twoWays(a, b, [](const auto& x, const auto& y) { return x / y; });
    ASSERT_EQ(quotient, quotientX87) << pair;
    ASSERT_EQ(a.software == b.software, a.x87 == b.x87) << pair;
  }
}

// A zero or a one as an operand, and the difference of two equal values, have results of their
// own that skip the conversions: they must be what the conversions and the extended arithmetic
// give, signs of zero included, also where an operand does not come back from the extended
// format as it was (a denormal, an infinity from beyond the range, a NaN).
TEST(BcdArithmetic, ZerosOnesAndEqualOperandsGiveWhatTheConversionsGive) {
  constexpr std::uint64_t nines = 999'999'999'999'999'999;
  const bcd others[] = {
      bcd(1) / bcd(3),
      bcd(-7),
      bcd::fromParts(false, 1, -4931),          // the smallest power of ten above the denormals
      bcd::fromParts(true, nines, -4960),       // a denormal, which keeps fewer digits
      bcd::fromParts(false, nines, 4914),       // below the largest finite value
      bcd::fromParts(true, nines, 4915),        // above it: an infinity
      bcd::fromParts(false, 1, 1'000'000'000),  // far beyond the range
      bcd(infinity, 0),
      bcd(nan, 0),
  };
  std::vector<bcd> operands{bcd(0), -bcd(0), bcd(1), bcd(-1)};
  for (const bcd& x : others) {
    operands.push_back(x);
    operands.push_back(-x);
  }
  const auto zeroOrOne = [](const bcd& v) {
    return v.kind() == bcd::Kind::finite &&
           (v.coefficient() == 0 || (v.coefficient() == 1 && v.exponent() == 0));
  };
  for (const bcd& a : operands) {
    for (const bcd& b : operands) {
      const bool equalMagnitudes =
          a.kind() == b.kind() && a.coefficient() == b.coefficient() && a.exponent() == b.exponent();
      if (!zeroOrOne(a) && !zeroOrOne(b) && !equalMagnitudes) continue;
      const Extended x = a.toExtended();
      const Extended y = b.toExtended();
      const std::string pair = held(a) + " and " + held(b);
      EXPECT_EQ(held(a + b), held(bcd(x + y, bcd::fullPrecision))) << pair;
      EXPECT_EQ(held(a - b), held(bcd(x - y, bcd::fullPrecision))) << pair;
      EXPECT_EQ(held(a * b), held(bcd(x * y, bcd::fullPrecision))) << pair;
    }
  }
}

TEST(BcdArithmetic, NegationFlipsTheSignExactly) {
  const bcd values[] = {bcd(1) / bcd(3),  bcd(0),     bcd(-5), bcd(smallestDenormal, bcd::fullPrecision),
                        bcd(infinity, 0), bcd(nan, 0)};
  for (const bcd& x : values) {
    const bcd negated = -x;
    EXPECT_EQ(negated.negative(), !x.negative()) << held(x);
    EXPECT_EQ(held(-negated), held(x));
    EXPECT_EQ(negated.coefficient(), x.coefficient()) << held(x);
    EXPECT_EQ(negated.exponent(), x.exponent()) << held(x);
  }
  EXPECT_TRUE((-bcd(0)).toExtended().negative());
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
    EXPECT_EQ(printed(c.value), c.expected) << held(c.value);
  }
  const Case special[] = {
      {bcd(infinity, 0), "inf"}, {bcd(-infinity, 0), "-inf"}, {bcd(nan, 0), "nan"}, {bcd(-nan, 0), "-nan"}};
  for (const Case& c : special) {
    EXPECT_EQ(printed(c.value), c.expected);
  }
}

}  // namespace
