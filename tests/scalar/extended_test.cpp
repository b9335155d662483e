#include <ordavine/scalar/extended.h>

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

using namespace ordavine;

namespace {

constexpr std::uint64_t leading = std::uint64_t{1} << 63;
constexpr std::uint64_t quiet = std::uint64_t{1} << 62;

// The encoding, for comparisons and failure messages: "c000:8000000000000000".
std::string bits(const Extended& x) {
  char text[32];
  std::snprintf(text, sizeof text, "%04x:%016llx", x.signAndExponent(),
                static_cast<unsigned long long>(x.significand()));
  return text;
}

Extended make(std::uint16_t signAndExponent, std::uint64_t significand) {
  return Extended::fromBits(signAndExponent, significand);
}

// Operands from every region of the format, most of them chosen so that the exact results
// need rounding at a tie or close to one: random values, neighbours of one another (for
// cancellation), values a few bits apart in exponent, short significands whose products end
// exactly half way, denormals, the edges of the range, zeros, infinities and NaNs.
std::vector<Extended> operands() {
  std::mt19937_64 random(2718);
  std::vector<Extended> result;
  const auto sign = [&] { return static_cast<std::uint16_t>(random() % 2 == 0 ? 0 : 0x8000); };
  const auto push = [&](int biased, std::uint64_t significand) {
    result.push_back(make(static_cast<std::uint16_t>(sign() | biased), significand));
  };
  for (int i = 0; i < 300; ++i) {
    push(1 + static_cast<int>(random() % 0x7ffe), random() | leading);             // anywhere
    push(16383 + static_cast<int>(random() % 8), random() | leading);              // near one
    push(16383 + static_cast<int>(random() % 8), leading | random() % 16);         // near a power of two
    push(16383 + static_cast<int>(random() % 8), ~(random() % 16));                // just below one
    push(16383 + static_cast<int>(random() % 8), (random() | 1) << 31 | leading);  // 33 bits: tie products
    push(16383 - 64 + static_cast<int>(random() % 4), random() | leading);         // half an ulp of one
    push(16383 - 64 - static_cast<int>(random() % 3), leading | 1);                // just over half of it
    push(0, random() >> (1 + random() % 63));                                      // denormal
    push(1 + static_cast<int>(random() % 2), random() | leading);                  // smallest normals
    push(0x7ffe - static_cast<int>(random() % 3), random() | leading);             // largest
    push(16383 - 8000 + static_cast<int>(random() % 64), random() | leading);      // tiny: denormal products
  }
  for (const std::uint16_t s : {std::uint16_t{0}, std::uint16_t{0x8000}}) {
    result.push_back(make(s, 0));                             // zero
    result.push_back(make(s | 0x7fff, leading));              // infinity
    result.push_back(make(s | 0x7fff, leading | quiet));      // the default NaN
    result.push_back(make(s | 0x7fff, leading | quiet | 5));  // a quiet NaN with a payload
    result.push_back(make(s | 0x7fff, leading | 3));          // a signalling NaN
    result.push_back(make(s | 0x7ffe, ~std::uint64_t{0}));    // the largest finite value
    result.push_back(make(s, 1));                             // the smallest denormal
    result.push_back(make(s | 16383, leading));               // one
  }
  return result;
}

// The x87 itself, where the host's long double is its format.
class ExtendedAgainstTheX87 : public ::testing::Test {
protected:
  void SetUp() override {
    if (!Extended::isHostLongDouble) GTEST_SKIP() << "long double is not the x87 format here";
  }
  static Extended x87(long double x) { return Extended::fromLongDouble(x); }
};

TEST_F(ExtendedAgainstTheX87, EveryOperationGivesTheSameBits) {
  const std::vector<Extended> values = operands();
  std::mt19937_64 random(31415);
  for (int i = 0; i < 400000; ++i) {
    const Extended a = values[random() % values.size()];
    const Extended b = values[random() % values.size()];
    // volatile: the operations happen at run time, on the x87, with its rounding.
    volatile long double x = a.toLongDouble();
    volatile long double y = b.toLongDouble();
    const std::string operands = bits(a) + " and " + bits(b);
    ASSERT_EQ(bits(a + b), bits(x87(x + y))) << operands;
    ASSERT_EQ(bits(a - b), bits(x87(x - y))) << operands;
    ASSERT_EQ(bits(a * b), bits(x87(x * y))) << operands;
    ASSERT_EQ(bits(a / b), bits(x87(x / y))) << operands;
    ASSERT_EQ(a == b, x == y) << operands;
  }
}

TEST_F(ExtendedAgainstTheX87, ConversionsGiveTheSameValues) {
  for (const Extended& a : operands()) {
    volatile long double x = a.toLongDouble();
    const double viaX87 = static_cast<double>(x);
    const double viaSoftware = a.toDouble();
    EXPECT_EQ(std::bit_cast<std::uint64_t>(viaSoftware), std::bit_cast<std::uint64_t>(viaX87)) << bits(a);
  }
  std::mt19937_64 random(161803);
  for (int i = 0; i < 1000; ++i) {
    const std::uint64_t n = random() >> (random() % 64);
    EXPECT_EQ(bits(Extended::fromInteger(i % 2 == 0, n)),
              bits(x87(i % 2 == 0 ? -static_cast<long double>(n) : n)));
  }
}

// The same rules on every host, checked against results the x87 gave.
TEST(Extended, RoundsOnceToNearestWithTiesToEven) {
  const Extended one = make(0x3fff, leading);
  const Extended halfUlp = make(0x3fff - 64, leading);  // 2^-64
  const Extended oneUp = make(0x3fff, leading | 1);     // 1 + 2^-63
  struct Case {
    Extended result;
    Extended expected;
  };
  const Case cases[] = {
      {one + halfUlp, one},                                   // tie: stays even
      {oneUp + halfUlp, make(0x3fff, leading | 2)},           // tie: up to even
      {one - halfUlp, make(0x3ffe, ~std::uint64_t{0})},       // exact below one
      {one - one, make(0, 0)},                                // +0
      {-one + one, make(0, 0)},                               // +0
      {-make(0, 0) - make(0, 0), make(0x8000, 0)},            // -0 - +0 is -0
      {make(0, 3) + make(0, 5), make(0, 8)},                  // denormals add exactly
      {make(0, leading - 1) + make(0, 1), make(1, leading)},  // into the normals
      {make(0x3fff - 16383, leading | 3) * make(0x3fff - 1, leading),
       make(0, (leading | 4) >> 1)},  // denormal tie
      {make(0x7ffe, ~std::uint64_t{0}) + make(0x7ffe - 64, leading),
       make(0x7fff, leading)},  // tie to infinity
      {make(0x7ffe, ~std::uint64_t{0}) * make(0x3fff, leading), make(0x7ffe, ~std::uint64_t{0})},
      {make(0x3fff, leading | 1) / make(0x3fff, leading | 1), one},
      {one / make(0x4000, leading | leading >> 1), make(0x3ffd, 0xaaaaaaaaaaaaaaab)},  // 1/3
      {one / make(0, 0), make(0x7fff, leading)},
      {-one / make(0, 0), make(0xffff, leading)},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(bits(c.result), bits(c.expected));
  }
}

TEST(Extended, MakesAndPassesOnNaNsAsTheX87Does) {
  const Extended inf = Extended::infinity(false);
  const Extended zero;
  const Extended one = make(0x3fff, leading);
  const Extended plusNaN = Extended::quietNaN(false);
  const Extended minusNaN = Extended::quietNaN(true);
  const Extended bigPayload = make(0x7fff, leading | quiet | 1);
  const Extended signalling = make(0x7fff, leading | 1);
  struct Case {
    Extended result;
    const char* expected;
  };
  const Case cases[] = {
      {inf - inf, "ffff:c000000000000000"},  // invalid operations give the negative default NaN
      {zero * inf, "ffff:c000000000000000"},
      {zero / zero, "ffff:c000000000000000"},
      {inf / -inf, "ffff:c000000000000000"},
      {minusNaN + one, "ffff:c000000000000000"},  // a NaN operand passes through, sign and all
      {one - minusNaN, "ffff:c000000000000000"},
      {plusNaN * minusNaN, "7fff:c000000000000000"},  // equal payloads: the positive one
      {minusNaN - plusNaN, "7fff:c000000000000000"},
      {minusNaN / minusNaN, "ffff:c000000000000000"},
      {minusNaN + bigPayload, "7fff:c000000000000001"},  // the larger payload
      {signalling + minusNaN, "ffff:c000000000000000"},  // a quiet NaN before a signalling one
      {signalling * one, "7fff:c000000000000001"},       // quieted
  };
  for (const Case& c : cases) {
    EXPECT_EQ(bits(c.result), c.expected);
  }
  EXPECT_FALSE(plusNaN == plusNaN);
  EXPECT_TRUE(zero == -zero);
  EXPECT_TRUE(std::signbit(minusNaN.toDouble()));
}

}  // namespace
