#include <ordavine/scalar/complex.h>
#include <ordavine/scalar/fraction.h>
#include <ordavine/vector/arithmetic.h>

#include "support/allocation_counter.h"
#include "support/values.h"

#include <gtest/gtest.h>

#include <cmath>
#include <type_traits>

using namespace ordavine;

// A type with every operation but the product. Only concepts look at it, so its operators are
// declared and never defined, which is why it stands outside the anonymous namespace.
struct NoProduct {
  friend NoProduct operator+(NoProduct, NoProduct);
  friend NoProduct operator-(NoProduct, NoProduct);
  friend NoProduct operator-(NoProduct);
  friend bool operator==(NoProduct, NoProduct);
};

// A user's element whose default value is not its zero: a sum of products must start from
// Tally(0), the zero, and not from a default-constructed Tally. Outside the anonymous namespace
// for the operators that are only required, as NoProduct.
struct Tally {
  int count = 99;
  Tally() = default;
  Tally(int c) : count(c) {}
  friend Tally operator+(Tally a, Tally b) { return a.count + b.count; }
  friend Tally operator-(Tally a, Tally b) { return a.count - b.count; }
  friend Tally operator-(Tally a) { return -a.count; }
  friend Tally operator*(Tally a, Tally b) { return a.count * b.count; }
  friend bool operator==(Tally a, Tally b) { return a.count == b.count; }
};

