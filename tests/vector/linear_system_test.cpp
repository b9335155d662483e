#include <ordavine/scalar/bcd.h>
#include <ordavine/scalar/random.h>
#include <ordavine/vector/linear_system.h>
#include <ordavine/vector/random_fill.h>

#include "support/measured.h"
#include "support/printed.h"
#include "support/values.h"

#include <gtest/gtest.h>

#include <cmath>
#include <complex>

using namespace ordavine;

namespace {
using F = Fraction<Long>;
using M = Matrix<F, 2, 2>;

template <class T, int N>
Ket<Bra<T, N>, N> identity() {
  return Ket<Bra<T, N>, N>(T(1));
}

TEST(LinearSystem, DivisionsWithKnownQuotients) {
  const struct {
    Matrix<F, 2, 2> a, quotient;
  } cases[] = {
      {matrixOf<F, 2, 2>({{1, 0}, {0, 1}}), matrixOf<F, 2, 2>({{1, 0}, {0, 1}})},
      {matrixOf<F, 2, 2>({{0, 1}, {1, 0}}), matrixOf<F, 2, 2>({{0, 1}, {1, 0}})},  // exchanges at column 0
      {matrixOf<F, 2, 2>({{2, 0}, {0, 4}}), matrixOf<F, 2, 2>({{F(1, 2), 0}, {0, F(1, 4)}})},
      {matrixOf<F, 2, 2>({{1, 2}, {2, 4}}), matrixOf<F, 2, 2>({{1, 0}, {-2, 1}})},  // singular, no report
  };
  for (const auto& c : cases) EXPECT_TRUE((identity<F, 2>() / c.a == c.quotient));

  Ket<F, 2> b;
  b[0] = F(3, 5);
  b[1] = F(-7);
  EXPECT_TRUE((b / identity<F, 2>() == b));
}

// Stopping at column 2, the backward phase still clears the columns of the pivots found.
TEST(LinearSystem, AnEarlyStopStillReducesTheColumnsItHasPivotsFor) {
  const auto a = matrixOf<F, 3, 3>({{1, 1, 2}, {0, 1, 1}, {1, 2, 3}});
  EXPECT_TRUE((identity<F, 3>() / a == matrixOf<F, 3, 3>({{1, -1, 0}, {0, 1, 0}, {-1, -1, 1}})));
}

// A column without a pivot stops the forward phase there; the columns after it are not
// eliminated. Here column 1 is empty from row 1 down: stopping leaves x as column 0's
// elimination made it, while going on to column 2 would also clear the ones above its pivot.
TEST(LinearSystem, AColumnWithoutAPivotStopsTheElimination) {
  const auto a = matrixOf<F, 3, 3>({{2, 0, 1}, {1, 0, 1}, {0, 0, 1}});
  EXPECT_TRUE((identity<F, 3>() / a == matrixOf<F, 3, 3>({{F(1, 2), 0, 0}, {F(-1, 2), 1, 0}, {0, 0, 1}})));
}

TEST(LinearSystem, OperandsKeepTheirValuesAndCounts) {
  const auto a = matrixOf<F, 2, 2>({{0, 2}, {3, 1}});
  const auto b = identity<F, 2>();
  const Matrix<F, 2, 2> aBefore = matrixOf<F, 2, 2>({{0, 2}, {3, 1}});
  const auto x = b / a;
  EXPECT_TRUE((a == aBefore));
  EXPECT_TRUE((b == identity<F, 2>()));
  EXPECT_EQ(a.shareCount(), 1u);
  for (int i = 0; i < 2; ++i) {
    EXPECT_EQ(a.read()[i].shareCount(), 1u);
    EXPECT_EQ(b.read()[i].shareCount(), 1u);
  }
  EXPECT_EQ(x.shareCount(), 1u);
}

// For matrix elements A * X = b holds with A on the left; elements do not commute.
TEST(LinearSystem, MatrixElementsAreSolvedFromTheLeft) {
  Matrix<M, 2, 2> a;
  a[0][0] = matrixOf<F, 2, 2>({{1, 1}, {0, 1}});
  a[0][1] = matrixOf<F, 2, 2>({{0, 1}, {1, 0}});
  a[1][0] = matrixOf<F, 2, 2>({{2, 0}, {1, 1}});
  a[1][1] = matrixOf<F, 2, 2>({{1, 0}, {0, 3}});
  Ket<M, 2> b;
  b[0] = matrixOf<F, 2, 2>({{1, 2}, {3, 4}});
  b[1] = matrixOf<F, 2, 2>({{0, 1}, {-1, 0}});
  const Ket<M, 2> x = b / a;
  EXPECT_TRUE((a * x == b));
}

// Random invertible fraction matrices of every shape the demonstration uses are inverted
// exactly: the inverse times A and A times the inverse are the identity.
template <class T, int N>
void expectExactInverses(bool (*invertible)(const Matrix<T, N, N>&)) {
  int inverted = 0;
  for (std::uint32_t seed = 1; inverted < 100; ++seed) {
    seedRandom(seed);
    Matrix<T, N, N> a;
    randomize(a);
    if (!invertible(a)) continue;
    const auto inverse = identity<T, N>() / a;
    EXPECT_TRUE((a * inverse == identity<T, N>())) << "seed " << seed;
    EXPECT_TRUE((inverse * a == identity<T, N>())) << "seed " << seed;
    ++inverted;
  }
}

TEST(LinearSystem, RandomFractionMatricesInvertExactly) {
  expectExactInverses<F, 2>([](const Matrix<F, 2, 2>& a) { return determinant(a) != F(0); });
  expectExactInverses<F, 3>([](const Matrix<F, 3, 3>& a) { return determinant(a) != F(0); });
}

// Seven equations in seven unknowns, all coefficients one on the diagonal and a half
// elsewhere, with a right-hand side of ones: the solution is 1/4 everywhere, and A * x gives
// the ones back to printed precision.
TEST(LinearSystem, ABcdSystemMultipliesBackToItsRightHandSide) {
  Matrix<bcd, 7, 7> a;
  for (int i = 0; i < 7; ++i)
    for (int j = 0; j < 7; ++j) a[i][j] = i == j ? bcd(1) : bcd(0.5L, bcd::fullPrecision);
  const Ket<bcd, 7> ones(bcd(1));
  const Ket<bcd, 7> x = ones / a;
  const Ket<bcd, 7> back = a * x;
  for (int i = 0; i < 7; ++i) {
    EXPECT_NEAR(static_cast<double>(x.read()[i].toLongDouble()), 0.25, 1e-15);
    EXPECT_NEAR(static_cast<double>(back.read()[i].toLongDouble()), 1.0, 1e-15);
  }
}
}  // namespace

