// solve and inverse: the values b / a gives when every column finds a usable pivot, and no
// value when one does not.

#include <ordavine/scalar/fraction.h>
#include <ordavine/vector/solve.h>

#include "support/values.h"

#include <gtest/gtest.h>

#include <optional>

using namespace ordavine;

namespace {
using F = Fraction<Long>;
using M = Matrix<F, 2, 2>;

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
    EXPECT_FALSE(solve(a, b).has_value()) << "det " << determinant(a).numerator;
    EXPECT_FALSE(ordavine::inverse(a).has_value());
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
}
}  // namespace
