#include <ordavine/scalar/fraction.h>
#include <ordavine/vector/arithmetic.h>
#include <ordavine/vector/structured_binding.h>
#include <ordavine/vector/tensor.h>
#include <ordavine/vector/vector.h>

#include "support/allocation_counter.h"

#include <gtest/gtest.h>

#include <concepts>
#include <ranges>
#include <utility>

using namespace ordavine;

namespace {
using F = Fraction<Long>;

static_assert(Matrix<F, 2, 3>::rows == 2 && Matrix<F, 2, 3>::columns == 3 && Matrix<F, 2, 3>::size == 2);
static_assert(Bra<F, 4>::size == 4 && Tensor<F, 2, 3>::size == 2);
static_assert(std::same_as<decltype(std::declval<const Matrix<F, 2, 2>&>()[0][1]), const F&>);
static_assert(std::ranges::contiguous_range<const Bra<F, 3>> && std::ranges::sized_range<Matrix<F, 2, 2>>);
static_assert(std::tuple_size_v<Matrix<F, 2, 3>> == 2 && std::tuple_size_v<const Ket<F, 4>> == 4);
static_assert(std::same_as<std::tuple_element_t<1, Matrix<F, 2, 3>>, Bra<F, 3>>);

// Indexing, ranges and bindings through a const handle read the shared blocks in place.
TEST(VectorReading, ConstReadingNeverUnshares) {
  const Matrix<F, 2, 3> m{{1, 2, 3}, {4, 5, 6}};
  const Matrix<F, 2, 3> copy = m;  // NOLINT(performance-unnecessary-copy-initialization): a share
  AllocationScope scope;
  EXPECT_EQ(copy[1][2], F(6));
  F sum;
  for (const Bra<F, 3>& row : copy)
    for (const F& x : row) sum = sum + x;
  EXPECT_EQ(sum, F(21));
  const auto& [top, bottom] = copy;
  const auto& [a, b, c] = bottom;
  EXPECT_EQ(a + b + c, F(15));
  EXPECT_EQ(top[0], F(1));
  EXPECT_EQ(scope.allocations(), 0u);
  EXPECT_TRUE(copy.sharesBlockWith(m));
  EXPECT_EQ(m.shareCount(), 2u);
  EXPECT_EQ(m[1].shareCount(), 1u);
}

// A range-for over a non-const handle un-shares at begin() and at no later step; over a matrix
// that is the block of row handles alone, and a row's block only when that row is iterated.
TEST(VectorReading, ANonConstRangeUnsharesOnce) {
  const Bra<F, 3> a{1, 2, 3};
  Bra<F, 3> b = a;
  AllocationScope scope;
  for (F& x : b) x = x * F(2);
  EXPECT_EQ(scope.allocations(), 1u);
  EXPECT_EQ(a.shareCount(), 1u);
  EXPECT_EQ(a, (Bra<F, 3>{1, 2, 3}));
  EXPECT_EQ(b, (Bra<F, 3>{2, 4, 6}));

  const Matrix<F, 3, 2> m(F(1));
  Matrix<F, 3, 2> copy = m;
  AllocationScope rows;
  int visited = 0;
  for (Bra<F, 2>& row : copy) visited += row.size;
  EXPECT_EQ(visited, 6);
  EXPECT_EQ(rows.allocations(), 1u);
  EXPECT_EQ(m[0].shareCount(), 2u);
  for (F& x : copy[1]) x = F(7);
  EXPECT_EQ(rows.allocations(), 2u);
  EXPECT_EQ(m[1][0], F(0));
  EXPECT_EQ(m[2].shareCount(), 2u);
}

// const auto& reads, auto& writes into the handle (un-sharing it), auto takes copies.
TEST(VectorReading, StructuredBindingsReadWriteOrCopy) {
  Matrix<F, 2, 2> m{{1, 2}, {3, 4}};
  const Matrix<F, 2, 2> shared = m;
  auto [x, y] = std::as_const(m)[0];
  x = F(9);
  EXPECT_EQ(y, F(2));
  EXPECT_EQ(shared[0][0], F(1));
  EXPECT_EQ(m.shareCount(), 2u);

  auto& [top, bottom] = m;
  EXPECT_EQ(shared.shareCount(), 1u);
  top = Bra<F, 2>{7, 8};
  EXPECT_EQ(std::as_const(m)[0][0], F(7));
  EXPECT_EQ(shared[0][0], F(1));
  EXPECT_TRUE(bottom.sharesBlockWith(shared[1]));
}
}  // namespace
