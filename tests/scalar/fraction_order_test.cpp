#include <ordavine/scalar/fraction.h>
#include <ordavine/vector/arithmetic.h>
#include <ordavine/vector/vector.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <compare>
#include <concepts>
#include <cstdint>
#include <limits>
#include <random>
#include <version>

using namespace ordavine;

namespace {
using F = Fraction<Long>;

static_assert(std::totally_ordered<F> && std::same_as<decltype(F() <=> F()), std::partial_ordering>);

// Fields written as they stand, without normalising: the order is that of the values n / d.
template <class T>
Fraction<T> raw(T n, T d) {
  Fraction<T> x;
  x.numerator = n;
  x.denominator = d;
  return x;
}

TEST(FractionOrder, ComparesValues) {
  const Long max = std::numeric_limits<Long>::max();
  const Long least = std::numeric_limits<Long>::min();
  const struct {
    F x, y;
    std::partial_ordering expected;
  } cases[] = {
      {F(1, 3), F(1, 2), std::partial_ordering::less},
      {F(-1, 2), F(-1, 3), std::partial_ordering::less},
      {F(-1, 7), F(0), std::partial_ordering::less},
      {F(0), F(1, 7), std::partial_ordering::less},
      {F(3, 2), F(4, 3), std::partial_ordering::greater},
      {F(2, 4), F(1, 2), std::partial_ordering::equivalent},
      {F(0), F(0, -5), std::partial_ordering::equivalent},
      // Cross products beyond 32 bits, which == would wrap.
      {F(max, max - 1), F(max - 1, max - 2), std::partial_ordering::less},
      {F(-max, max - 1), F(-(max - 1), max - 2), std::partial_ordering::greater},
      {F(least), F(least + 1), std::partial_ordering::less},
      {F(1, max), F(1, max - 1), std::partial_ordering::less},
      // 1431655766 * 3 wraps to 2 * 1, so == holds, but the values are far apart.
      {F(1431655766), F(2, 3), std::partial_ordering::greater},
      // A negative denominator, as the most negative value may leave one: -1 / least > 0.
      {raw<Long>(-1, least), F(0), std::partial_ordering::greater},
      {raw<Long>(least, least), F(1), std::partial_ordering::equivalent},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(c.x <=> c.y, c.expected) << c.x.numerator << "/" << c.x.denominator;
    EXPECT_EQ(c.x < c.y, c.expected < 0) << c.x.numerator << "/" << c.x.denominator;
    EXPECT_EQ(c.y <=> c.x, 0 <=> (c.x <=> c.y)) << c.x.numerator << "/" << c.x.denominator;
  }
}

// Like a NaN: no fraction over zero is below, above or equivalent to any fraction, itself
// included, whatever == says of it.
TEST(FractionOrder, AZeroDenominatorIsUnordered) {
  const F overZero[] = {F(1, 0), F(-1, 0), F(0, 0)};
  const F others[] = {F(1, 0), F(-1, 0), F(0, 0), F(0), F(-3), F(1, 2)};
  for (const F& x : overZero)
    for (const F& y : others) {
      EXPECT_EQ(x <=> y, std::partial_ordering::unordered) << x.numerator << "/0";
      EXPECT_EQ(y <=> x, std::partial_ordering::unordered) << x.numerator << "/0";
      EXPECT_FALSE(x < y || x <= y || x > y || x >= y) << x.numerator << "/0";
    }
}

// Values of every sign, with denominators of both signs and the extremes of the type, against
// their cross products in 128 bits, which cannot wrap for these widths.
template <class T>
void expectOrderOfProducts(std::mt19937_64& random) {
  // The extremes of T from its width: a signed char's are numbers here, not characters.
  const auto max = static_cast<std::int64_t>((std::uint64_t{1} << std::numeric_limits<T>::digits) - 1);
  const std::int64_t least = -max - 1;
  std::uniform_int_distribution<std::int64_t> any(least, max);
  std::uniform_int_distribution<int> edge(0, 7);
  // One value in eight is at an edge of the range, where products wrap first.
  const auto draw = [&] {
    const int e = edge(random);
    return static_cast<T>(e == 0 ? least : e == 1 ? max : e == 2 ? -max : any(random));
  };
  for (int i = 0; i < 20000; ++i) {
    const T n1 = draw(), n2 = draw();
    T d1 = draw(), d2 = draw();
    if (d1 == 0) d1 = 1;
    if (d2 == 0) d2 = -1;
    // n1/d1 <=> n2/d2 is n1*d2 <=> n2*d1 when d1*d2 > 0, reversed otherwise.
    const Int128 left = Int128{n1} * d2, right = Int128{n2} * d1;
    const auto expected = (d1 > 0) == (d2 > 0) ? left <=> right : right <=> left;
    ASSERT_EQ(raw(n1, d1) <=> raw(n2, d2), expected) << +n1 << "/" << +d1 << " and " << +n2 << "/" << +d2;
  }
}

TEST(FractionOrder, ExactForEveryWidth) {
  std::mt19937_64 random(20240611);
  expectOrderOfProducts<signed char>(random);
  expectOrderOfProducts<short>(random);
  expectOrderOfProducts<Long>(random);
  expectOrderOfProducts<long long>(random);
}

#ifdef __SIZEOF_INT128__
// Beyond 64 bits there is no wider type: the order of close values near the top of the range,
// where the cross products take 255 bits, and of values that differ only in the low bits.
TEST(FractionOrder, ExactOverInt128) {
  using W = Fraction<Int128>;
  const Int128 max = static_cast<Int128>(~UnsignedInt128{0} >> 1);
  const Int128 least = -max - 1;
  EXPECT_TRUE(W(max, max - 1) < W(max - 1, max - 2));  // 1 + 1/(max - 1) < 1 + 1/(max - 2)
  EXPECT_TRUE(W(-max, max - 1) > W(-(max - 1), max - 2));
  EXPECT_TRUE(W(max - 2, max - 1) < W(max - 1, max));  // 1 - 1/(max - 1) < 1 - 1/max
  EXPECT_TRUE(W(least) < W(least + 1) && W(least + 1) < W(max));
  EXPECT_TRUE(W(1, max) < W(1, max - 1) && W(-1, max) > W(-1, max - 1));
  const Int128 big = Int128{1} << 100;
  EXPECT_TRUE(W(big + 1, big) < W(big, big - 1));  // 1 + 2^-100 < 1 + 1/(2^100 - 1)
  EXPECT_TRUE((W(3 * big, 2 * big + 1) <=> W(3, 2)) < 0);
  EXPECT_TRUE((W(3 * big, 2 * big - 1) <=> W(3, 2)) > 0);
  EXPECT_TRUE((raw<Int128>(big, big) <=> W(1)) == 0);
}
#endif

// The standard algorithms take fractions as they take numbers.
TEST(FractionOrder, SortsARowWithoutAComparator) {
  Bra<F, 6> row{F(1, 2), F(-3), F(2, 3), F(0), F(-1, 3), F(1, 2)};
#if defined(__cpp_lib_ranges)
  std::ranges::sort(row);
#else
  std::sort(row.begin(), row.end());  // libc++ 14 has no std::ranges::sort
#endif
  EXPECT_TRUE(row == (Bra<F, 6>{F(-3), F(-1, 3), F(0), F(1, 2), F(1, 2), F(2, 3)}));
}
}  // namespace
