// solve, inverse and rank: the values b / a gives when every column finds a usable pivot, and
// no value, with the reason, when one does not, when the operands or the value are not finite,
// or when the element arithmetic wrapped.

#include <ordavine/scalar/bcd.h>
#include <ordavine/scalar/complex.h>
#include <ordavine/scalar/fraction.h>
#include <ordavine/vector/convert.h>
#include <ordavine/vector/matrix_functions.h>
#include <ordavine/vector/solve.h>

#include "support/values.h"

#include <gtest/gtest.h>

#include <cmath>
#include <concepts>
#include <cstdint>
#include <limits>
#include <optional>

using namespace ordavine;

// Division that truncates is refused at the call, for the built-in integer types and for a
// type that says its division is not a field's; a matrix of them is no field element either.
// Its operators are only required, never called, so it stands outside the anonymous namespace.
struct Whole {
  int v = 0;
  Whole(int x = 0) : v(x) {}
  friend Whole operator+(Whole a, Whole b) { return a.v + b.v; }
  friend Whole operator-(Whole a, Whole b) { return a.v - b.v; }
  friend Whole operator-(Whole a) { return -a.v; }
  friend Whole operator*(Whole a, Whole b) { return a.v * b.v; }
  friend Whole operator/(Whole a, Whole b) { return a.v / b.v; }
  friend bool operator==(Whole a, Whole b) { return a.v == b.v; }
};

template <>
struct ordavine::ElementTraits<Whole> {
  static constexpr bool fieldDivision = false;
};

