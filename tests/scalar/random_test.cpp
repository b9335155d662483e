#include <ordavine/scalar/random.h>

#include "support/flavour.h"
#include "support/hand_draws.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <ctime>
#include <map>
#include <set>
#include <utility>
#include <vector>

using namespace ordavine;

namespace {
class RandomTest : public ::testing::Test {
protected:
  void SetUp() override { seedRandom(12345); }
};

TEST_F(RandomTest, EveryReductionStaysInRangeWithOneDrawPerCall) {
  for (int n : {1, 2, 3, 4, 7, 9, 1000}) {
    const auto before = detail::drawsSinceSeed();
    for (int i = 0; i < 2000; ++i) {
      const int r = randomInt(n);
      ASSERT_GE(r, 0);
      ASSERT_LT(r, n);
    }
    EXPECT_EQ(detail::drawsSinceSeed() - before, 2000u);
  }
}

TEST_F(RandomTest, SeedingRestartsTheSequence) {
  std::vector<int> first(20);
  for (int& draw : first) draw = randomInt(1000);
  seedRandom(12345);
  for (int i = 0; i < 20; ++i) EXPECT_EQ(randomInt(1000), first[static_cast<std::size_t>(i)]);
  EXPECT_EQ(detail::drawsSinceSeed(), 20u);
}

TEST_F(RandomTest, EachMakerTakesItsDraws) {
  double d;
  complex z;
  Fraction<Long> f;
  bcd b;
  const struct {
    void (*make)(double&, complex&, Fraction<Long>&, bcd&);
    unsigned draws;
  } cases[] = {
      {[](double& x, complex&, Fraction<Long>&, bcd&) { randomize(x); }, 2},
      {[](double&, complex& x, Fraction<Long>&, bcd&) { randomize(x); }, 4},
      {[](double&, complex&, Fraction<Long>& x, bcd&) { randomize(x); }, 2},
      {[](double&, complex&, Fraction<Long>&, bcd& x) { randomize(x); }, 2},
  };
  for (const auto& c : cases) {
    const auto before = detail::drawsSinceSeed();
    c.make(d, z, f, b);
    EXPECT_EQ(detail::drawsSinceSeed() - before, c.draws);
  }
}

// The imaginary part is made from the first two draws, the real part from the last two.
TEST_F(RandomTest, ComplexDrawsItsImaginaryPartFirst) {
  double imaginary;
  double real;
  randomize(imaginary);
  randomize(real);
  seedRandom(12345);
  complex z;
  randomize(z);
  EXPECT_EQ(z.imag(), imaginary);
  EXPECT_EQ(z.real(), real);
}

// A bcd is drawn exactly as a double is, but held to full decimal precision.
TEST_F(RandomTest, BcdDrawsTheSameQuotientsAsDouble) {
  for (int i = 0; i < 200; ++i) {
    seedRandom(static_cast<std::uint32_t>(i));
    double d;
    randomize(d);
    seedRandom(static_cast<std::uint32_t>(i));
    bcd b;
    randomize(b);
    EXPECT_EQ(static_cast<double>(b.toLongDouble()), d);
  }
}

// Each maker against the same draws taken by hand: the order of the draws inside a maker, and
// a bcd's quotient formed in the extended format, show in the values (a third differs in its last
// digits when it goes through double).
TEST_F(RandomTest, EveryMakerGivesTheValueOfItsDrawsInOrder) {
  const auto expectMakerMatches = [](auto byHand, auto sameValue) {
    for (std::uint32_t seed = 0; seed < 200; ++seed) {
      seedRandom(seed);
      const auto expected = byHand();
      const auto draws = detail::drawsSinceSeed();
      seedRandom(seed);
      decltype(byHand()) made;
      randomize(made);
      EXPECT_TRUE(sameValue(made, expected)) << "seed " << seed;
      EXPECT_EQ(detail::drawsSinceSeed(), draws);
    }
  };
  expectMakerMatches(drawDouble, [](double a, double b) { return a == b; });
  expectMakerMatches(drawComplex, [](const complex& a, const complex& b) { return a == b; });
  expectMakerMatches(drawFraction, [](const Fraction<Long>& a, const Fraction<Long>& b) {
    return a.numerator == b.numerator && a.denominator == b.denominator;
  });
  expectMakerMatches(drawBcd, [](const bcd& a, const bcd& b) {
    return a.negative() == b.negative() && a.coefficient() == b.coefficient() && a.exponent() == b.exponent();
  });
}

// One draw r reduced to 0 .. n-1: ordawin draws 31 bits and takes r mod n; ordavine draws 15
// bits and takes floor(r * n / 32768). The largest range hands out the draw itself (for
// ordawin r mod 2^31 - 1, which is r but for the one largest draw).
#if ORDA_TEST_SIXTEEN_BIT
constexpr int drawBits = 15;
constexpr int wholeDraw = 32768;
int reduced(long long r, int n) { return static_cast<int>(r * n / 32768); }
#else
constexpr int drawBits = 31;
constexpr int wholeDraw = INT_MAX;
int reduced(long long r, int n) { return static_cast<int>(r % n); }
#endif

TEST_F(RandomTest, ADrawHasThePlatformWidthAndReduction) {
  std::vector<long long> draws(2000);
  for (long long& r : draws) r = randomInt(wholeDraw);
  long long largest = 0;
  for (long long r : draws) largest = std::max(largest, r);
  EXPECT_GE(largest, 1LL << (drawBits - 1)) << "the top bit of a draw is used";
  EXPECT_LT(largest, 1LL << drawBits) << "and no bit above it";
  for (int n : {1, 2, 3, 4, 7, 9, 1000, 32768, 1 << 20, INT_MAX}) {
    seedRandom(12345);
    for (long long r : draws) ASSERT_EQ(randomInt(n), reduced(r, n)) << "draw " << r << ", n " << n;
  }
}

// The seed is the calendar time cut to the platform's plain unsigned width.
TEST(RandomSeed, TheSeedOfATimeIsItsLowBits) {
  const struct {
    std::time_t time;
    std::uint32_t ordawin, ordavine;
  } cases[] = {
      {0, 0, 0},
      {0xFFFF, 0xFFFF, 0xFFFF},
      {0x10000, 0x10000, 0},
      {0x694A1B2C, 0x694A1B2C, 0x1B2C},
      {0x7FFFFFFF, 0x7FFFFFFF, 0xFFFF},
  };
  for (const auto& c : cases)
    EXPECT_EQ(detail::seedFromTime(c.time), ORDA_TEST_SIXTEEN_BIT ? c.ordavine : c.ordawin) << c.time;
}

// Seeding from the clock is seeding with seedFromTime of the current time.
TEST(RandomSeed, TheClockSeedsThroughTheSeedOfItsTime) {
  const auto first = [] {
    std::vector<int> values(20);
    for (int& value : values) value = randomInt(1000);
    return values;
  };
  std::time_t before;
  std::vector<int> fromClock;
  do {
    before = std::time(nullptr);
    seedRandomFromClock();
    fromClock = first();
  } while (std::time(nullptr) != before);
  seedRandom(detail::seedFromTime(before));
  EXPECT_EQ(first(), fromClock);
}

// Every value a maker can give appears, about as often as its share of the draws says.
TEST_F(RandomTest, MakersCoverTheirValuesEvenly) {
  constexpr int samples = 180000;
  std::map<std::pair<Long, Long>, int> fractions;
  std::map<double, int> doubles;
  for (int i = 0; i < samples; ++i) {
    Fraction<Long> f;
    randomize(f);
    ASSERT_GT(f.denominator, 0);
    ASSERT_EQ(gcd(f.numerator, f.denominator), 1);
    ++fractions[{f.numerator, f.denominator}];
  }
  // 21 equally likely (n, d) pairs give 15 values: 0 and +-1 from three pairs each (0/1, 0/2,
  // 0/3 and 1/1, 2/2, 3/3), every other value from one.
  EXPECT_EQ(fractions.size(), 15u);
  const std::map<std::pair<Long, Long>, int> pairsPerValue = {
      {{0, 1}, 3},  {{1, 1}, 3},  {{-1, 1}, 3}, {{2, 1}, 1},  {{-2, 1}, 1},
      {{3, 1}, 1},  {{-3, 1}, 1}, {{1, 2}, 1},  {{-1, 2}, 1}, {{3, 2}, 1},
      {{-3, 2}, 1}, {{1, 3}, 1},  {{-1, 3}, 1}, {{2, 3}, 1},  {{-2, 3}, 1}};
  for (const auto& [value, pairs] : pairsPerValue) {
    const double expected = samples * pairs / 21.0;
    EXPECT_NEAR(fractions[value], expected, expected * 0.1) << value.first << "/" << value.second;
  }
  for (int i = 0; i < samples; ++i) {
    double x;
    randomize(x);
    ++doubles[x];
  }
  std::set<double> possible;
  for (int a = -4; a <= 4; ++a)
    for (int b = 1; b <= 4; ++b) possible.insert(static_cast<double>(a) / b);
  EXPECT_EQ(doubles.size(), possible.size());
  for (const auto& [value, count] : doubles) EXPECT_TRUE(possible.count(value)) << value;
  EXPECT_NEAR(doubles[0.0], samples * 4 / 36.0, samples * 4 / 36.0 * 0.1);
}
}  // namespace
