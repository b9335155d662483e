// Fraction over the unbounded integer types of Boost and GMP: the built-in type's rules
// without a bound, so that values far beyond 64 bits stay exact and nothing wraps.

#include <ordavine/scalar/fraction.h>
#include <ordavine/scalar/multiprecision_numbers.h>
#include <ordavine/scalar/scalar_text.h>
#include <ordavine/vector/solve.h>
#include <ordavine/vector/stream.h>
#include <ordavine/vector/to_text.h>

#include <gmpxx.h>
#include <gtest/gtest.h>
#include <boost/multiprecision/cpp_int.hpp>

#include <cstdint>
#include <sstream>
#include <string>

using namespace ordavine;

namespace {

template <class I>
std::string decimal(const I& x) {
  std::ostringstream out;
  out << x;
  return out.str();
}

// 2^bits from the integer type itself.
template <class I>
I powerOfTwo(int bits) {
  I x(1);
  for (int i = 0; i < bits; ++i) x = I(x * 2);
  return x;
}

template <class I>
class UnboundedFraction : public ::testing::Test {};
using UnboundedIntegers = ::testing::Types<boost::multiprecision::cpp_int, mpz_class>;
TYPED_TEST_SUITE(UnboundedFraction, UnboundedIntegers);

TYPED_TEST(UnboundedFraction, ConstructionNormalisesAsOverBuiltInTypes) {
  using I = TypeParam;
  using F = Fraction<I>;
  struct Case {
    int n, d;
    const char* numerator;
    const char* denominator;
  };
  const Case cases[] = {
      {6, -4, "-3", "2"}, {0, -5, "0", "1"},  {-8, -12, "2", "3"}, {7, 1, "7", "1"},
      {5, 0, "1", "0"},   {-5, 0, "-1", "0"}, {0, 0, "0", "0"},
  };
  for (const Case& c : cases) {
    const F x(I(c.n), I(c.d));
    EXPECT_EQ(decimal(x.numerator), c.numerator) << c.n << "/" << c.d;
    EXPECT_EQ(decimal(x.denominator), c.denominator) << c.n << "/" << c.d;
  }
  const F zero;
  EXPECT_EQ(decimal(zero.numerator) + "/" + decimal(zero.denominator), "0/1");
  const F fromInt = 4;
  EXPECT_EQ(decimal(fromInt.numerator) + "/" + decimal(fromInt.denominator), "4/1");
}

// 2^100 / 3^2 and its relatives: every operator keeps lowest terms beyond any built-in width,
// and none of them raises the overflow flag.
TYPED_TEST(UnboundedFraction, ArithmeticIsExactBeyondEveryBuiltInWidth) {
  using I = TypeParam;
  using F = Fraction<I>;
  const I big = powerOfTwo<I>(100);
  const F x(big, I(9));
  const F y(I(3), big);
  clearOverflow();
  EXPECT_EQ(toText(x * y), "1/3\n");
  EXPECT_EQ(toText(x / x), "1\n");
  EXPECT_EQ(toText(x - x), "0\n");
  EXPECT_EQ(toText(-y), "-3/1267650600228229401496703205376\n");
  // 2^100/9 + 3/2^100 = (2^200 + 27) / (9 * 2^100), already in lowest terms.
  const F sum = x + y;
  EXPECT_EQ(decimal(sum.numerator), decimal(I(powerOfTwo<I>(200) + 27)));
  EXPECT_EQ(decimal(sum.denominator), decimal(I(big * 9)));
  // (2^100 + 1) / 2^100 squared, minus one, over the same: no common factor is left behind.
  const F nearOne(I(big + 1), big);
  EXPECT_EQ(nearOne * nearOne - nearOne, F(I(big + 1), I(big * big)));
  // Fractions over zero take part as over a built-in type: no division by a gcd of 0.
  const F infinity(I(1), I(0));
  EXPECT_EQ(toText(F(0) * infinity), "0/0\n");
  EXPECT_EQ(toText(infinity + y), "1/0\n");
  EXPECT_EQ(toText(y / F(0)), "1/0\n");
  EXPECT_FALSE(overflowRaised());
}

// Equality of value, as by cross-multiplication over a built-in type: 0/0 equals every
// fraction, 1/0 and -1/0 each other.
TYPED_TEST(UnboundedFraction, EqualityIsOfValue) {
  using I = TypeParam;
  using F = Fraction<I>;
  const I big = powerOfTwo<I>(80);
  struct Case {
    F x, y;
    bool equal;
  };
  const Case cases[] = {
      {F(I(2), I(4)), F(I(1), I(2)), true},       {F(I(1), I(2)), F(I(1), I(3)), false},
      {F(I(1), I(3)), F(I(2), I(3)), false},      {F(big, I(3)), F(I(big * 2), I(6)), true},
      {F(big, I(3)), F(I(big + 1), I(3)), false}, {F(I(0), I(0)), F(I(5), I(7)), true},
      {F(I(1), I(0)), F(I(-1), I(0)), true},      {F(I(1), I(0)), F(I(1), I(2)), false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.x == c.y, c.equal) << toText(c.x) << toText(c.y);
    EXPECT_EQ(c.y == c.x, c.equal) << toText(c.y) << toText(c.x);
  }
}

TYPED_TEST(UnboundedFraction, OrderIsExactAndFractionsOverZeroAreUnordered) {
  using I = TypeParam;
  using F = Fraction<I>;
  const I big = powerOfTwo<I>(90);
  // Values that differ by 1 / (big * (big + 1)): their cross products wrap in 128 bits.
  const F below(big, I(big + 1));
  const F above(I(big - 1), big);
  EXPECT_TRUE(above < below);
  EXPECT_TRUE(below > above);
  EXPECT_TRUE(-below < -above);
  EXPECT_TRUE(below <= below && below >= below);
  EXPECT_FALSE(F(I(1), I(0)) < below);
  EXPECT_FALSE(F(I(1), I(0)) > below);
  EXPECT_FALSE(F(I(0), I(0)) == F(I(0), I(0)) && F(I(0), I(0)) < F(I(1)));
}

// The text of a built-in fraction, at any length: "n", "n/d", and 1/0, -1/0, 0/0 as themselves.
TYPED_TEST(UnboundedFraction, PrintsAsBuiltInFractionsDoAtAnyLength) {
  using I = TypeParam;
  using F = Fraction<I>;
  struct Case {
    F x;
    const char* text;
  };
  const Case cases[] = {
      {F(I(0), I(7)), "0"},   {F(I(3)), "3"},           {F(I(-1), I(2)), "-1/2"}, {F(I(-12), I(5)), "-12/5"},
      {F(I(1), I(0)), "1/0"}, {F(I(-4), I(0)), "-1/0"}, {F(I(0), I(0)), "0/0"},
  };
  for (const Case& c : cases) EXPECT_EQ(toText(c.x), std::string(c.text) + "\n");
  const I big = powerOfTwo<I>(256);
  EXPECT_EQ(toText(F(I(-big), I(big * 3 + 1))), "-" + decimal(big) + "/" + decimal(I(big * 3 + 1)) + "\n");
  std::ostringstream streamed;
  streamed << F(I(-big), I(3));
  EXPECT_EQ(streamed.str(), "-" + decimal(big) + "/3");
}

// What a big-integer type must offer, and where its gcd may come from: a type of one's own with
// no gcd beside it.
struct WithoutGcd {
  mpz_class value;
  WithoutGcd(int v = 0) : value(v) {}
  explicit WithoutGcd(mpz_class v) : value(std::move(v)) {}
  friend WithoutGcd operator+(const WithoutGcd& a, const WithoutGcd& b) {
    return WithoutGcd(a.value + b.value);
  }
  friend WithoutGcd operator-(const WithoutGcd& a, const WithoutGcd& b) {
    return WithoutGcd(a.value - b.value);
  }
  friend WithoutGcd operator-(const WithoutGcd& a) { return WithoutGcd(-a.value); }
  friend WithoutGcd operator*(const WithoutGcd& a, const WithoutGcd& b) {
    return WithoutGcd(a.value * b.value);
  }
  friend WithoutGcd operator/(const WithoutGcd& a, const WithoutGcd& b) {
    return WithoutGcd(a.value / b.value);
  }
  friend bool operator==(const WithoutGcd&, const WithoutGcd&) = default;
  friend bool operator<(const WithoutGcd& a, const WithoutGcd& b) { return a.value < b.value; }
  friend bool operator>(const WithoutGcd& a, const WithoutGcd& b) { return a.value > b.value; }
  friend std::ostream& operator<<(std::ostream& out, const WithoutGcd& a) { return out << a.value; }
};

struct WithStatedGcd : WithoutGcd {
  using WithoutGcd::WithoutGcd;
  WithStatedGcd(const WithoutGcd& v) : WithoutGcd(v) {}
};

}  // namespace

