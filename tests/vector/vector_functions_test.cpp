#include <ordavine/scalar/bcd.h>
#include <ordavine/scalar/complex.h>
#include <ordavine/vector/arithmetic.h>
#include <ordavine/vector/to_text.h>
#include <ordavine/vector/vector_functions.h>

#include "support/measured.h"
#include "support/values.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <concepts>
#include <utility>
#include <vector>

using namespace ordavine;

// Number types of a user's own. Some of their operators are only required, never called, so they
// stand outside the anonymous namespace.

// Upper triangular 2 x 2 integer matrices as a number type: (a b; 0 c). Its products depend on
// the order of their factors, which shows which operand's element is the left one.
struct Triangle {
  int a = 0, b = 0, c = 0;
  Triangle(int x = 0) : a(x), c(x) {}
  Triangle(int x, int y, int z) : a(x), b(y), c(z) {}
  friend Triangle operator+(Triangle x, Triangle y) { return {x.a + y.a, x.b + y.b, x.c + y.c}; }
  friend Triangle operator-(Triangle x, Triangle y) { return {x.a - y.a, x.b - y.b, x.c - y.c}; }
  friend Triangle operator-(Triangle x) { return {-x.a, -x.b, -x.c}; }
  friend Triangle operator*(Triangle x, Triangle y) { return {x.a * y.a, x.a * y.b + x.b * y.c, x.c * y.c}; }
  friend bool operator==(Triangle, Triangle) = default;
};

namespace {
using F = Fraction<Long>;
using M = Matrix<F, 2, 2>;
const Triangle shear(1, 1, 1), stretch(2, 0, 1);  // shear * stretch != stretch * shear

template <class U, class V>
concept HasDot = requires(const U& u, const V& v) { dot(u, v); };
template <class V>
concept HasCross = requires(const V& v) { cross(v, v); };
template <class V>
concept HasSquaredNorm = requires(const V& v) { squaredNorm(v); };
template <class V>
concept HasNorm = requires(const V& v) { norm(v); };

template <class V>
const V& value();  // for decltype only

// The result types.
static_assert(std::same_as<decltype(column(value<Matrix<F, 2, 3>>(), 0)), Ket<F, 2>>);
static_assert(std::same_as<decltype(column(value<Matrix<M, 3, 2>>(), 0)), Ket<M, 3>>);
static_assert(std::same_as<decltype(dot(value<Bra<F, 3>>(), value<Bra<F, 3>>())), F>);
static_assert(std::same_as<decltype(dot(value<Ket<complex, 3>>(), value<Ket<complex, 3>>())), complex>);
static_assert(std::same_as<decltype(cross(value<Bra<F, 3>>(), value<Bra<F, 3>>())), Bra<F, 3>>);
static_assert(
    std::same_as<decltype(cross(value<Ket<double, 3>>(), value<Ket<double, 3>>())), Ket<double, 3>>);
static_assert(std::same_as<decltype(squaredNorm(value<Bra<F, 3>>())), F>);
static_assert(std::same_as<decltype(squaredNorm(value<Ket<complex, 2>>())), double>);
static_assert(std::same_as<decltype(norm(value<Ket<complex, 2>>())), double>);
static_assert(std::same_as<decltype(norm(value<Bra<float, 2>>())), float>);
static_assert(std::same_as<decltype(norm(value<Ket<Measured, 2>>())), Measured>);

// What is not offered: a norm where the elements have no square root, the functions of vectors
// of numbers for elements that are matrices, dot of a row with a column (that is bra * ket),
// cross of anything but three elements.
static_assert(HasSquaredNorm<Ket<F, 3>> && HasSquaredNorm<Ket<bcd, 3>> && HasSquaredNorm<Ket<int, 3>>);
static_assert(!HasNorm<Ket<F, 3>> && !HasNorm<Ket<bcd, 3>> && !HasNorm<Ket<int, 3>>);
static_assert(!HasDot<Ket<M, 2>, Ket<M, 2>> && !HasSquaredNorm<Matrix<F, 2, 2>> && !HasCross<Ket<M, 3>>);
static_assert(!HasDot<Bra<F, 3>, Ket<F, 3>> && HasDot<Ket<F, 3>, Ket<F, 3>>);
static_assert(!HasCross<Ket<F, 2>> && !HasCross<Bra<F, 4>>);

TEST(Column, TakesColumnJInRowOrder) {
  const auto a = matrixOf<F, 2, 3>({{1, 2, 3}, {4, 5, F(1, 6)}});
  EXPECT_TRUE((column(a, 0) == Ket<F, 2>{1, 4}));
  EXPECT_TRUE((column(a, 1) == Ket<F, 2>{2, 5}));
  EXPECT_TRUE((column(a, 2) == Ket<F, 2>{3, F(1, 6)}));
  EXPECT_EQ(a.shareCount(), 1u);
  EXPECT_EQ(a[0].shareCount(), 1u);

  // The elements of a matrix of matrices come as they are.
  Matrix<M, 2, 2> b;
  b[0][1] = fractionMatrix(1, 2, 3, 4);
  b[1][1] = fractionMatrix(5, 6, 7, 8);
  EXPECT_TRUE((column(b, 1) == Ket<M, 2>{fractionMatrix(1, 2, 3, 4), fractionMatrix(5, 6, 7, 8)}));
}

TEST(Dot, SumsTheProductsOfFractions) {
  struct Case {
    Bra<F, 3> u, v;
    F expected;
  };
  const std::vector<Case> cases = {
      {{F(1, 2), F(-1, 3), 2}, {4, 3, F(1, 2)}, 2},
      {{1, 2, 3}, {3, 0, -1}, 0},
      {{F(1, 2), F(1, 3), F(1, 6)}, {F(1, 2), F(1, 3), F(1, 6)}, F(7, 18)},
      {{0, 0, 0}, {5, 6, 7}, 0},
  };
  for (const Case& c : cases) {
    EXPECT_TRUE(dot(c.u, c.v) == c.expected) << toText(c.u);
    EXPECT_TRUE(dot(c.v, c.u) == c.expected) << toText(c.u);
    EXPECT_TRUE(dot(Ket<F, 3>{c.u[0], c.u[1], c.u[2]}, Ket<F, 3>{c.v[0], c.v[1], c.v[2]}) == c.expected);
  }
}

TEST(Dot, AddsFromTheLeftAndTakesTheLeftFactorFirst) {
  // (0 + 1) + 1e16 rounds to 1e16, and - 1e16 leaves 0; from the right the 1 would survive.
  EXPECT_EQ(dot(Bra<double, 3>{1, 1e16, -1e16}, Bra<double, 3>{1, 1, 1}), 0.0);
  EXPECT_EQ(dot(Ket<double, 3>{1, 1, 1}, Ket<double, 3>{1, 1e16, -1e16}), 0.0);
  EXPECT_TRUE(dot(Ket<Triangle, 2>{shear, stretch}, Ket<Triangle, 2>{stretch, stretch}) ==
              shear * stretch + stretch * stretch);
}

TEST(Dot, ConjugatesTheFirstOperandOnly) {
  const complex i(0, 1);
  // conj(i) * 1 + 2 * i = i; conjugating the second gives -i, conjugating nothing 3i.
  EXPECT_EQ(dot(Ket<complex, 2>{i, 2}, Ket<complex, 2>{1, i}), i);
  EXPECT_EQ(dot(Bra<complex, 2>{i, 2}, Bra<complex, 2>{1, i}), i);
  // dot(v, v) is the squared norm, with no imaginary part.
  const Ket<complex, 2> v{complex(3, 4), complex(1, -2)};
  EXPECT_EQ(dot(v, v), complex(30, 0));
  EXPECT_EQ(squaredNorm(v), 30.0);
}

TEST(Cross, FollowsTheRightHandRule) {
  struct Case {
    Ket<F, 3> u, v, expected;
  };
  const std::vector<Case> cases = {
      {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}},
      {{0, 1, 0}, {0, 0, 1}, {1, 0, 0}},
      {{0, 0, 1}, {1, 0, 0}, {0, 1, 0}},
      {{1, 2, 3}, {4, 5, 6}, {-3, 6, -3}},
      {{F(1, 2), 0, 1}, {0, F(1, 3), 2}, {F(-1, 3), -1, F(1, 6)}},
      {{1, 2, 3}, {2, 4, 6}, {0, 0, 0}},
  };
  for (const Case& c : cases) {
    EXPECT_TRUE(cross(c.u, c.v) == c.expected) << toText(c.u) << toText(c.v);
    EXPECT_TRUE(cross(c.v, c.u) == -c.expected) << toText(c.u) << toText(c.v);
    EXPECT_TRUE(dot(c.u, c.expected) == F(0) && dot(c.v, c.expected) == F(0));
  }
  EXPECT_TRUE((cross(Bra<double, 3>{1, 2, 3}, Bra<double, 3>{4, 5, 6}) == Bra<double, 3>{-3, 6, -3}));
  // u's element is the left factor of every product.
  EXPECT_TRUE((cross(Ket<Triangle, 3>{shear, 0, 0}, Ket<Triangle, 3>{0, stretch, 0}) ==
               Ket<Triangle, 3>{0, 0, shear * stretch}));
}

