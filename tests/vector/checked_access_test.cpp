// Built without NDEBUG whatever the build: an index out of range, and the use of a moved-from
// handle, end the program with an assertion instead of reading a neighbour.

#include <ordavine/scalar/fraction.h>
#include <ordavine/vector/vector.h>

#include <gtest/gtest.h>

#include <utility>

using namespace ordavine;

namespace {
using F = Fraction<Long>;

TEST(CheckedAccessDeathTest, AnIndexOutOfRangeFailsAnAssertion) {
  Matrix<F, 3, 3> m(F(1));
  const Matrix<F, 3, 3>& c = m;
  EXPECT_EQ(m[2][2], F(1));
  EXPECT_EQ(c[0][0], F(1));
  EXPECT_DEATH((void)m[3], "Vector index out of range");
  EXPECT_DEATH((void)m[-1], "Vector index out of range");
  EXPECT_DEATH((void)m[0][3], "Vector index out of range");
  EXPECT_DEATH((void)c[3], "Vector index out of range");
  EXPECT_DEATH((void)c[2][-1], "Vector index out of range");
}

TEST(CheckedAccessDeathTest, AMovedFromHandleIsNotReadWrittenOrCopied) {
  using B = Bra<F, 2>;
  B a(F(1));
  const B b = std::move(a);
  EXPECT_EQ(b[1], F(1));
  // NOLINTBEGIN(bugprone-use-after-move,clang-analyzer-cplusplus.Move): the uses are what fails
  EXPECT_DEATH((void)std::as_const(a).read(), "holds no elements");
  EXPECT_DEATH((void)a.write(), "holds no elements");
  EXPECT_DEATH((void)B(a), "cannot be copied");
  // NOLINTEND(bugprone-use-after-move,clang-analyzer-cplusplus.Move)
}
}  // namespace
