/*
 * Pins down how a tensor is nested and where construction from a value puts that value. Type
 * assertions fix the nesting; the tests then build tensors and walk them with visitFloats, which
 * reports each block and float to a Census that tallies them. Small ranks are also read element by
 * element.
 */
#include <ordavine/vector/tensor.h>

#include "support/allocation_counter.h"

#include <gtest/gtest.h>

#include <type_traits>

using namespace ordavine;

namespace {
static_assert(std::is_same_v<Tensor<float, 2, 1>, Bra<float, 2>>);
static_assert(std::is_same_v<Tensor<float, 2, 2>, Ket<Bra<float, 2>, 2>>);
static_assert(
    std::is_same_v<Tensor<float, 2, 10>,
                   Ket<Bra<Ket<Bra<Ket<Bra<Ket<Bra<Ket<Bra<float, 2>, 2>, 2>, 2>, 2>, 2>, 2>, 2>, 2>, 2>>);

// Visits every float with its index path (outermost index first, as bits of `path`), and
// every block's share count.
template <class V, class Visit>
void visitFloats(const V& level, unsigned path, Visit& visit) {
  visit.block(level.shareCount());
  for (int i = 0; i < V::size; ++i) {
    if constexpr (std::is_same_v<typename V::ElementType, float>) {
      // Doubling leaves one bit per level, so paths are distinct only for size 2: at size 3,
      // indices (0, 2) and (1, 0) both give 2.
      visit.value(path * 2 + static_cast<unsigned>(i), level.read()[i]);
    } else {
      visitFloats(level.read()[i], path * 2 + static_cast<unsigned>(i), visit);
    }
  }
}

struct Census {
  int blocks = 0;
  int unshared = 0;
  int floats = 0;
  float sum = 0;
  std::vector<unsigned> nonZero;
  void block(std::uint32_t refs) {
    ++blocks;
    unshared += refs == 1;
  }
  void value(unsigned path, float v) {
    ++floats;
    sum += v;
    if (v != 0.0f) nonZero.push_back(path);
  }
};

TEST(Tensor, HoldsTheValueWhereAllIndicesAreEqual) {
  AllocationScope scope;
  const Tensor<float, 2, 10> tensor(1.0f);
  // The number of blocks doubles at each level, so ten levels need 1 + 2 + ... + 512 = 1023.
  EXPECT_EQ(scope.allocations(), 1023u);  // every block once, none copied

  Census census;
  visitFloats(tensor, 0, census);
  EXPECT_EQ(census.blocks, 1023);
  EXPECT_EQ(census.unshared, 1023);
  EXPECT_EQ(census.floats, 1024);
  EXPECT_EQ(census.sum, 2.0f);
  EXPECT_EQ(census.nonZero, (std::vector<unsigned>{0u, 1023u}));  // (0,...,0) and (1,...,1)
}

TEST(Tensor, SmallRanksAreARowAndAMatrix) {
  // With a single index the indices are trivially equal, so both elements hold the value.
  const Tensor<float, 2, 1> row(2.5f);
  EXPECT_EQ(row.read()[0], 2.5f);
  EXPECT_EQ(row.read()[1], 2.5f);

  const Tensor<float, 2, 2> square(2.5f);
  EXPECT_EQ(square.read()[0].read()[0], 2.5f);
  EXPECT_EQ(square.read()[0].read()[1], 0.0f);
  EXPECT_EQ(square.read()[1].read()[0], 0.0f);
  EXPECT_EQ(square.read()[1].read()[1], 2.5f);

  Census census;
  visitFloats(Tensor<float, 3, 3>(-1.0f), 0, census);
  // 3 * 3 * 3 floats, of which the three diagonal ones hold -1.
  EXPECT_EQ(census.floats, 27);
  EXPECT_EQ(census.sum, -3.0f);
}
}  // namespace
