// Watching a computation for overflow: the answer is the computation's alone, and the caller's
// flag ends as if nobody had watched.

#include <ordavine/scalar/fraction.h>

#include "demo/overflows_during.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <stdexcept>

using namespace ordavine;
using namespace ordavine::demo;

namespace {
using F = Fraction<Long>;

void computeWrapping() { static_cast<void>(F(INT32_MAX) + F(1)); }
void computeExactly() { static_cast<void>(F(1, 2) + F(1, 3)); }

TEST(OverflowsDuring, SaysWhetherTheComputationWrappedAndKeepsWhatWasRaisedBefore) {
  const struct {
    bool raisedBefore;
    bool wraps;
  } cases[] = {{false, false}, {false, true}, {true, false}, {true, true}};
  for (const auto& c : cases) {
    clearOverflow();
    if (c.raisedBefore) raiseOverflow();
    EXPECT_EQ(overflowsDuring(c.wraps ? computeWrapping : computeExactly), c.wraps)
        << "raised before " << c.raisedBefore << ", wraps " << c.wraps;
    EXPECT_EQ(overflowRaised(), c.raisedBefore || c.wraps)
        << "raised before " << c.raisedBefore << ", wraps " << c.wraps;
  }
}

// One watch inside another, and one after another: each sees only its own computation.
TEST(OverflowsDuring, WatchesNestedOrInSequenceEachSeeTheirOwn) {
  clearOverflow();
  bool innerWrapped = true;
  EXPECT_TRUE(overflowsDuring([&] {
    computeWrapping();
    innerWrapped = overflowsDuring(computeExactly);
  }));
  EXPECT_FALSE(innerWrapped);
  EXPECT_FALSE(overflowsDuring(computeExactly));
  EXPECT_TRUE(overflowRaised());
}

TEST(OverflowsDuring, AComputationThatThrowsStillGivesTheFlagBack) {
  clearOverflow();
  raiseOverflow();
  EXPECT_THROW(static_cast<void>(overflowsDuring([] { throw std::runtime_error("no result"); })),
               std::runtime_error);
  EXPECT_TRUE(overflowRaised());
}
}  // namespace
