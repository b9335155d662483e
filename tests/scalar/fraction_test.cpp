#include <ordavine/scalar/fraction.h>

#include <cstdint>

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <limits>
#include <numeric>

using namespace ordavine;

namespace {
using F = Fraction<Long>;

::testing::AssertionResult holds(const F& x, Long numerator, Long denominator) {
  if (x.numerator == numerator && x.denominator == denominator) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure()
         << "got " << x.numerator << "/" << x.denominator << ", expected " << numerator << "/" << denominator;
}

TEST(Fraction, ConstructionNormalises) {
  struct Case {
    Long n, d, numerator, denominator;
  };
  const Case cases[] = {
      {6, -4, -3, 2},
      {0, 5, 0, 1},
      {0, -5, 0, 1},
      {-8, -12, 2, 3},
      {7, 1, 7, 1},
      {5, 0, 1, 0},
      {-5, 0, -1, 0},
      {0, 0, 0, 0},
      // Over zero the sign alone counts, also where the numerator has no magnitude in 32 bits.
      {INT32_MIN, 0, -1, 0},
      {INT32_MAX, 0, 1, 0},
  };
  for (const Case& c : cases)
    EXPECT_TRUE(holds(F(c.n, c.d), c.numerator, c.denominator)) << c.n << "/" << c.d;
  EXPECT_TRUE(holds(F(), 0, 1));
  EXPECT_TRUE(holds(F(4), 4, 1));
}

// Every sign and magnitude of denominator: the result has a positive denominator, no common
// factor, and the value of n / d (compared in 64 bits, which cannot wrap here).
TEST(Fraction, ConstructionNormalisesEveryNegativeDenominator) {
  const Long numerators[] = {1, -1, 2, -3, 6, 12, -360, 46340, -46341, INT32_MAX, INT32_MIN + 1};
  auto expectNormalised = [](Long n, Long d) {
    const F x(n, d);
    EXPECT_GT(x.denominator, 0) << n << "/" << d;
    EXPECT_EQ(std::gcd(std::int64_t{x.numerator}, std::int64_t{x.denominator}), 1) << n << "/" << d;
    EXPECT_EQ(std::int64_t{x.numerator} * d, std::int64_t{n} * x.denominator) << n << "/" << d;
  };
  for (const Long n : numerators) {
    for (Long d = -1; d >= -4096; --d) expectNormalised(n, d);
    for (std::int64_t d = -4096; d > INT32_MIN; d -= 999983) expectNormalised(n, static_cast<Long>(d));
    expectNormalised(n, INT32_MIN + 1);
  }
}

// gcd is computed one way for each width: the narrow ones mostly take shortcuts, the table and
// the binary method, and __int128 always the remainder recursion. Every way gives the true
// greatest common divisor, and 1, never 0, where there is none: a 0 would make a sum over zero
// denominators divide by it.
template <class T>
class FractionGcd : public ::testing::Test {};
#ifdef __SIZEOF_INT128__
using IntegerWidths = ::testing::Types<signed char, short, int, long, long long, Int128>;
#else
using IntegerWidths = ::testing::Types<signed char, short, int, long, long long>;
#endif
TYPED_TEST_SUITE(FractionGcd, IntegerWidths);

TYPED_TEST(FractionGcd, IsTheGreatestCommonDivisorAndNeverZero) {
  using T = TypeParam;
  struct Case {
    long long a, b, gcd;
  };
  const Case cases[] = {{12, -18, 6}, {0, -7, 7}, {0, 0, 1},      {7, 7, 7},       {-9, 6, 3},
                        {1, 100, 1},  {-1, 0, 1}, {-64, -96, 32}, {127, 127, 127}, {-127, 0, 127}};
  const Case wide[] = {{1000, -750, 250}, {30030, 4199, 13}, {-30030, -4199, 13}};  // past the table
  const auto check = [](const Case& c) {
    const T result = gcd(static_cast<T>(c.a), static_cast<T>(c.b));
    EXPECT_TRUE(result == static_cast<T>(c.gcd))
        << c.a << ", " << c.b << ": " << static_cast<long long>(result);
  };
  for (const Case& c : cases) check(c);
  if constexpr (sizeof(T) > 1)
    for (const Case& c : wide) check(c);
  // The most negative value has no magnitude in T, but its gcd is not 0 either.
  const T least = std::numeric_limits<T>::min();
  for (const T other : {T{0}, T{-1}, T{1}, least}) {
    EXPECT_FALSE(gcd(least, other) == 0) << static_cast<long long>(other);
    EXPECT_FALSE(gcd(other, least) == 0) << static_cast<long long>(other);
  }
  // Over zero denominators the reductions meet gcd(0, 0).
  const Fraction<T> zeroOverZero(0, 0);
  for (const Fraction<T>& x :
       {zeroOverZero + zeroOverZero, zeroOverZero * zeroOverZero, zeroOverZero - zeroOverZero})
    EXPECT_TRUE(x.numerator == 0 && x.denominator == 0);
}

TEST(Fraction, Operators) {
  EXPECT_TRUE(holds(F(1, 2) + F(1, 3), 5, 6));
  EXPECT_TRUE(holds(F(1, 6) + F(1, 3), 1, 2));
  EXPECT_TRUE(holds(F(1, 2) + F(-1, 2), 0, 1));
  EXPECT_TRUE(holds(F(2, 3) * F(9, 4), 3, 2));
  EXPECT_TRUE(holds(F(-2, 3) * F(3, 4), -1, 2));
  EXPECT_TRUE(holds(F(1, 2) / F(-1, 3), -3, 2));
  EXPECT_TRUE(holds(F(3, 4) / F(0), 1, 0));
  EXPECT_TRUE(holds(F(0) / F(0), 0, 0));
  EXPECT_TRUE(holds(F(INT32_MIN) / F(0), -1, 0));
  EXPECT_TRUE(holds(-F(0), 0, 1));
  EXPECT_TRUE(holds(-F(3, 4), -3, 4));
  EXPECT_TRUE(holds(F(1, 2) - F(5, 6), -1, 3));
  for (const F& x : {F(7, 3), F(-5, 2), F(0), F(1)}) EXPECT_TRUE(holds(x - x, 0, 1));
}

TEST(Fraction, EqualityIsByCrossMultiplication) {
  EXPECT_TRUE(F(1, 2) == F(1, 2));
  EXPECT_TRUE(F(1, 2) != F(1, 3));
  EXPECT_TRUE(F(0, 0) == F(5, 7));   // 0/0 equals every fraction
  EXPECT_TRUE(F(1, 0) == F(-1, 0));  // and the infinities equal each other
  EXPECT_FALSE(F(1, 0) == F(5, 7));
  EXPECT_TRUE(F(0) == F(0, 3));
}

// Products wrap modulo 2^32: 65536 * 65536 is 2^32, which wraps to 0.
TEST(Fraction, OverflowWrapsAroundLikeThirtyTwoBitArithmetic) {
  EXPECT_TRUE(holds(F(65536) * F(65536), 0, 1));
  // 2^31 - 1 plus 1 wraps to the most negative value.
  const F sum = F(INT32_MAX) + F(1);
  EXPECT_EQ(sum.numerator, INT32_MIN);
  // (46341 * 46341) = 2147488281 wraps to -2147479015; the quotient keeps that numerator.
  const F quotient = F(46341) / F(1, 46341);
  EXPECT_TRUE(holds(quotient, -2147479015, 1));
}

// Where 32-bit wrapping happens depends on the formula, so each operand pair below leaves 32
// bits in one order of operations and not in another: * cross-reduces both pairs before
// multiplying, / multiplies first, + works over the least common multiple, == compares two
// wrapped products, and the sign of a wrapped negative denominator moves to the numerator.
TEST(Fraction, EachOperatorWrapsWhereItsFormulaSays) {
  const Long big = 1 << 20;  // 2^20 * 59049 = 61917364224 wraps to 1787822080 = 1705 * 2^20
  const struct {
    const char* what;
    F result;
    Long numerator, denominator;
  } cases[] = {
      {"x.numerator with y.denominator", F(big) * F(59049, big), 59049, 1},
      {"y.numerator with x.denominator", F(59049, big) * F(big), 59049, 1},
      {"no cross-reduction in a quotient", F(big) / F(big, 59049), 1705, 1},
      // 46341 * 46341 = 2147488281 wraps to -2147479015.
      {"sign of a wrapped denominator", F(1, 46341) / F(46341), -1, 2147479015},
      // Over the product of the denominators, 2^32 would wrap to 0.
      {"sum over the least common multiple", F(1, 65536) + F(1, 65536), 1, 32768},
      {"difference over the least common multiple", F(1, 65536) - F(-1, 65536), 1, 32768},
  };
  for (const auto& c : cases) EXPECT_TRUE(holds(c.result, c.numerator, c.denominator)) << c.what;

  // 1431655766 * 3 = 4294967298 wraps to 2, which is 2 * 1.
  EXPECT_TRUE(F(1431655766) == F(2, 3));
  EXPECT_FALSE(F(1431655766) != F(2, 3));
  EXPECT_FALSE(F(1431655765) == F(2, 3));
}

// The most negative value has no negation; nothing may trap (and UBSan must stay silent).
TEST(Fraction, MostNegativeValueDoesNotTrap) {
  const Long least = INT32_MIN;
  const F values[] = {F(least), F(least, -1), F(1, least), F(least, least), F(least, 0), F(0, least)};
  for (const F& x : values) {
    for (const F& y : values) {
      (void)(x + y);
      (void)(x - y);
      (void)(x * y);
      (void)(x / y);
      (void)(x == y);
    }
    (void)-x;
  }
  // The operations that would trap are answered without dividing.
  EXPECT_EQ(detail::Wrapping<Long>::divide(least, -1), least);
  EXPECT_EQ(detail::Wrapping<Long>::remainder(least, -1), 0);
  EXPECT_EQ(detail::Wrapping<Long>::negate(least), least);
  EXPECT_NE(gcd(least, Long{0}), 0);
  EXPECT_NE(gcd(least, Long{-1}), 0);
}

#ifdef __SIZEOF_INT128__
// The tests build in strict ISO mode, where the standard's std::signed_integral leaves __int128
// out; Fraction takes it all the same and computes beyond 64 bits.
TEST(Fraction, OverInt128) {
  using W = Fraction<Int128>;
  const Int128 big = Int128{1} << 100;
  const W sum = W(big, 3) + W(1, 5);
  EXPECT_TRUE(sum.numerator == 5 * big + 3 && sum.denominator == 15);
  EXPECT_TRUE(W(-big, -2 * big) == W(1, 2));
  EXPECT_TRUE(W(big) * W(1, big) == W(1));
  // The most negative value wraps as every other width does.
  clearOverflow();
  const Int128 least = -big * (Int128{1} << 27);
  EXPECT_TRUE((W(least) * W(-1)).numerator == least);
  EXPECT_TRUE(overflowRaised());
}
#endif
}  // namespace