namespace {
// Matrix-valued pivots: a candidate is usable when it is invertible, and its reciprocal comes
// from the same nested elimination that decides it.
const M singularBlock = fractionMatrix(1, 2, 2, 4);
const M blockIdentity = M(F(1));
const M blockZero = M(F(0));

TEST(MatrixPivots, ACandidateIsUsableWhenItIsInvertible) {
  const struct {
    M candidate;
    bool usable;
  } cases[] = {
      {blockZero, false},
      {singularBlock, false},
      {fractionMatrix(0, 0, 0, 3), false},  // non-zero, a zero first column
      {fractionMatrix(2, 1, 1, 1), true},
      {fractionMatrix(0, 1, 1, 0), true},  // usable through an exchange of its rows
  };
  for (const auto& c : cases) {
    M reciprocal = blockIdentity;
    EXPECT_EQ(invertPivot(c.candidate, reciprocal), c.usable) << printed(c.candidate);
    if (c.usable) {
      EXPECT_TRUE((c.candidate * reciprocal == blockIdentity)) << printed(c.candidate);
    }
  }
}

// The diagonal block is singular but not zero, and the block below it is invertible: the
// elimination takes that one and inverts the matrix exactly.
TEST(MatrixPivots, ASingularDiagonalBlockGivesWayToAnInvertibleOneBelow) {
  Matrix<M, 3, 3> a;
  a[0][0] = singularBlock;
  a[0][1] = fractionMatrix(0, 1, 1, 0);
  a[1][0] = fractionMatrix(2, 1, 1, 1);
  a[1][1] = fractionMatrix(1, 0, 0, 3);
  a[1][2] = blockIdentity;
  a[2][0] = blockIdentity;
  a[2][2] = fractionMatrix(1, 1, 0, 1);
  const auto inverse = identity<M, 3>() / a;
  EXPECT_TRUE((a * inverse == identity<M, 3>()));
  EXPECT_TRUE((inverse * a == identity<M, 3>()));
}

// No block of the first column is invertible: the elimination stops there, finds no pivot and
// returns the right-hand side as it was.
TEST(MatrixPivots, AColumnWithoutAnInvertibleBlockStopsTheElimination) {
  Matrix<M, 3, 3> a;
  a[0][0] = singularBlock;
  a[1][0] = blockZero;
  a[2][0] = fractionMatrix(1, 1, 1, 1);
  for (int i = 0; i < 3; ++i)
    for (int j = 1; j < 3; ++j) a[i][j] = fractionMatrix(i + 1, j, 0, 1);
  Ket<Bra<M, 3>, 3> x = identity<M, 3>();
  EXPECT_EQ(detail::eliminate(x, a), 0);
  EXPECT_TRUE((x == identity<M, 3>()));
  EXPECT_TRUE((identity<M, 3>() / a == identity<M, 3>()));
}

template <class T>
Matrix<T, 3, 3> inverseOf(const double (&a)[3][3]) {
  Matrix<T, 3, 3> m;
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) m[i][j] = T(a[i][j]);
  return identity<T, 3>() / m;
}

