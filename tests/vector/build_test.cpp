#include <ordavine/scalar/fraction.h>
#include <ordavine/vector/arithmetic.h>
#include <ordavine/vector/convert.h>
#include <ordavine/vector/tensor.h>

#include "support/allocation_counter.h"

#include <gtest/gtest.h>

#include <climits>
#include <concepts>
#include <utility>

using namespace ordavine;

namespace {
using F = Fraction<Long>;
using M = Matrix<F, 2, 2>;

// A brace list gives exactly N elements; a single value is construction from a value.
static_assert(std::constructible_from<Bra<F, 3>, int, int, int> && std::constructible_from<Bra<F, 3>, int>);
static_assert(!std::constructible_from<Bra<F, 3>, int, int> &&
              !std::constructible_from<Bra<F, 3>, int, int, int, int>);
static_assert(!std::constructible_from<Bra<F, 1>, int, int>);

F sumOf(const Ket<F, 3>& k) { return k[0] + k[1] + k[2]; }

// Each element is copied into place in index order: one block per level, nothing built first
// and replaced.
TEST(VectorBuilding, BraceListsPlaceEachElementOnce) {
  AllocationScope scope;
  const Matrix<F, 2, 3> m{{1, 2, 3}, {4, 5, 6}};
  EXPECT_EQ(scope.allocations(), 3u);
  for (int i = 0; i < 2; ++i)
    for (int j = 0; j < 3; ++j) EXPECT_EQ(m[i][j], F(3 * i + j + 1)) << i << j;
  EXPECT_EQ(sumOf({F(1, 2), 3, F(-1, 2)}), F(3));

  const Tensor<F, 2, 3> t{{{1, 2}, {3, 4}}, {{5, 6}, {7, 8}}};
  EXPECT_EQ(t[1][0][1], F(6));
  EXPECT_EQ(t[0][1][0], F(3));

  // Elements that are matrices: given whole, or as brace lists of their own.
  const M one(F(1));
  const Matrix<M, 2, 2> blocks{{one, {{1, 2}, {3, 4}}}, {M(), {{0, 0}, {0, F(1, 2)}}}};
  EXPECT_TRUE(blocks[0][0].sharesBlockWith(one));
  EXPECT_EQ(blocks[0][1], (M{{1, 2}, {3, 4}}));
  EXPECT_EQ(blocks[1][1][1][1], F(1, 2));
}

template <class U, class X>
concept Converts = requires(const X& x) { convert<U>(x); };

// U replaces the scalar at the bottom; every level keeps its kind and size.
static_assert(std::same_as<decltype(convert<double>(std::declval<M>())), Matrix<double, 2, 2>>);
static_assert(
    std::same_as<decltype(convert<double>(std::declval<Ket<Bra<F, 3>, 2>>())), Ket<Bra<double, 3>, 2>>);
static_assert(std::same_as<decltype(convert<float>(std::declval<Tensor<F, 2, 3>>())), Tensor<float, 2, 3>>);
static_assert(std::same_as<decltype(convert<double>(std::declval<Matrix<M, 3, 3>>())),
                           Matrix<Matrix<double, 2, 2>, 3, 3>>);
// A double would lose its fractional part in a fraction, and a fraction would wrap in a narrower one.
static_assert(Converts<F, Bra<int, 2>> && !Converts<F, Bra<double, 2>> &&
              !Converts<Fraction<short>, Bra<F, 2>>);
static_assert(Converts<Fraction<long long>, Bra<F, 2>> && Converts<double, Bra<F, 2>>);

TEST(VectorBuilding, ConvertChangesTheScalarsOnly) {
  const Matrix<int, 2, 2> whole{{1, 2}, {3, -4}};
  EXPECT_EQ(convert<F>(whole), (M{{1, 2}, {3, -4}}));

  const Bra<F, 3> exact{F(1, 4), F(-3, 2), F(INT32_MIN, 3)};
  const Bra<double, 3> approximate = convert<double>(exact);
  EXPECT_EQ(approximate[0], 0.25);
  EXPECT_EQ(approximate[1], -1.5);
  EXPECT_EQ(approximate[2], INT32_MIN / 3.0);
  const Bra<Fraction<long long>, 3> wide = convert<Fraction<long long>>(exact);
  EXPECT_EQ(wide[2].numerator, INT32_MIN);
  EXPECT_EQ(wide[2].denominator, 3);
  EXPECT_EQ(exact.shareCount(), 1u);

  // A matrix of matrices, converted element by element at every level.
  const Matrix<M, 2, 2> blocks{{M{{1, 2}, {3, 4}}, M()}, {M(), M(F(1, 2))}};
  const Matrix<Matrix<double, 2, 2>, 2, 2> approximateBlocks = convert<double>(blocks);
  EXPECT_EQ(approximateBlocks[0][0][1][0], 3.0);
  EXPECT_EQ(approximateBlocks[1][1][1][1], 0.5);
  EXPECT_EQ(approximateBlocks[1][1][0][1], 0.0);
}
}  // namespace
