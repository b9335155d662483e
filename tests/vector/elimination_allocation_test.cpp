// What an elimination allocates: each row of its private copy once, however many row
// operations touch the row, and nothing per operation. A program of its own, since it counts
// every allocation of the binary.

#include <ordavine/vector/linear_system.h>
#include <ordavine/vector/solve.h>

#include "support/allocation_counter.h"
#include "support/values.h"

#include <gtest/gtest.h>

#include <cstddef>

using namespace ordavine;

namespace {

// A diagonally dominant matrix, nowhere zero: every row operation of the elimination runs.
template <int N>
Matrix<double, N, N> dominant() {
  Matrix<double, N, N> a;
  for (int i = 0; i < N; ++i)
    for (int j = 0; j < N; ++j) a[i][j] = i == j ? 2.0 * N : 1.0 / (1 + i + j);
  return a;
}

struct Counts {
  std::size_t division, inverse, exactDivision;
};

template <int N>
Counts allocationsOfOrder() {
  const Matrix<double, N, N> a = dominant<N>();
  const Ket<double, N> b(1.0);
  Counts counts{};
  {
    const AllocationScope scope;
    const Ket<double, N> x = b / a;
    counts.division = scope.allocations();
  }
  {
    const AllocationScope scope;
    const auto x = inverse(a);
    counts.inverse = scope.allocations();
  }
  // Fractions stay in the rows' blocks, which the elimination copies once each.
  Matrix<Fraction<long long>, N, N> exact;
  for (int i = 0; i < N; ++i)
    for (int j = 0; j < N; ++j) exact[i][j] = Fraction<long long>(i == j ? 2 * N : 1);
  const Ket<Fraction<long long>, N> ones(Fraction<long long>(1));
  {
    const AllocationScope scope;
    const auto x = ones / exact;
    counts.exactDivision = scope.allocations();
  }
  return counts;
}

// Over doubles the elimination works on arrays of its own: b / a allocates its result's column
// alone, the inverse its result's column and n rows. Over fractions it works on the rows'
// blocks: b / a copies a's column and its n rows and b's column once, n + 2 blocks. Building
// every row operation's result anew would take of the order of n^2.
TEST(EliminationAllocations, GrowWithTheOrderNotItsSquare) {
  const struct {
    int n;
    Counts counts;
  } cases[] = {{4, allocationsOfOrder<4>()}, {8, allocationsOfOrder<8>()}, {16, allocationsOfOrder<16>()}};
  for (const auto& c : cases) {
    const auto n = static_cast<std::size_t>(c.n);
    EXPECT_EQ(c.counts.division, 1u) << "n = " << c.n;
    EXPECT_EQ(c.counts.inverse, n + 1) << "n = " << c.n;
    EXPECT_LE(c.counts.exactDivision, n + 2) << "n = " << c.n;
  }
}

// Rows written in place are private to the elimination: where the rows of b and of a are the
// same blocks (b / b), neither operand changes, and the quotient is the identity.
TEST(EliminationAllocations, RowsSharedBetweenTheOperandsAreCopiedBeforeTheyAreWritten) {
  const auto a = matrixOf<double, 3, 3>({{0, 2, 1}, {4, 1, 0}, {1, 0, 8}});
  const Matrix<double, 3, 3> before = matrixOf<double, 3, 3>({{0, 2, 1}, {4, 1, 0}, {1, 0, 8}});
  const auto quotient = a / a;
  EXPECT_TRUE((a == before));
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) EXPECT_NEAR(quotient[i][j], i == j ? 1.0 : 0.0, 1e-15) << i << ", " << j;
  for (int i = 0; i < 3; ++i) EXPECT_EQ(a[i].shareCount(), 1u);
}

}  // namespace