namespace {
using F = Fraction<Long>;
using M = Matrix<F, 2, 2>;

template <class T>
concept Solvable = requires(const Matrix<T, 2, 2>& a, const Ket<T, 2>& b) {
  solve(a, b);
  inverse(a);
  rank(a);
};
template <class T>
concept Divisible = requires(const Matrix<T, 2, 2>& a, const Ket<T, 2>& b) { b / a; };

static_assert(!Solvable<int> && !Solvable<bool> && !Solvable<unsigned long> && !Solvable<Whole>);
static_assert(!Divisible<int> && !Divisible<long long> && !Divisible<Whole>);
static_assert(!FieldElement<Matrix<int, 2, 2>> && !FieldElement<Matrix<Whole, 2, 2>>);
#ifdef __SIZEOF_INT128__
static_assert(!Solvable<Int128> && !Divisible<Int128>);
#endif
static_assert(Solvable<F> && Solvable<double> && Solvable<complex> && Solvable<bcd> && Divisible<M>);
static_assert(FieldElement<Matrix<double, 2, 2>> && FieldElement<M>);

TEST(Solve, AnInvertibleMatrixGivesWhatDivisionGives) {
  const Matrix<F, 3, 3> cases[] = {
      matrixOf<F, 3, 3>({{2, 1, 0}, {1, 3, 1}, {0, 1, 4}}),
      matrixOf<F, 3, 3>({{0, 1, 2}, {0, 3, 1}, {5, 1, 1}}),  // exchanges at column 0, from the last row
      matrixOf<F, 3, 3>({{1, 2, 3}, {2, 4, 7}, {1, 3, 3}}),  // and at column 1
  };
  const auto b = vectorOf<Ket<F, 3>>({F(1, 2), -3, 7});
  const auto columns = matrixOf<F, 3, 2>({{1, 0}, {F(-2, 3), 5}, {4, 1}});
  const Matrix<F, 3, 3> identity(F(1));
  for (const auto& a : cases) {
    const std::optional<Ket<F, 3>> x = solve(a, b);
    ASSERT_TRUE(x.has_value());
    EXPECT_TRUE((*x == b / a));
    EXPECT_TRUE((a * *x == b));

    const std::optional<Ket<Bra<F, 2>, 3>> xs = solve(a, columns);  // one solution per column
    ASSERT_TRUE(xs.has_value());
    EXPECT_TRUE((a * *xs == columns));

    const std::optional<Matrix<F, 3, 3>> inverse = ordavine::inverse(a);
    ASSERT_TRUE(inverse.has_value());
    EXPECT_TRUE((*inverse == identity / a));
    EXPECT_TRUE((a * *inverse == identity && *inverse * a == identity));
    EXPECT_EQ(rank(a), 3);
  }
}

// Wherever the column without a pivot lies, there is no value, though b / a returns one.
TEST(Solve, AColumnWithoutAPivotGivesNoValue) {
  const Matrix<F, 3, 3> cases[] = {
      matrixOf<F, 3, 3>({{0, 1, 2}, {0, 3, 1}, {0, 1, 1}}),  // column 0 is zero
      matrixOf<F, 3, 3>({{1, 2, 3}, {2, 4, 1}, {3, 6, 5}}),  // column 1 has none below row 0
      matrixOf<F, 3, 3>({{1, 2, 3}, {0, 1, 4}, {1, 3, 7}}),  // row 2 = row 0 + row 1: the last column
      matrixOf<F, 3, 3>({{0, 0, 0}, {0, 0, 0}, {0, 0, 0}}),
  };
  const auto b = vectorOf<Ket<F, 3>>({1, 1, 1});
  for (const auto& a : cases) {
    EXPECT_EQ(solve(a, b).failure(), Failure::singular) << "det " << determinant(a).numerator;
    EXPECT_EQ(ordavine::inverse(a).failure(), Failure::singular);
  }
}

TEST(Solve, OneByOne) {
  const auto inverse = ordavine::inverse(matrixOf<F, 1, 1>({{F(-2, 3)}}));
  EXPECT_TRUE((inverse && *inverse == matrixOf<F, 1, 1>({{F(-3, 2)}})));
  EXPECT_FALSE(ordavine::inverse(matrixOf<F, 1, 1>({{0}})).has_value());
}

// With matrices as elements a pivot is usable only when it is invertible: a singular block on
// the diagonal gives way to one below, and a column of singular blocks gives no value.
TEST(Solve, MatrixElementsNeedInvertiblePivots) {
  const M singular = fractionMatrix(1, 2, 2, 4);
  const M one(F(1));
  const M zero(F(0));
  Matrix<M, 2, 2> a;
  a[0][0] = singular, a[0][1] = one;
  a[1][0] = one, a[1][1] = zero;
  const Matrix<M, 2, 2> identity(one);
  const auto inverse = ordavine::inverse(a);
  EXPECT_TRUE((inverse && a * *inverse == identity && *inverse * a == identity));

  a[1][0] = fractionMatrix(0, 0, 0, 3);  // not zero, and not invertible either
  EXPECT_FALSE(ordavine::inverse(a).has_value());

  a[1][0] = fractionMatrix(1, 0, 0, F(1, 0));  // a zero denominator, one level down
  EXPECT_EQ(ordavine::inverse(a).failure(), Failure::notFinite);
}

// A zero denominator anywhere in the operands means no value, though 0/0 equals every fraction
// and 1/0 equals 0/0, so that a * x == b would hold for what b / a returns.
TEST(Solve, AZeroDenominatorGivesNoValue) {
  const F infinite(1, 0);
  const F undefined(0, 0);
  EXPECT_EQ(solve(matrixOf<F, 1, 1>({{infinite}}), vectorOf<Ket<F, 1>>({1})).failure(), Failure::notFinite);
  EXPECT_EQ(ordavine::inverse(matrixOf<F, 2, 2>({{1, 2}, {3, infinite}})).failure(), Failure::notFinite);
  EXPECT_EQ(solve(matrixOf<F, 2, 2>({{1, 2}, {3, 4}}), vectorOf<Ket<F, 2>>({undefined, 1})).failure(),
            Failure::notFinite);
  EXPECT_EQ(rank(matrixOf<F, 2, 3>({{1, 2, 3}, {4, 5, F(-1, 0)}})).failure(), Failure::notFinite);
  EXPECT_EQ(ordavine::determinant(matrixOf<F, 2, 2>({{1, 2}, {3, undefined}})).failure(), Failure::notFinite);
}

// 1/65536 divided by 65536 has the denominator 2^32, which wraps to 0: the value would be 1/0,
// and the call reports the overflow. The flag is sticky: raised before, it stays raised; a
// call that wraps leaves it raised; a clean call does not raise it.
TEST(Solve, OverflowGivesNoValueAndLeavesTheFlagRaised) {
  const auto wraps = matrixOf<F, 1, 1>({{65536}});
  const auto clean = matrixOf<F, 1, 1>({{2}});
  const auto b = vectorOf<Ket<F, 1>>({F(1, 65536)});
  for (const bool raisedBefore : {false, true}) {
    for (const bool wrapping : {false, true}) {
      clearOverflow();
      if (raisedBefore) detail::Wrapping<Long>::multiply(1 << 16, 1 << 16);
      const auto x = solve(wrapping ? wraps : clean, b);
      EXPECT_EQ(overflowRaised(), raisedBefore || wrapping) << raisedBefore << wrapping;
      EXPECT_EQ(x.failure(), wrapping ? std::optional(Failure::overflow) : std::nullopt) << raisedBefore;
    }
  }
  EXPECT_FALSE(isFinite((b / wraps).read()[0]));  // what b / a gives
  clearOverflow();
}

using L = Fraction<long long>;
using Wide = Fraction<Int128>;

template <int N>
Matrix<L, N, N> hilbert() {
  Matrix<L, N, N> h;
  for (int i = 0; i < N; ++i)
    for (int j = 0; j < N; ++j) h[i][j] = L(1, i + j + 1);
  return h;
}

Int128 binomial(int n, int k) {
  Int128 c = 1;
  for (int i = 1; i <= k; ++i) c = c * (n - k + i) / i;
  return c;
}

// Whether x is the inverse of the Hilbert matrix of order N, whose entries are the integers
// (-1)^(i+j) (i+j+1) C(N+i, N-j-1) C(N+j, N-i-1) C(i+j, i)^2 (counting from 0).
template <int N>
bool isHilbertInverse(const Matrix<L, N, N>& x) {
  for (int i = 0; i < N; ++i) {
    for (int j = 0; j < N; ++j) {
      const Int128 c = binomial(i + j, i);
      const Int128 entry = ((i + j) % 2 == 0 ? 1 : -1) * Int128{i + j + 1} * binomial(N + i, N - j - 1) *
                           binomial(N + j, N - i - 1) * c * c;
      const L& got = x.read()[i].read()[j];
      if (got.denominator != 1 || Int128{got.numerator} != entry) return false;
    }
  }
  return true;
}

// The Hilbert matrices over 64-bit fractions: order 13 inverts exactly. From order 14 the
// elimination's products wrap: at 14 the wrapped integers happen to come back into range, so
// b / a's value is right, at 15 (whose inverse has entries beyond 2^63) it is wrong. Neither
// gives a value.
TEST(Solve, TheHilbertMatricesOverflowFromOrderFourteen) {
  const auto thirteen = ordavine::inverse(hilbert<13>());
  ASSERT_TRUE(thirteen.has_value());
  EXPECT_TRUE(isHilbertInverse(*thirteen));
  EXPECT_EQ(ordavine::inverse(hilbert<14>()).failure(), Failure::overflow);
  EXPECT_TRUE(isHilbertInverse(Matrix<L, 14, 14>(Matrix<L, 14, 14>(L(1)) / hilbert<14>())));
  EXPECT_EQ(ordavine::inverse(hilbert<15>()).failure(), Failure::overflow);
  EXPECT_FALSE(isHilbertInverse(Matrix<L, 15, 15>(Matrix<L, 15, 15>(L(1)) / hilbert<15>())));
  clearOverflow();
}

// Whether a * x is the identity, checked in 128-bit fractions; fails the test if the check
// itself wrapped.
bool invertsExactly(const Matrix<L, 4, 4>& a, const Matrix<L, 4, 4>& x) {
  clearOverflow();
  const bool exact = convert<Wide>(a) * convert<Wide>(x) == Matrix<Wide, 4, 4>(Wide(1));
  EXPECT_FALSE(overflowRaised()) << "the 128-bit check wrapped";
  return exact;
}

// Random 4 x 4 matrices of fractions n/d, |n| and d at most 30: about a third of their
// inversions wrap 64 bits. No inverse returned is wrong, and most give one.
TEST(Solve, RandomFractionInversesAreRightOrAbsent) {
  const int cases = ORDA_TEST_INSTRUMENTED ? 2000 : 20000;
  std::uint64_t state = 20240601;
  auto next = [&state](int range) {
    state = state * 6364136223846793005ULL + 1442695040888963407ULL;
    return static_cast<long long>((state >> 33) % static_cast<std::uint64_t>(range));
  };
  int values = 0;
  for (int c = 0; c < cases; ++c) {
    Matrix<L, 4, 4> a;
    for (int i = 0; i < 4; ++i)
      for (int j = 0; j < 4; ++j) a[i][j] = L(next(61) - 30, next(30) + 1);
    const auto inverse = ordavine::inverse(a);
    if (!inverse) {
      EXPECT_EQ(inverse.failure(), Failure::overflow) << "case " << c;
      continue;
    }
    ++values;
    EXPECT_TRUE(invertsExactly(a, *inverse)) << "case " << c;
  }
  EXPECT_GT(values, cases / 2);
}

// An elimination that moves on past a column without a pivot, over exact fractions.
TEST(Rank, ExactMatricesOfEveryShape) {
  EXPECT_EQ(rank(matrixOf<F, 3, 3>({{1, 2, 3}, {2, 4, 7}, {1, 3, 3}})), 3);
  EXPECT_EQ(rank(matrixOf<F, 3, 3>({{1, 2, 3}, {0, 1, 4}, {1, 3, 7}})), 2);
  EXPECT_EQ(rank(Matrix<F, 3, 3>()), 0);
  // Column 1 has no pivot below row 0; column 2 has one.
  EXPECT_EQ(rank(matrixOf<F, 3, 4>({{1, 2, 3, 4}, {2, 4, 7, 8}, {3, 6, 10, 12}})), 2);
  EXPECT_EQ(rank(matrixOf<F, 2, 4>({{0, 0, 1, F(1, 2)}, {0, 0, 2, 1}})), 1);
  EXPECT_EQ(rank(matrixOf<F, 4, 2>({{0, 1}, {0, 2}, {1, 0}, {F(1, 3), 0}})), 2);
  EXPECT_EQ(rank(matrixOf<F, 1, 3>({{0, 0, F(-1, 7)}})), 1);
}

// The types that round, each with its numbers: a value from a double, a power of ten (for
// complex turned by a unit factor, so that the parts mix), a NaN, an infinity, and a power of
// ten whose square lies beyond the type's range.
template <class T>
struct Rounding;

template <>
struct Rounding<double> {
  static double of(double v) { return v; }
  static double power(int e) { return std::pow(10.0, e); }
  static double nan() { return std::numeric_limits<double>::quiet_NaN(); }
  static double infinity() { return std::numeric_limits<double>::infinity(); }
  static constexpr int beyondHalfTheRange = 300;
  static long double distance(double x, double v) { return std::fabs(x - v); }
};

template <>
struct Rounding<complex> {
  static complex of(double v) { return v; }
  static complex power(int e) { return complex(0.6, 0.8) * std::pow(10.0, e); }
  static complex nan() { return {0, std::numeric_limits<double>::quiet_NaN()}; }
  static complex infinity() { return {std::numeric_limits<double>::infinity(), 1}; }
  static constexpr int beyondHalfTheRange = 300;
  static long double distance(complex x, double v) { return std::abs(x - v); }
};

template <>
struct Rounding<bcd> {
  static bcd of(double v) { return {static_cast<long double>(v), 15}; }  // 0.1 is 1/10 exactly
  static bcd power(int e) { return bcd::fromParts(false, 1, e); }
  static bcd nan() { return {Extended::quietNaN(false), 0}; }
  static bcd infinity() { return {Extended::infinity(true), 0}; }
  static constexpr int beyondHalfTheRange = 3000;
  static long double distance(const bcd& x, double v) { return std::fabs(x.toLongDouble() - v); }
};

template <class T>
class RoundingSolve : public ::testing::Test {
protected:
  template <int C>
  static Matrix<T, 2, C> matrix(const double (&entries)[2][C], const T& scale = T(1)) {
    Matrix<T, 2, C> m;
    for (int i = 0; i < 2; ++i)
      for (int j = 0; j < C; ++j) m[i][j] = Rounding<T>::of(entries[i][j]) * scale;
    return m;
  }
  static Ket<T, 2> column(double b0, double b1, const T& scale = T(1)) {
    Ket<T, 2> b;
    b[0] = Rounding<T>::of(b0) * scale;
    b[1] = Rounding<T>::of(b1) * scale;
    return b;
  }
};

using RoundingTypes = ::testing::Types<double, complex, bcd>;
TYPED_TEST_SUITE(RoundingSolve, RoundingTypes);

// Systems scaled by a power of ten: the tolerance is relative, so scaling changes nothing. A
// matrix that is singular but for rounding has no inverse and rank 1, where b / a would return
// about 1e16 for its solution.
TYPED_TEST(RoundingSolve, ScaledSingularAndNearlySingularSystems) {
  using T = TypeParam;
  using R = Rounding<T>;
  const double wellConditioned[2][2] = {{4, 1}, {2, 3}};  // x = (0.1, 0.6) for b = (1, 2)
  const double singular[2][2] = {{1, 2}, {2, 4}};
  const double zero[2][2] = {{0, 0}, {0, 0}};
  const double nearlySingular[2][2] = {{0.1, 0.3}, {0.3, 0.9}};
  const struct {
    const double (*a)[2][2];
    int exponent;
    int rank;
  } cases[] = {
      {&wellConditioned, 0, 2},
      {&wellConditioned, -200, 2},
      {&wellConditioned, 200, 2},
      {&singular, 0, 1},
      {&zero, 0, 0},
      {&nearlySingular, 0, 1},
      {&nearlySingular, 200, 1},
      {&nearlySingular, -200, 1},
  };
  for (const auto& c : cases) {
    const T scale = R::power(c.exponent);
    const Matrix<T, 2, 2> a = this->matrix(*c.a, scale);
    const auto x = solve(a, this->column(1, 2, scale));
    const auto inverse = ordavine::inverse(a);
    EXPECT_EQ(rank(a), c.rank) << "10^" << c.exponent << ", rank " << c.rank;
    if (c.rank < 2) {
      EXPECT_EQ(x.failure(), Failure::singular) << "10^" << c.exponent << ", rank " << c.rank;
      EXPECT_EQ(inverse.failure(), Failure::singular) << "10^" << c.exponent << ", rank " << c.rank;
      continue;
    }
    ASSERT_TRUE(x.has_value() && inverse.has_value()) << "10^" << c.exponent;
    EXPECT_LT(R::distance(x->read()[0], 0.1), 1e-15) << "10^" << c.exponent;
    EXPECT_LT(R::distance(x->read()[1], 0.6), 1e-15) << "10^" << c.exponent;
    EXPECT_LT(R::distance((*inverse * a).read()[1].read()[1], 1), 1e-15) << "10^" << c.exponent;
  }
}

// Singular but for rounding, where the rounding outgrows any fixed multiple of the largest
// entry: two equal rows, and a small pivot whose row has large entries carrying the rounding of
// the column before it into the last one. Over bcd the last candidate is 3.7e-15, more than
// twice 4 epsilon times the largest entry.
TEST(RoundingSolve, RoundingCarriedByASmallPivotsRowIsNoPivot) {
  const bcd eight(8.0L, 0);
  const Matrix<bcd, 4, 4> a{{bcd::fromParts(false, 16, -1), bcd::fromParts(true, 15, -2),
                             bcd::fromParts(true, 6375, -3), bcd::fromParts(true, 145, -1)},
                            {eight, -bcd(1.0L, 0), -bcd(35.0L, 0), bcd()},
                            {-eight, -eight, -eight, -eight},
                            {-eight, -eight, -eight, -eight}};
  EXPECT_EQ(solve(a, Ket<bcd, 4>(-eight)).failure(), Failure::singular);
  EXPECT_EQ(ordavine::inverse(a).failure(), Failure::singular);
  EXPECT_EQ(rank(a), 3);
}

// The Hilbert matrices over double: their last pivots fall with the order toward what rounding
// leaves. Orders 9 and 10 (condition numbers 5e11 and 2e13) solve, to the digits their condition
// leaves; from order 11 (5e14) the last pivot is no larger than the rounding that made it.
template <int N>
void expectHilbertOverDouble(bool solves) {
  Matrix<double, N, N> h;
  for (int i = 0; i < N; ++i)
    for (int j = 0; j < N; ++j) h[i][j] = 1.0 / (i + j + 1);
  const Ket<double, N> ones(1.0);
  const auto x = solve(h, ones);
  EXPECT_EQ(x.has_value(), solves) << "order " << N;
  EXPECT_EQ(ordavine::inverse(h).has_value(), solves) << "order " << N;
  EXPECT_EQ(rank(h) == N, solves) << "order " << N;
  if (x) {
    const Ket<double, N> residual = h * *x - ones;
    for (const double r : residual) EXPECT_LT(std::fabs(r), 1e-6) << "order " << N;
  }
}

TEST(RoundingSolve, HilbertMatricesSolveWhileTheirPivotsStandAboveTheRounding) {
  expectHilbertOverDouble<9>(true);
  expectHilbertOverDouble<10>(true);
  expectHilbertOverDouble<11>(false);
  expectHilbertOverDouble<12>(false);
}

// The rank of a wide matrix: the second row is three times the first, exactly or but for
// rounding; the third column then adds nothing either.
TYPED_TEST(RoundingSolve, RankOfARectangularMatrix) {
  EXPECT_EQ(rank(this->matrix({{0.1, 0.3, 1}, {0.3, 0.9, 3}})), 1);
  EXPECT_EQ(rank(this->matrix({{0.1, 0.3, 1}, {0.3, 0.9, 2}})), 2);
  EXPECT_EQ(rank(transpose(this->matrix({{0.1, 0.3, 1}, {0.3, 0.9, 3}}))), 1);
}

// A NaN or an infinity in a or b gives no value.
TYPED_TEST(RoundingSolve, WhatIsNotFiniteGivesNoValue) {
  using T = TypeParam;
  using R = Rounding<T>;
  const Matrix<T, 2, 2> a = this->matrix({{4, 1}, {2, 3}});
  const Ket<T, 2> b = this->column(1, 2);
  for (const T& odd : {R::nan(), R::infinity()}) {
    Matrix<T, 2, 2> withOdd = a;
    withOdd[1][1] = odd;
    Ket<T, 2> bWithOdd = b;
    bWithOdd[1] = odd;
    EXPECT_EQ(solve(withOdd, b).failure(), Failure::notFinite);
    EXPECT_EQ(solve(a, bWithOdd).failure(), Failure::notFinite);
    EXPECT_EQ(ordavine::inverse(withOdd).failure(), Failure::notFinite);
    EXPECT_EQ(rank(withOdd).failure(), Failure::notFinite);
    EXPECT_EQ(determinant(withOdd).failure(), Failure::notFinite);
  }
}

// Whether long double arithmetic is computed in its own precision here: memcheck computes it
// with a double's, and a bcd's pivot magnitude, its long double, then misjudges values beyond a
// double's range.
bool longDoubleComputesInFull() {
  volatile long double one = 1;
  return one + std::numeric_limits<long double>::epsilon() != one;
}

// The matrix is well conditioned; only the solution, 10^(2e), lies beyond the range. (A bcd's
// magnitude is its long double, so the bcd case needs long double's own range.)
TYPED_TEST(RoundingSolve, ASolutionBeyondTheRangeIsNotFinite) {
  using T = TypeParam;
  using R = Rounding<T>;
  if (std::same_as<T, bcd> && !longDoubleComputesInFull())
    GTEST_SKIP() << "long double computes as double here";
  const T tiny = R::power(-R::beyondHalfTheRange);
  const T huge = R::power(R::beyondHalfTheRange);
  EXPECT_EQ(solve(this->matrix({{1, 0}, {0, 1}}, tiny), this->column(1, 1, huge)).failure(),
            Failure::notFinite);
}

// A tolerance of the caller's: 1 + 1e-10 is well above the default, far from rounding, and at
// or below 1e-8 it counts as zero.
TYPED_TEST(RoundingSolve, TheCallerSetsTheTolerance) {
  const auto a = this->matrix({{1, 1}, {1, 1 + 1e-10}});
  const auto b = this->column(1, 2);
  EXPECT_TRUE(solve(a, b).has_value());
  EXPECT_EQ(rank(a), 2);
  EXPECT_EQ(solve(a, b, Tolerance{1e-8}).failure(), Failure::singular);
  EXPECT_EQ(ordavine::inverse(a, Tolerance{1e-8}).failure(), Failure::singular);
  EXPECT_EQ(rank(a, Tolerance{1e-8}), 1);
  EXPECT_EQ(rank(a, Tolerance{1e-11}), 2);
}

// With no tolerance only exact zeros are zero, and solve gives what b / a gives: for the
// system that is singular but for rounding, a solution of about 1e16.
TEST(Solve, ToleranceZeroTakesOnlyExactZeros) {
  const auto a = matrixOf<double, 2, 2>({{0.1, 0.3}, {0.3, 0.9}});
  const auto b = vectorOf<Ket<double, 2>>({1, 2});
  const auto x = solve(a, b, Tolerance{0});
  ASSERT_TRUE(x.has_value());
  EXPECT_TRUE((*x == b / a));
  EXPECT_GT(std::fabs(x->read()[0]), 1e15);
  EXPECT_EQ(solve(matrixOf<double, 2, 2>({{0, 0}, {0, 1}}), b, Tolerance{0}).failure(), Failure::singular);
}
}  // namespace