template <class T>
void expectInverse(const double (&a)[3][3], const double (&expected)[3][3]) {
  const Matrix<T, 3, 3> inverse = inverseOf<T>(a);
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j)
      EXPECT_TRUE(inverse.read()[i].read()[j] == T(expected[i][j])) << i << ", " << j;
}

// Column 1 is empty in every fixture, so the elimination stops after column 0 and the pivot it
// chose shows in the result; the right-hand sides are exchanged with the rows.
const double nearestIsSmaller[3][3] = {{0, 0, 0}, {1, 0, 0}, {5, 0, 0}};
const double allEqual[3][3] = {{1, 0, 0}, {-1, 0, 0}, {1, 0, 0}};

// An exact type takes the nearest non-zero candidate, whatever its magnitude.
TEST(PivotRules, AnExactTypeTakesTheNearestUsableCandidate) {
  EXPECT_TRUE((inverseOf<F>(nearestIsSmaller) == matrixOf<F, 3, 3>({{0, 1, 0}, {1, 0, 0}, {0, -5, 1}})));
}

// A type that rounds takes the largest candidate, the first of equal ones: the built-in ones
// and a user's type that states the rule alike.
template <class T>
void expectTheLargestPivot() {
  expectInverse<T>(nearestIsSmaller, {{0, 0, 0.2}, {0, 1, -0.2}, {1, 0, 0}});
  expectInverse<T>(allEqual, {{1, 0, 0}, {1, 1, 0}, {-1, 0, 1}});
}

TEST(PivotRules, ATypeThatRoundsTakesTheLargestCandidate) {
  expectTheLargestPivot<double>();
  expectTheLargestPivot<Measured>();
  expectTheLargestPivot<complex>();
  // By the modulus, not the real part: 2i is the largest.
  Matrix<complex, 2, 2> a;
  a[0][0] = 1;
  a[1][0] = complex(0, 2);
  const auto x = identity<complex, 2>() / a;
  EXPECT_TRUE((x == matrixOf<complex, 2, 2>({{0, complex(0, -0.5)}, {1, complex(0, 0.5)}})));
}

// A pivot that is tiny beside the candidate below it: taking it first, the rounding of
// 1 - 1e20 loses the solution, about (1, 1).
TEST(PivotRules, ATinyPivotGivesWayToALargerOne) {
  const Ket<double, 2> x = vectorOf<Ket<double, 2>>({1, 2}) / matrixOf<double, 2, 2>({{1e-20, 1}, {1, 1}});
  EXPECT_NEAR(x.read()[0], 1, 1e-15);
  EXPECT_NEAR(x.read()[1], 1, 1e-15);

  const complex e(1e-20, 1e-20);
  const complex i(0, 1);
  const Ket<complex, 2> z = vectorOf<Ket<complex, 2>>({i, 2}) / matrixOf<complex, 2, 2>({{e, i}, {1, 1}});
  EXPECT_LT(std::abs(z.read()[0] - 1.0), 1e-15);
  EXPECT_LT(std::abs(z.read()[1] - 1.0), 1e-15);
}
}  // namespace
