#include <ordavine/scalar/bcd.h>
#include <ordavine/scalar/fraction.h>
#include <ordavine/vector/tensor.h>
#include <ordavine/vector/vector.h>

#include "support/allocation_counter.h"
#include "support/flavour.h"

#include <gtest/gtest.h>

#include <type_traits>
#include <utility>
#include <vector>

using namespace ordavine;

// An element type that cannot be built from 0. Construction from a value needs that zero only
// off the diagonal, below the first level, and is rejected by its constraint elsewhere.
struct NoZero {};

namespace {
using F = Fraction<Long>;

static_assert(std::constructible_from<Bra<NoZero, 2>, NoZero>);
static_assert(!std::constructible_from<Matrix<NoZero, 2, 2>, NoZero>);
static_assert(!std::constructible_from<Ket<Bra<NoZero, 2>, 2>, NoZero>);
static_assert(!std::constructible_from<Tensor<NoZero, 2, 3>, NoZero>);
static_assert(std::constructible_from<Tensor<F, 2, 3>, F>);

static_assert(sizeof(Bra<double, 7>) == sizeof(void*), "a handle is one pointer");
static_assert(sizeof(Matrix<F, 2, 2>) == sizeof(void*), "the derived kinds add no data");

// The share count has the platform's width. Once it is full, a copy (or an assignment) gets a
// block of its own with equal elements instead of wrapping the count round to 0, which would
// free the block under the handles that still share it.
TEST(VectorStorage, ACopyBeyondTheLargestShareCountGetsItsOwnBlock) {
  constexpr std::uint32_t kFull = sixteenBitFlavour ? 0xFFFF : 0xFFFFFFFF;
  if constexpr (!sixteenBitFlavour) GTEST_SKIP() << "filling a 32-bit count takes 2^32 handles";
  const Bra<F, 2> a(F(1, 2));
  std::vector<Bra<F, 2>> shares(kFull - 1, a);
  ASSERT_EQ(a.shareCount(), kFull);

  const Bra<F, 2> copied = a;  // NOLINT(performance-unnecessary-copy-initialization): the copy is the point
  Bra<F, 2> assigned;
  assigned = a;
  for (const Bra<F, 2>* extra : {&copied, static_cast<const Bra<F, 2>*>(&assigned)}) {
    EXPECT_FALSE(extra->sharesBlockWith(a));
    EXPECT_EQ(extra->shareCount(), 1u);
    EXPECT_EQ(extra->read()[1], F(1, 2));
  }
  EXPECT_EQ(a.shareCount(), kFull);
  shares.clear();
  EXPECT_EQ(a.shareCount(), 1u);
}

TEST(VectorStorage, CopySharesAndWriteUnshares) {
  Bra<double, 3> a(1.5);
  AllocationScope scope;
  Bra<double, 3> b = a;
  EXPECT_TRUE(b.sharesBlockWith(a));
  EXPECT_EQ(a.shareCount(), 2u);
  EXPECT_EQ(b.read()[2], 1.5);  // reading through both handles allocates nothing
  EXPECT_EQ(scope.allocations(), 0u);

  b[1] = -2.0;
  EXPECT_EQ(scope.allocations(), 1u);
  EXPECT_FALSE(b.sharesBlockWith(a));
  EXPECT_EQ(a.shareCount(), 1u);
  EXPECT_EQ(b.shareCount(), 1u);
  EXPECT_EQ(a.read()[1], 1.5);
  EXPECT_EQ(b.read()[1], -2.0);

  b[2] = 4.0;  // no longer shared: no further copy
  EXPECT_EQ(scope.allocations(), 1u);
}

TEST(VectorStorage, AssignmentSharesAndLeavesSelfAssignmentAlone) {
  Ket<F, 2> a(F(1, 2));
  Ket<F, 2> b;
  b = a;
  EXPECT_TRUE(b.sharesBlockWith(a));
  EXPECT_EQ(a.shareCount(), 2u);
  b = a;  // already shared
  EXPECT_EQ(a.shareCount(), 2u);
  const Ket<F, 2>& self = a;
  a = self;
  EXPECT_EQ(a.shareCount(), 2u);
  EXPECT_EQ(a.read()[0], F(1, 2));
  {
    const Ket<F, 2> c = b;  // NOLINT(performance-unnecessary-copy-initialization): a share
    EXPECT_EQ(a.shareCount(), 3u);
  }
  EXPECT_EQ(a.shareCount(), 2u);
}

// An unshared block must survive being assigned to its own handle: the new share is taken
// before the old one is given up, so nothing is freed.
TEST(VectorStorage, SelfAssignmentOfAnUnsharedHandleFreesNothing) {
  Matrix<F, 2, 2> m(F(3, 4));
  const Matrix<F, 2, 2>& self = m;
  AllocationScope scope;
  m = self;
  EXPECT_EQ(scope.releases(), 0u);
  EXPECT_EQ(m.shareCount(), 1u);
  EXPECT_EQ(m.read()[1].read()[1], F(3, 4));
}

// Writing one element of row 1 of a copy duplicates the outer block and that row only.
TEST(VectorStorage, MatrixUnsharesOneLevelAtATime) {
  Matrix<F, 3, 2> m(F(1));
  AllocationScope scope;
  Matrix<F, 3, 2> copy = m;
  copy[1][0] = F(7);
  EXPECT_EQ(scope.allocations(), 2u);
  EXPECT_FALSE(copy.sharesBlockWith(m));
  EXPECT_TRUE(copy.read()[0].sharesBlockWith(m.read()[0]));
  EXPECT_EQ(m.read()[0].shareCount(), 2u);
  EXPECT_EQ(m.read()[2].shareCount(), 2u);
  EXPECT_FALSE(copy.read()[1].sharesBlockWith(m.read()[1]));
  EXPECT_EQ(copy.read()[1].shareCount(), 1u);
  EXPECT_EQ(m.read()[1].read()[0], F(0));
  EXPECT_EQ(copy.read()[1].read()[0], F(7));
}

TEST(VectorStorage, BlocksPerLevelAndNoneForACopy) {
  AllocationScope scope;
  {
    const Matrix<bcd, 7, 7> m;
    EXPECT_EQ(scope.allocations(), 8u);
    const Matrix<bcd, 7, 7> copy = m;  // NOLINT(performance-unnecessary-copy-initialization): a share
    EXPECT_EQ(scope.allocations(), 8u);
  }
  EXPECT_EQ(scope.releases(), 8u);
}

// Every kind gets Vector's moves, which cannot throw; a computed column of rows moves into a
// Matrix as well.
template <class V>
constexpr bool movesWithoutThrowing =
    std::is_nothrow_move_constructible_v<V> && std::is_nothrow_move_assignable_v<V>;
static_assert(movesWithoutThrowing<Bra<F, 2>> && movesWithoutThrowing<Ket<bcd, 7>>);
static_assert(movesWithoutThrowing<Matrix<F, 2, 2>> && movesWithoutThrowing<Matrix<Matrix<F, 2, 2>, 3, 3>>);
static_assert(movesWithoutThrowing<Tensor<float, 2, 10>> && movesWithoutThrowing<Tensor<F, 3, 3>>);
static_assert(std::is_nothrow_constructible_v<Matrix<F, 2, 2>, Ket<Bra<F, 2>, 2>&&>);

// A move hands the block over: no count changes, nothing is allocated, and a move assignment
// frees the target's old blocks at once. The moved-from handles are then assigned to, swapped
// and destroyed.
TEST(VectorStorage, MovesTakeTheBlockOver) {
  Matrix<F, 2, 2> a(F(1, 2));
  const Matrix<F, 2, 2> kept = a;
  Matrix<F, 2, 2> c(F(3));
  AllocationScope scope;
  Matrix<F, 2, 2> b = std::move(a);
  EXPECT_TRUE(b.sharesBlockWith(kept));
  EXPECT_EQ(kept.shareCount(), 2u);
  c = std::move(b);
  EXPECT_TRUE(c.sharesBlockWith(kept));
  EXPECT_EQ(kept.shareCount(), 2u);
  EXPECT_EQ(scope.releases(), 3u);  // c's rows and its block of rows
  Matrix<F, 2, 2>& self = c;
  c = std::move(self);  // keeps c as it was
  EXPECT_EQ(kept.shareCount(), 2u);
  EXPECT_EQ(scope.allocations(), 0u);

  a = kept;  // NOLINT(bugprone-use-after-move): assigning to a moved-from handle is allowed
  EXPECT_EQ(kept.shareCount(), 3u);
  EXPECT_EQ(a.read()[1].read()[1], F(1, 2));
  b = Matrix<F, 2, 2>(F(5));  // NOLINT(bugprone-use-after-move)
  EXPECT_EQ(b.read()[0].read()[0], F(5));
  const Matrix<F, 2, 2> d = std::move(c);
  // NOLINTNEXTLINE(bugprone-use-after-move,clang-analyzer-cplusplus.Move): swapping is allowed
  c.swap(b);  // b is left holding no block, and is destroyed so
  EXPECT_EQ(c.read()[0].read()[0], F(5));
  EXPECT_TRUE(d.sharesBlockWith(kept));
  EXPECT_EQ(kept.shareCount(), 3u);
}

// Elements are built in index order and destroyed from the last to the first.
struct Witness {
  static inline std::vector<int> log;
  static inline int next = 0;
  int id = next++;
  Witness() { log.push_back(id); }
  Witness(const Witness& other) : id(other.id) {}
  Witness& operator=(const Witness&) = default;
  ~Witness() { log.push_back(-id - 1); }
};

TEST(VectorStorage, ConstructionInIndexOrderReleaseLastToFirst) {
  Witness::log.clear();
  Witness::next = 0;
  { const Bra<Witness, 3> w; }
  EXPECT_EQ(Witness::log, (std::vector<int>{0, 1, 2, -3, -2, -1}));
}

TEST(VectorStorage, DefaultFractionsAreZero) {
  const Bra<F, 4> f;
  for (int i = 0; i < 4; ++i) EXPECT_EQ(f.read()[i].denominator, 1) << i;
  for (int i = 0; i < 4; ++i) EXPECT_EQ(f.read()[i].numerator, 0) << i;
}

// Construction from a value puts it where all indices are equal.
TEST(VectorStorage, ConstructionFromAValueFollowsTheKroneckerRule) {
  const Ket<bcd, 7> ones(bcd(1));
  for (int i = 0; i < 7; ++i) EXPECT_TRUE(ones.read()[i] == bcd(1));

  const Matrix<F, 2, 2> m(F(3, 4));
  EXPECT_EQ(m.read()[0].read()[0], F(3, 4));
  EXPECT_EQ(m.read()[0].read()[1], F(0));
  EXPECT_EQ(m.read()[1].read()[0], F(0));
  EXPECT_EQ(m.read()[1].read()[1], F(3, 4));

  // Placing stops at the level whose elements are the value's type, and assigns them whole.
  const Matrix<F, 2, 2> s(F(1));
  const Matrix<Matrix<F, 2, 2>, 3, 3> identity(s);
  for (int i = 0; i < 3; ++i) {
    for (int j = 0; j < 3; ++j) {
      const Matrix<F, 2, 2>& e = identity.read()[i].read()[j];
      EXPECT_EQ(e.read()[0].read()[0], F(i == j ? 1 : 0)) << i << j;
      EXPECT_EQ(e.read()[1].read()[1], F(i == j ? 1 : 0)) << i << j;
      EXPECT_EQ(e.read()[0].read()[1], F(0));
      EXPECT_TRUE(e.sharesBlockWith(s) == (i == j)) << i << j;
    }
  }
}
}  // namespace
