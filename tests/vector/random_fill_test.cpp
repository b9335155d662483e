#include <ordavine/vector/random_fill.h>

#include "support/hand_filled.h"
#include "support/printed.h"

#include <gtest/gtest.h>

using namespace ordavine;

namespace {
using F = Fraction<Long>;
using M = Matrix<F, 2, 2>;

// Filling takes the fractions in index order, depth first: all of row 0 of a matrix before
// row 1, and inside a matrix element its row 0 before its row 1.
template <class V>
void expectFilledInIndexOrder() {
  for (std::uint32_t seed : {1u, 2u, 77u}) {
    seedRandom(seed);
    const V byHand = drawnFractions<V>();
    const auto draws = detail::drawsSinceSeed();
    seedRandom(seed);
    V v;
    randomize(v);
    EXPECT_EQ(printed(v), printed(byHand)) << "seed " << seed;
    EXPECT_EQ(detail::drawsSinceSeed(), draws);
  }
}

TEST(RandomFill, NestedKindsFillInIndexOrderDepthFirst) {
  expectFilledInIndexOrder<Bra<F, 5>>();
  expectFilledInIndexOrder<Matrix<F, 3, 5>>();
  expectFilledInIndexOrder<Ket<Bra<F, 3>, 5>>();
  expectFilledInIndexOrder<Matrix<M, 3, 3>>();
}
}  // namespace
