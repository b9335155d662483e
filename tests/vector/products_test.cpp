// What each product of two Vector kinds gives, sizes that match and sizes that do not: the
// result types of the table in docs/library.md (Products), and the values of the products whose shape
// surprises (the outer products of the scaling rule).

#include <ordavine/scalar/fraction.h>
#include <ordavine/vector/arithmetic.h>

#include "support/values.h"

#include <gtest/gtest.h>

#include <concepts>
#include <utility>

using namespace ordavine;

namespace {
using Q = Fraction<Long>;
using M = Matrix<Q, 2, 2>;

// A number scales every element, from either side.
static_assert(std::same_as<Product<Q, Bra<Q, 3>>, Bra<Q, 3>>);
static_assert(std::same_as<Product<Ket<Q, 3>, Q>, Ket<Q, 3>>);
static_assert(std::same_as<Product<Q, Matrix<Q, 2, 3>>, Ket<Bra<Q, 3>, 2>>);
static_assert(std::same_as<Product<Matrix<Q, 2, 3>, Q>, Ket<Bra<Q, 3>, 2>>);

// A Bra times a Ket of its length is their inner product; of another length, the Bra's
// elements each scale the Ket.
static_assert(std::same_as<Product<Bra<Q, 3>, Ket<Q, 3>>, Q>);
static_assert(std::same_as<Product<Bra<Q, 2>, Ket<Q, 3>>, Bra<Ket<Q, 3>, 2>>);

// Every other pair of vectors is an outer product: a Ket times a Bra is a matrix.
static_assert(std::same_as<Product<Ket<Q, 3>, Bra<Q, 2>>, Ket<Bra<Q, 2>, 3>>);
static_assert(std::same_as<Product<Ket<Q, 2>, Ket<Q, 3>>, Ket<Ket<Q, 3>, 2>>);
static_assert(std::same_as<Product<Bra<Q, 2>, Bra<Q, 3>>, Bra<Bra<Q, 3>, 2>>);

// Matrices of matching sizes multiply as matrices.
static_assert(std::same_as<Product<Bra<Q, 3>, Matrix<Q, 3, 2>>, Bra<Q, 2>>);
static_assert(std::same_as<Product<Matrix<Q, 2, 3>, Ket<Q, 3>>, Ket<Q, 2>>);
static_assert(std::same_as<Product<Matrix<Q, 2, 3>, Matrix<Q, 3, 4>>, Ket<Bra<Q, 4>, 2>>);
static_assert(std::same_as<Product<Matrix<Q, 3, 2>, Matrix<Q, 2, 3>>, Ket<Bra<Q, 3>, 3>>);

// Sizes that do not match give outer products, by the scaling rule.
static_assert(std::same_as<Product<Matrix<Q, 2, 3>, Matrix<Q, 2, 3>>, Ket<Ket<Bra<Bra<Q, 3>, 3>, 2>, 2>>);
static_assert(std::same_as<Product<Matrix<Q, 2, 3>, Matrix<Q, 2, 2>>, Ket<Bra<Ket<Bra<Q, 2>, 2>, 3>, 2>>);
static_assert(std::same_as<Product<Bra<Q, 3>, Matrix<Q, 2, 3>>, Ket<Bra<Bra<Q, 3>, 3>, 2>>);
static_assert(std::same_as<Product<Matrix<Q, 2, 3>, Ket<Q, 2>>, Ket<Bra<Ket<Q, 2>, 3>, 2>>);
static_assert(std::same_as<Product<Matrix<Q, 2, 3>, Bra<Q, 3>>, Ket<Bra<Bra<Q, 3>, 3>, 2>>);
static_assert(std::same_as<Product<Ket<Q, 3>, Matrix<Q, 2, 3>>, Ket<Ket<Bra<Q, 3>, 2>, 3>>);

// Matrices of matrices: an element matrix scales rows and matrices of its own kind from either
// side; a matrix of matrices is a matrix like any other.
static_assert(std::same_as<Product<M, Bra<M, 3>>, Bra<M, 3>>);
static_assert(std::same_as<Product<Bra<M, 3>, M>, Bra<M, 3>>);
static_assert(std::same_as<Product<Matrix<M, 3, 3>, M>, Ket<Bra<M, 3>, 3>>);
static_assert(std::same_as<Product<Bra<M, 3>, Ket<M, 3>>, M>);
static_assert(std::same_as<Product<Matrix<M, 3, 3>, Ket<M, 3>>, Ket<M, 3>>);
static_assert(std::same_as<Product<Matrix<M, 3, 3>, Matrix<M, 3, 3>>, Ket<Bra<M, 3>, 3>>);
// On the left of a matrix of matrices, a 2 x 2 matrix is a matrix of numbers, each of which
// scales the whole right operand: the 2 x 2 matrix of its elements times the 3 x 3 one.
static_assert(std::same_as<Product<M, Matrix<M, 3, 3>>, Ket<Bra<Ket<Bra<M, 3>, 3>, 2>, 2>>);

// The outer products hold every product of an element of the left operand with one of the
// right, the left one as the left factor.
TEST(Products, OuterProductsPairEveryElementWithEvery) {
  const auto a = matrixOf<Q, 2, 3>({{1, 2, 3}, {4, 5, 6}});
  const auto b = matrixOf<Q, 2, 3>({{Q(1, 2), 7, -1}, {0, 3, Q(2, 3)}});
  // (a * b)[i][k][j][l] is a(i, j) * b(k, l): row i of a scales, element by element, each row
  // k of b.
  const auto p = a * b;
  for (int i = 0; i < 2; ++i)
    for (int k = 0; k < 2; ++k)
      for (int j = 0; j < 3; ++j)
        for (int l = 0; l < 3; ++l)
          EXPECT_EQ(p.read()[i].read()[k].read()[j].read()[l], a.read()[i].read()[j] * b.read()[k].read()[l])
              << i << k << j << l;

  // A Ket of 3 times a Bra of 2: element (i, j) is k[i] * r[j].
  const auto k = vectorOf<Ket<Q, 3>>({1, 2, 3});
  const auto r = vectorOf<Bra<Q, 2>>({Q(1, 2), -4});
  EXPECT_TRUE((k * r == matrixOf<Q, 3, 2>({{Q(1, 2), -4}, {1, -8}, {Q(3, 2), -12}})));
}
}  // namespace
