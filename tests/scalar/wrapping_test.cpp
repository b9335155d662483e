#include <ordavine/scalar/fraction.h>
#include <ordavine/scalar/wrapping.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

using namespace ordavine;

namespace {
template <class T>
class WrappingTest : public ::testing::Test {};

using SignedTypes = ::testing::Types<signed char, short, std::int32_t, std::int64_t>;
TYPED_TEST_SUITE(WrappingTest, SignedTypes);

// Each operation gives the two's-complement result, and raises the flag exactly when that is
// not the true value.
TYPED_TEST(WrappingTest, AWrappedResultRaisesTheFlag) {
  using T = TypeParam;
  using W = detail::Wrapping<T>;
  constexpr T most = std::numeric_limits<T>::max();
  constexpr T least = std::numeric_limits<T>::min();
  const struct {
    T (*operation)(T, T);
    T a, b, result;
    bool wraps;
  } cases[] = {
      {W::add, most, 1, least, true},
      {W::add, least, -1, most, true},
      {W::add, most, least, -1, false},
      {W::multiply, most, 2, -2, true},
      {W::multiply, least, -1, least, true},
      {W::multiply, -1, most, static_cast<T>(least + 1), false},
      {[](T a, T) { return W::negate(a); }, least, 0, least, true},
      {[](T a, T) { return W::negate(a); }, most, 0, static_cast<T>(least + 1), false},
      {W::divide, least, -1, least, true},
      {W::divide, least, 2, static_cast<T>(least / 2), false},
      {W::remainder, least, -1, 0, false},  // the true remainder, 0, fits
      {W::remainder, most, 2, 1, false},
  };
  for (const auto& c : cases) {
    clearOverflow();
    EXPECT_EQ(c.operation(c.a, c.b), c.result) << +c.a << ", " << +c.b;
    EXPECT_EQ(overflowRaised(), c.wraps) << +c.a << ", " << +c.b;
  }
}

// Like the floating-point flags: later exact results leave it raised; only clearing lowers it.
TEST(Wrapping, TheFlagIsStickyUntilCleared) {
  using W = detail::Wrapping<std::int32_t>;
  clearOverflow();
  W::multiply(1 << 16, 1 << 16);
  W::add(1, 2);
  EXPECT_TRUE(overflowRaised());
  clearOverflow();
  EXPECT_FALSE(overflowRaised());
}

// Fraction arithmetic raises it where its 32-bit products leave the range, and not for the
// small values of the demonstration.
TEST(Wrapping, FractionArithmeticRaisesTheFlag) {
  using F = Fraction<std::int32_t>;
  clearOverflow();
  (void)(F(2, 3) * F(9, 4) + F(-7, 6) / F(5, 12));
  EXPECT_FALSE(overflowRaised());
  (void)(F(46341) / F(1, 46341));
  EXPECT_TRUE(overflowRaised());
  clearOverflow();
}
}  // namespace