TEST(SquaredNorm, SumsTheSquaredMagnitudes) {
  EXPECT_TRUE(squaredNorm(Bra<F, 3>{F(1, 2), F(-1, 3), 1}) == F(49, 36));
  EXPECT_TRUE(squaredNorm(Ket<bcd, 2>{3, -4}) == bcd(25));
  EXPECT_EQ(squaredNorm(Ket<int, 3>{1, -2, 3}), 14);
  // From the left: three squares of 2^-54 make 1.5 * 2^-53 before the 1 comes, and round up with
  // it; added after the 1, each would be lost.
  const double small = std::ldexp(1.0, -27);
  EXPECT_EQ(squaredNorm(Bra<double, 4>{small, small, small, 1}), 1 + DBL_EPSILON);
  EXPECT_EQ(squaredNorm(Ket<complex, 2>{complex(0, 3), complex(-4, 0)}), 25.0);
}

TEST(Norm, IsTheSquareRootOfTheSquaredNorm) {
  EXPECT_EQ(norm(Bra<double, 2>{3, -4}), 5.0);
  EXPECT_EQ(norm(Ket<float, 3>{2, -3, 6}), 7.0F);
  EXPECT_EQ(norm(Ket<complex, 2>{complex(3, 4), complex(1, -2)}), std::sqrt(30.0));
  EXPECT_EQ(norm(Bra<double, 3>{1, 1, 1}), std::sqrt(3.0));
  // A number type's own sqrt, found beside it.
  EXPECT_TRUE(norm(Ket<Measured, 2>{3, -4}) == Measured(5));
}
}  // namespace