namespace {
using F = Fraction<Long>;
using M = Matrix<F, 2, 2>;

static_assert(Element<F> && Element<double> && Element<complex> && Element<M> && Element<Bra<F, 3>>);
static_assert(!Element<NoProduct>);
template <class V>
concept Addable = requires(const V& v) { v + v; };
static_assert(Addable<Bra<F, 2>> && !Addable<Bra<NoProduct, 2>>, "a type without * is rejected at the call");

// The result types the product rules give.
static_assert(std::is_same_v<decltype(Bra<F, 5>() * Ket<F, 5>()), F>);
static_assert(std::is_same_v<decltype(Bra<F, 3>() * Matrix<F, 3, 5>()), Bra<F, 5>>);
static_assert(std::is_same_v<decltype(Matrix<F, 3, 5>() * Ket<F, 5>()), Ket<F, 3>>);
static_assert(std::is_same_v<decltype(Matrix<F, 3, 5>() * Ket<Bra<F, 3>, 5>()), Ket<Bra<F, 3>, 3>>);
static_assert(std::is_same_v<decltype(M() * M()), Ket<Bra<F, 2>, 2>>);
static_assert(std::is_same_v<decltype(M() + M()), Ket<Bra<F, 2>, 2>>);
static_assert(std::is_same_v<decltype(M() * Bra<M, 3>()), Bra<M, 3>>);
static_assert(std::is_same_v<decltype(Bra<M, 3>() * M()), Bra<M, 3>>);
static_assert(std::is_same_v<decltype(Matrix<M, 3, 3>() * Matrix<M, 3, 3>()), Ket<Bra<M, 3>, 3>>);
static_assert(std::is_same_v<decltype(2.0 * Bra<double, 7>()), Bra<double, 7>>);
static_assert(std::is_same_v<decltype(Ket<complex, 6>() * complex()), Ket<complex, 6>>);
// A computed matrix, a Ket<Bra<F,2>,2>, takes part as the Matrix it stands for.
using Computed = Ket<Bra<F, 2>, 2>;
static_assert(std::is_same_v<decltype(Computed() * Bra<M, 3>()), Bra<M, 3>>);
static_assert(std::is_same_v<decltype(Bra<M, 3>() * Computed()), Bra<M, 3>>);
static_assert(std::is_same_v<decltype(Bra<Computed, 2>() * Ket<M, 2>()), M>);

TEST(VectorArithmetic, ElementWiseOperations) {
  const Bra<double, 3> a = vectorOf<Bra<double, 3>>({1, -2, 0.5});
  const Bra<double, 3> b = vectorOf<Bra<double, 3>>({4, 0, -1});
  EXPECT_TRUE((a + b == vectorOf<Bra<double, 3>>({5, -2, -0.5})));
  EXPECT_TRUE((a - b == vectorOf<Bra<double, 3>>({-3, -2, 1.5})));
  EXPECT_TRUE((-a == vectorOf<Bra<double, 3>>({-1, 2, -0.5})));
  EXPECT_TRUE((a * 2.0 == vectorOf<Bra<double, 3>>({2, -4, 1})));
  EXPECT_TRUE((2.0 * b == vectorOf<Bra<double, 3>>({8, 0, -2})));
  EXPECT_TRUE(std::signbit((-b).read()[1]));  // negating zero gives negative zero

  const Ket<complex, 2> k = vectorOf<Ket<complex, 2>>({complex(1, 2), complex(0, -1)});
  EXPECT_TRUE((k * complex(3, 4) == vectorOf<Ket<complex, 2>>({complex(-5, 10), complex(4, -3)})));
}

// Operands keep their values and counts; the result is fresh and unshared.
TEST(VectorArithmetic, OperandsAreOnlyRead) {
  const Bra<F, 3> a(F(1, 2));
  AllocationScope scope;
  const Bra<F, 3> sum = a + a;
  EXPECT_EQ(scope.allocations(), 1u);
  EXPECT_EQ(a.shareCount(), 1u);
  EXPECT_EQ(sum.shareCount(), 1u);
  EXPECT_EQ(a.read()[2], F(1, 2));
  EXPECT_EQ(sum.read()[2], F(1));

  const Matrix<F, 2, 2> m(F(2));
  const Ket<F, 2> w(F(3));
  const Ket<F, 2> product = m * w;
  EXPECT_EQ(m.shareCount(), 1u);
  EXPECT_EQ(m.read()[0].shareCount(), 1u);
  EXPECT_EQ(product.shareCount(), 1u);
}

TEST(VectorArithmetic, MatrixProductsTakeTheirFactorsInOrder) {
  const M upper = fractionMatrix(1, 1, 0, 1);
  const M lower = fractionMatrix(1, 0, 1, 1);
  EXPECT_TRUE(M(upper * lower) == fractionMatrix(2, 1, 1, 1));
  EXPECT_TRUE(M(lower * upper) == fractionMatrix(1, 1, 1, 2));

  // With matrix elements, s * b and b * s differ.
  Bra<M, 2> b;
  b[0] = lower;
  b[1] = fractionMatrix(0, 1, 1, 0);
  const Bra<M, 2> left = upper * b;
  const Bra<M, 2> right = b * upper;
  EXPECT_TRUE(left.read()[0] == fractionMatrix(2, 1, 1, 1));
  EXPECT_TRUE(right.read()[0] == fractionMatrix(1, 1, 1, 2));
  EXPECT_TRUE(left.read()[1] == fractionMatrix(1, 1, 1, 0));
  EXPECT_TRUE(right.read()[1] == fractionMatrix(0, 1, 1, 1));
  // With scalars they agree.
  EXPECT_TRUE((F(2, 3) * Bra<F, 2>(F(3))) == (Bra<F, 2>(F(3)) * F(2, 3)));
}

// Scaling a row of matrices by a computed matrix works from the left, as with a Matrix.
TEST(VectorArithmetic, AComputedMatrixMultipliesAsTheMatrixItStandsFor) {
  const M upper = fractionMatrix(1, 1, 0, 1);
  const M lower = fractionMatrix(1, 0, 1, 1);
  const Computed computed = upper * lower;  // [[2, 1], [1, 1]]
  Bra<M, 2> row;
  row[0] = lower;
  row[1] = fractionMatrix(0, 1, 1, 0);

  const Bra<M, 2> left = computed * row;
  EXPECT_TRUE(left == M(computed) * row);
  EXPECT_TRUE(left.read()[0] == fractionMatrix(3, 1, 2, 1));
  EXPECT_TRUE(left.read()[1] == fractionMatrix(1, 2, 1, 1));
  const Bra<M, 2> right = row * computed;
  EXPECT_TRUE(right == row * M(computed));
  EXPECT_TRUE(right.read()[0] == fractionMatrix(2, 1, 3, 2));

  // Computed matrices as a row's elements meet a column of matrices in an inner product.
  Bra<Computed, 2> computedRow;
  computedRow[0] = upper * lower;
  computedRow[1] = lower * upper;
  EXPECT_TRUE((computedRow * Ket<M, 2>(upper) == M(computed * upper + (lower * upper) * upper)));
}

TEST(VectorArithmetic, ProductsOfRowsColumnsAndMatrices) {
  Matrix<F, 2, 3> m;  // [[1, 1/2, 0], [-1, 2, 1/3]]
  m[0] = vectorOf<Bra<F, 3>>({1, F(1, 2), 0});
  m[1] = vectorOf<Bra<F, 3>>({-1, 2, F(1, 3)});

  EXPECT_EQ((vectorOf<Bra<F, 3>>({1, 2, 3}) * vectorOf<Ket<F, 3>>({F(1, 2), F(-1, 3), 1})), F(17, 6));
  EXPECT_TRUE((vectorOf<Bra<F, 2>>({2, F(3)}) * m == vectorOf<Bra<F, 3>>({-1, 7, 1})));
  EXPECT_TRUE((m * vectorOf<Ket<F, 3>>({2, 4, 3}) == vectorOf<Ket<F, 2>>({4, 7})));

  Ket<Bra<F, 2>, 3> n;  // [[1, 0], [2, -1], [0, 3]]
  n[0] = vectorOf<Bra<F, 2>>({1, 0});
  n[1] = vectorOf<Bra<F, 2>>({2, -1});
  n[2] = vectorOf<Bra<F, 2>>({0, 3});
  const Ket<Bra<F, 2>, 2> mn = m * n;
  EXPECT_TRUE((mn.read()[0] == vectorOf<Bra<F, 2>>({2, F(-1, 2)})));
  EXPECT_TRUE((mn.read()[1] == vectorOf<Bra<F, 2>>({3, -1})));
}

TEST(VectorArithmetic, ProductsOfZerosAreZero) {
  const F zero = Bra<F, 5>() * Ket<F, 5>();
  EXPECT_EQ(zero.numerator, 0);
  EXPECT_EQ(zero.denominator, 1);
  const Bra<F, 2> row = Bra<F, 3>() * Matrix<F, 3, 2>(F(5));
  EXPECT_TRUE((row == Bra<F, 2>(F(0))));

  // The identity of 2 x 2 matrices is neutral on either side of a matrix of matrices.
  Matrix<M, 2, 2> a;
  a[0][0] = fractionMatrix(1, 2, 3, 4);
  a[0][1] = fractionMatrix(0, -1, F(1, 2), 0);
  a[1][0] = fractionMatrix(2, 0, 0, 2);
  a[1][1] = fractionMatrix(F(-1, 3), 1, 1, 1);
  const Matrix<M, 2, 2> identity{M(F(1))};
  EXPECT_TRUE((Matrix<M, 2, 2>(a * identity) == a));
  EXPECT_TRUE((Matrix<M, 2, 2>(identity * a) == a));
}

// Sums of products start from the zero: -1 * 0 is -0, and 0 + -0 is +0, where a sum started
// from its first term would keep -0.
TEST(VectorArithmetic, SumsOfProductsStartFromTheZero) {
  const Bra<double, 2> minusOnes(-1.0);
  EXPECT_FALSE(std::signbit(Bra<double, 1>(-1.0) * Ket<double, 1>(0.0)));
  EXPECT_FALSE(std::signbit(minusOnes * Ket<double, 2>(0.0)));
  const Bra<double, 3> row = minusOnes * Matrix<double, 2, 3>(0.0);
  for (int j = 0; j < 3; ++j) EXPECT_FALSE(std::signbit(row.read()[j])) << j;
  const Ket<double, 3> column = Matrix<double, 3, 2>(0.0) * Ket<double, 2>(-1.0);
  for (int i = 0; i < 3; ++i) EXPECT_FALSE(std::signbit(column.read()[i])) << i;
}

TEST(VectorArithmetic, SumsOfProductsStartFromTheZeroNotTheDefault) {
  const auto m = matrixOf<Tally, 2, 2>({{1, 2}, {3, 4}});
  const Bra<Tally, 2> row = m.read()[0];
  Ket<Tally, 2> column;
  column[0] = 3;
  column[1] = 4;
  EXPECT_EQ((row * column).count, 11);
  EXPECT_TRUE((row * m == matrixOf<Tally, 1, 2>({{7, 10}}).read()[0]));
  const Ket<Tally, 2> product = m * column;
  EXPECT_EQ(product.read()[0].count, 11);
  EXPECT_EQ(product.read()[1].count, 25);
  EXPECT_TRUE((Matrix<Tally, 2, 2>(m * m) == matrixOf<Tally, 2, 2>({{7, 10}, {15, 22}})));
}

TEST(VectorArithmetic, EqualityComparesValuesNotBlocks) {
  EXPECT_TRUE(M(F(0)) == M(F(0)));
  M almost(F(0));
  almost[1][1] = F(1, 7);
  EXPECT_FALSE(almost == M(F(0)));
  EXPECT_TRUE(almost != M(F(0)));
}
}  // namespace
