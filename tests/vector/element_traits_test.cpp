// ElementTraits: the facts each built-in element type states, the defaults for a type that
// states none, and a type of one's own that states only some of them and is taken at its word
// by the elimination and its checks.

#include <ordavine/scalar/bcd.h>
#include <ordavine/scalar/complex.h>
#include <ordavine/scalar/fraction.h>
#include <ordavine/vector/matrix_functions.h>
#include <ordavine/vector/solve.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <utility>

using namespace ordavine;

// A number that computes exactly but can hold an undefined value, as a fraction over zero does,
// which == cannot tell from the others: it states that it commutes and which values are finite,
// and nothing else.
struct Tagged {
  long v = 0;
  bool undefined = false;
  Tagged(int x = 0) : v(x) {}
  Tagged(long x, bool u) : v(x), undefined(u) {}
  friend Tagged operator+(Tagged a, Tagged b) { return {a.v + b.v, a.undefined || b.undefined}; }
  friend Tagged operator-(Tagged a, Tagged b) { return {a.v - b.v, a.undefined || b.undefined}; }
  friend Tagged operator-(Tagged a) { return {-a.v, a.undefined}; }
  friend Tagged operator*(Tagged a, Tagged b) { return {a.v * b.v, a.undefined || b.undefined}; }
  friend Tagged operator/(Tagged a, Tagged b) {
    return {b.v == 0 ? 0 : a.v / b.v, a.undefined || b.undefined};
  }
  friend bool operator==(Tagged a, Tagged b) { return a.v == b.v; }
};

template <>
struct ordavine::ElementTraits<Tagged> {
  static constexpr bool commutative = true;
  static bool isFinite(const Tagged& x) { return !x.undefined; }
};

// The same arithmetic stating nothing.
struct Plain : Tagged {
  using Tagged::Tagged;
  Plain(Tagged t) : Tagged(t) {}
};

namespace {
using Q = Fraction<Long>;

template <class T>
concept Exact = detail::isExact<T>();

// The facts of each built-in type, and of a matrix, which states none of its own.
static_assert(!Exact<double> && !Exact<float> && !Exact<complex> && !Exact<bcd>);
static_assert(Exact<Q> && Exact<int> && Exact<Matrix<double, 2, 2>>);
static_assert(detail::RoundingPivot<double> && detail::RoundingPivot<complex> && detail::RoundingPivot<bcd>);
static_assert(Commutative<double> && Commutative<complex> && Commutative<bcd> && Commutative<Q> &&
              Commutative<int> && Commutative<bool>);
static_assert(!Commutative<Matrix<Q, 2, 2>>);
static_assert(FieldElement<double> && FieldElement<Q> && FieldElement<bcd> && FieldElement<Matrix<Q, 2, 2>>);
static_assert(!FieldElement<int> && !FieldElement<std::int64_t> && !FieldElement<Matrix<int, 2, 2>>);

// What a type that states nothing gets: exact, not commuting, a field's division, always finite.
static_assert(Exact<Plain> && !Commutative<Plain> && FieldElement<Plain>);
static_assert(Exact<Tagged> && Commutative<Tagged> && FieldElement<Tagged>);

TEST(ElementTraits, ATypeStatesWhichOfItsValuesAreFinite) {
  const Tagged undefined(1, true);
  EXPECT_FALSE(isFinite(undefined));
  EXPECT_TRUE(isFinite(Tagged(1)));
  EXPECT_TRUE(isFinite(Plain(undefined)));  // states nothing: every value is finite

  Matrix<Tagged, 2, 2> a(Tagged(1));
  EXPECT_TRUE(inverse(a).has_value());
  EXPECT_EQ(*determinant(a), Tagged(1));
  a[1][0] = undefined;
  EXPECT_FALSE(isFinite(a));
  EXPECT_EQ(inverse(a).failure(), Failure::notFinite);
  EXPECT_EQ(determinant(a).failure(), Failure::notFinite);
  EXPECT_EQ(solve(a, Ket<Tagged, 2>(Tagged(1))).failure(), Failure::notFinite);
}

TEST(ElementTraits, TheBuiltInNumbersStateWhichOfTheirValuesAreFinite) {
  EXPECT_FALSE(isFinite(Q(1, 0)));
  EXPECT_TRUE(isFinite(Q(1, 2)));
  EXPECT_FALSE(isFinite(bcd::fromParts(false, 1, bcd::largestLeadingExponent + 1)));
  EXPECT_TRUE(isFinite(bcd(7)));
  // At the top of the range: the decimals below the largest extended value (about
  // 1.18973149535723176502e4932) are finite, those that round above it are not.
  const std::pair<bcd, bool> nearTheTop[] = {
      {bcd::fromParts(true, 999'999'999'999'999'999, 4914), true},
      {bcd::fromParts(false, 118'973'149'535'723'176, 4915), true},
      {bcd::fromParts(false, 118'973'149'535'723'177, 4915), false},
      {bcd::fromParts(true, 999'999'999'999'999'999, 4915), false},
      {bcd(std::numeric_limits<long double>::quiet_NaN(), 0), false},
  };
  for (const auto& [x, finite] : nearTheTop) {
    EXPECT_EQ(isFinite(x), finite) << x.coefficient() << "e" << x.exponent();
  }
  EXPECT_FALSE(isFinite(complex(0, std::numeric_limits<double>::infinity())));
  EXPECT_TRUE(isFinite(42));
}

}  // namespace
