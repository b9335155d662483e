#include "vector/random_fill.h"
#include "support/hand_draws.h"

#include <gtest/gtest.h>

#include <vector>

namespace {
using F = Fraction<Long>;
using M = Matrix<F, 2, 2>;

// Every fraction of a nested Vector, index 0 first at every level, depth first.
template <class V>
void collect(const V& v, std::vector<F>& out) {
  for (int i = 0; i < V::size; ++i) {
    if constexpr (VectorKind<typename V::ElementType>) {
      collect(v.read()[i], out);
    } else {
      out.push_back(v.read()[i]);
    }
  }
}

// Filling takes the fractions in index order, depth first: all of row 0 of a matrix before
// row 1, and inside a matrix element its row 0 before its row 1.
template <class V>
void expectFilledInIndexOrder(int fractions) {
  for (PlainUnsigned seed : {1u, 2u, 77u}) {
    seedRandom(seed);
    std::vector<F> byHand;
    for (int k = 0; k < fractions; ++k) byHand.push_back(drawFraction());
    seedRandom(seed);
    V v;
    randomize(v);
    std::vector<F> filled;
    collect(v, filled);
    ASSERT_EQ(filled.size(), byHand.size());
    for (std::size_t k = 0; k < filled.size(); ++k) {
      EXPECT_EQ(filled[k].numerator, byHand[k].numerator) << "seed " << seed << ", fraction " << k;
      EXPECT_EQ(filled[k].denominator, byHand[k].denominator) << "seed " << seed << ", fraction " << k;
    }
  }
}

TEST(RandomFill, NestedKindsFillInIndexOrderDepthFirst) {
  expectFilledInIndexOrder<Matrix<F, 3, 5>>(15);
  expectFilledInIndexOrder<Ket<Bra<F, 3>, 5>>(15);
  expectFilledInIndexOrder<Matrix<M, 3, 3>>(36);
}
}  // namespace