template <>
struct ordavine::UnboundedIntegerTraits<WithStatedGcd> {
  static WithStatedGcd gcd(const WithStatedGcd& a, const WithStatedGcd& b) {
    return WithStatedGcd(WithoutGcd(mpz_class(::gcd(a.value, b.value))));
  }
};

namespace {

TEST(UnboundedInteger, StatesWhatAFractionNeeds) {
  static_assert(UnboundedInteger<boost::multiprecision::cpp_int>);
  static_assert(UnboundedInteger<mpz_class>);
  static_assert(UnboundedInteger<WithStatedGcd>, "a gcd stated in UnboundedIntegerTraits");
  static_assert(!UnboundedInteger<WithoutGcd>, "no gcd beside the type and none stated");
  static_assert(!UnboundedInteger<long long>, "a built-in type, which wraps");
  static_assert(!UnboundedInteger<boost::multiprecision::int256_t>, "fixed width: it would wrap unseen");
  static_assert(!UnboundedInteger<mpq_class>, "not an integer: no gcd");
  static_assert(IntegerForFraction<long long> && IntegerForFraction<mpz_class>);
  // A type of one's own with its gcd stated in the trait reduces by it.
  const Fraction<WithStatedGcd> x(WithStatedGcd(-6), WithStatedGcd(-4));
  EXPECT_EQ(toText(x), "3/2\n");
  EXPECT_EQ(toText(x * x + x - x / Fraction<WithStatedGcd>(4)), "27/8\n");
  // solve and inverse solve its systems over the integers with that gcd too.
  using F = Fraction<WithStatedGcd>;
  const Matrix<F, 2, 2> a{{F(2), F(1)}, {F(1), F(3)}};
  const Ket<F, 2> b{F(1), F(2)};
  const auto solved = solve(a, b);
  ASSERT_TRUE(solved.has_value());
  EXPECT_EQ(toText(*solved), toText(b / a));
  EXPECT_EQ(toText(*solved),
            toText(Ket<F, 2>{F(WithStatedGcd(1), WithStatedGcd(5)), F(WithStatedGcd(3), WithStatedGcd(5))}));
  EXPECT_TRUE(ordavine::inverse(a).has_value());
}

}  // namespace
