/*
 * Tests the determinant, transpose and trace of small matrices, with compile-time checks of which
 * element types have a determinant at all. The determinant is compared with an independent formula
 * on seeded random fractions, then with fixed results that cover row order, equal rows and integer
 * elements. Transpose and trace are also run on matrices of matrices, where each inner matrix has
 * to be handled as one element.
 */
#include <ordavine/scalar/bcd.h>
#include <ordavine/scalar/complex.h>
#include <ordavine/scalar/random.h>
#include <ordavine/vector/matrix_functions.h>
#include <ordavine/vector/random_fill.h>

#include "support/values.h"

#include <gtest/gtest.h>

#include <cstdint>

using namespace ordavine;

namespace {
using F = Fraction<Long>;
using M = Matrix<F, 2, 2>;

static_assert(Commutative<int> && Commutative<double> && Commutative<F> && Commutative<complex> &&
              Commutative<bcd> && Commutative<Fraction<long long>>);
static_assert(!Commutative<M> && !Commutative<Bra<F, 2>>);
// Satisfied when the call compiles for A, so a rejected element type shows as false here instead
// of stopping the build.
template <class A>
concept HasDeterminant = requires(const A& a) { ordavine::determinant(a); };
static_assert(HasDeterminant<Matrix<F, 3, 3>> && HasDeterminant<Matrix<int, 2, 2>>);
static_assert(!HasDeterminant<Matrix<M, 2, 2>>, "elements that do not commute have no determinant");

// Against the expansion written out by hand for 2 x 2 and 3 x 3 (the tests' own determinant).
TEST(Determinant, AgreesWithTheWrittenOutFormulas) {
  for (std::uint32_t seed = 1; seed <= 200; ++seed) {
    // Reseeding on each pass lets the seed in a failure message reproduce both matrices, provided
    // a is still filled before b.
    seedRandom(seed);
    Matrix<F, 2, 2> a;
    Matrix<F, 3, 3> b;
    randomize(a);
    randomize(b);
    // The leading :: picks the tests' own function: a name declared in the global namespace itself
    // hides the one the using directive brings in.
    EXPECT_TRUE(ordavine::determinant(a) == ::determinant(a)) << "seed " << seed;
    EXPECT_TRUE(ordavine::determinant(b) == ::determinant(b)) << "seed " << seed;
  }
}

TEST(Determinant, KnownValues) {
  EXPECT_TRUE(ordavine::determinant(Matrix<F, 1, 1>(F(-2, 3))) == F(-2, 3));
  EXPECT_TRUE(ordavine::determinant(Matrix<F, 5, 5>(F(1))) == F(1));
  // Triangular: the product of the diagonal.
  EXPECT_TRUE(ordavine::determinant(matrixOf<F, 4, 4>(
                  {{2, 7, -1, 3}, {0, F(1, 2), 5, 8}, {0, 0, -3, 4}, {0, 0, 0, F(5, 7)}})) == F(-15, 7));
  // The same rows in another order: each exchange changes the sign.
  EXPECT_TRUE(ordavine::determinant(matrixOf<F, 4, 4>(
                  {{0, F(1, 2), 5, 8}, {2, 7, -1, 3}, {0, 0, -3, 4}, {0, 0, 0, F(5, 7)}})) == F(15, 7));
  // Reversing four rows takes two exchanges, so the sign is that of the triangular matrix again.
  EXPECT_TRUE(ordavine::determinant(matrixOf<F, 4, 4>(
                  {{0, 0, 0, F(5, 7)}, {0, 0, -3, 4}, {0, F(1, 2), 5, 8}, {2, 7, -1, 3}})) == F(-15, 7));
  // Two equal rows, and integers, which an elimination could not divide.
  EXPECT_TRUE(ordavine::determinant(matrixOf<F, 3, 3>({{1, 2, 3}, {4, 5, 6}, {1, 2, 3}})) == F(0));
  // Along the first row: 2 * (3 * 2 - 2 * 1) + 1 * (1 * 1 - 3 * 1) = 8 - 2 = 6.
  EXPECT_EQ(ordavine::determinant(matrixOf<int, 3, 3>({{2, 0, 1}, {1, 3, 2}, {1, 1, 2}})), 6);
  const auto five = matrixOf<int, 5, 5>(
      {{0, 3, -1, 4, 2}, {5, -2, 7, 1, -3}, {2, 6, -4, -5, 1}, {-3, 1, 2, 6, 4}, {4, -5, 3, 2, -6}});
  EXPECT_EQ(ordavine::determinant(five), 480);
}

TEST(Transpose, ExchangesRowsAndColumns) {
  const auto a = matrixOf<F, 2, 3>({{1, 2, 3}, {4, 5, F(1, 6)}});
  const Matrix<F, 3, 2> t = transpose(a);
  EXPECT_TRUE((t == matrixOf<F, 3, 2>({{1, 4}, {2, 5}, {3, F(1, 6)}})));
  EXPECT_TRUE((transpose(t) == a));
  EXPECT_EQ(a.shareCount(), 1u);

  // The elements of a matrix of matrices move; they are not transposed themselves.
  Matrix<M, 2, 2> b;
  b[0][1] = fractionMatrix(1, 2, 3, 4);
  const Matrix<M, 2, 2> u = transpose(b);
  EXPECT_TRUE((u.read()[1].read()[0] == fractionMatrix(1, 2, 3, 4)));
  // This is b[1][0], which was never assigned and so must still be zero.
  EXPECT_TRUE((u.read()[0].read()[1] == M(F(0))));
}

TEST(Trace, SumsTheDiagonal) {
  EXPECT_TRUE(trace(matrixOf<F, 3, 3>({{F(1, 2), 9, 9}, {9, F(1, 3), 9}, {9, 9, -1}})) == F(-1, 6));
  Matrix<M, 2, 2> b;
  b[0][0] = fractionMatrix(1, 2, 3, 4);
  b[1][1] = fractionMatrix(0, 1, 1, 0);
  // An off-diagonal block, which would show in the sum if trace picked it up.
  b[0][1] = fractionMatrix(7, 7, 7, 7);
  EXPECT_TRUE((trace(b) == fractionMatrix(1, 3, 4, 4)));
}
}  // namespace
