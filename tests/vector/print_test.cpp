#include "vector/print.h"
#include "scalar/complex.h"
#include "support/allocation_counter.h"
#include "support/render.h"
#include "vector/tensor.h"

#include <gtest/gtest.h>

namespace {
using F = Fraction<Long>;
using M = Matrix<F, 2, 2>;

template <class V>
std::string printed(const V& value) {
  TextBox line;
  appendValue(line, value);
  return rendered(line);
}

M matrix(F a, F b, F c, F d) {
  M m;
  m[0][0] = a;
  m[0][1] = b;
  m[1][0] = c;
  m[1][1] = d;
  return m;
}

TEST(Printing, LayoutsOfEveryKind) {
  Bra<double, 7> row;
  const double rowValues[] = {1, -0.5, 2, 0.333, -4, 0, 1.5};
  for (int i = 0; i < 7; ++i) row[i] = rowValues[i];

  Ket<complex, 3> column;
  column[0] = complex(1, 2);
  column[1] = complex(-0.5, 0);
  column[2] = complex(3, -1);

  Matrix<F, 3, 3> grid;
  const F gridValues[3][3] = {{F(1, 2), 3, -1}, {4, F(5, 3), 0}, {F(-7, 4), 8, 9}};
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) grid[i][j] = gridValues[i][j];

  Matrix<M, 3, 3> grids;
  const M elements[3][3] = {
      {matrix(1, 0, 0, 1), matrix(F(1, 2), -1, 3, 2), matrix(0, 0, 0, 0)},
      {matrix(2, 1, -1, F(1, 3)), matrix(1, 0, 0, 1), matrix(-1, 2, 5, 0)},
      {matrix(0, 1, 1, 0), matrix(F(3, 2), 0, 0, F(3, 2)), matrix(1, 0, 0, 1)},
  };
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) grids[i][j] = elements[i][j];

  Matrix<F, 1, 3> oneRow;
  oneRow[0] = Bra<F, 3>(F(2));
  Matrix<F, 3, 1> oneColumn(F(1, 2));  // 1/2 over 0 over 0
  Ket<F, 3> column3;
  column3[0] = F(1, 2);
  Ket<F, 1> single(F(5));

  const struct {
    std::string text, expected;
  } cases[] = {
      {printed(row), lines({"<1 -0.5 2 0.333 -4 0 1.5>"})},
      {printed(column), lines({"/  (1,2) \\", "|(-0.5,0)|", "\\ (3,-1) /"})},
      {printed(grid), lines({"/ 1/2  3  -1\\", "|  4  5/3  0|", "\\-7/4  8   9/"})},
      {printed(grids), lines({"/  /1 0\\   /1/2 -1\\  /0 0\\\\", "|  \\0 1/   \\ 3   2/  \\0 0/|",
                              "|/ 2  1 \\   /1 0\\   /-1 2\\|", "|\\-1 1/3/   \\0 1/   \\ 5 0/|",
                              "|  /0 1\\  /3/2  0 \\  /1 0\\|", "\\  \\1 0/  \\ 0  3/2/  \\0 1//"})},
      {printed(oneRow), printed(Bra<F, 3>(F(2)))},
      {printed(oneColumn), printed(column3)},
      {printed(single), lines({"<5>"})},
  };
  for (const auto& c : cases) EXPECT_EQ(c.text, c.expected);
}

// The flag is cleared before a column's elements, so a row just before a column on the same
// line does not turn the column into a grid.
TEST(Printing, ABraBesideAKetStaysAColumn) {
  Bra<double, 3> b;
  Ket<double, 3> k;
  for (int i = 0; i < 3; ++i) {
    b[i] = i + 1;
    k[i] = i + 4;
  }
  TextBox line;
  appendValue(line, b).appendText("*");
  appendValue(line, k).appendText("=");
  appendValue(line, 32.0);
  EXPECT_EQ(rendered(line), lines({"        /4\\   ", "<1 2 3>*|5|=32", "        \\6/   "}));
}

TEST(Printing, TheFlagFollowsTheLastPrinter) {
  TextBox line;
  appendValue(line, Ket<double, 2>(1.0));
  EXPECT_FALSE(lastWasRow);
  appendValue(line, Bra<double, 2>(1.0));
  EXPECT_TRUE(lastWasRow);
  appendValue(line, M(F(1)));
  EXPECT_FALSE(lastWasRow);
  appendValue(line, 3.0);  // scalars leave it alone
  EXPECT_FALSE(lastWasRow);
}

TEST(Printing, PrintingOnlyReads) {
  const M shared(F(1, 2));
  const M copy = shared;
  AllocationScope scope;
  TextBox line;
  appendValue(line, copy);
  const std::size_t boxes = scope.allocations();
  EXPECT_EQ(copy.shareCount(), 2u);
  EXPECT_TRUE(copy.read()[0].sharesBlockWith(shared.read()[0]));
  EXPECT_EQ(copy.read()[0].shareCount(), 1u);
  EXPECT_GT(boxes, 0u);  // boxes and texts only: no block was copied, as the counts show
}

TEST(Printing, TheKroneckerTensor) {
  const Tensor<float, 2, 10> tensor(1.0f);
  const std::string text = printed(tensor);
  ASSERT_EQ(text.size(), 32u * 126u);
  EXPECT_EQ(
      text.substr(0, 126),
      "/////1 0\\ /0 0\\\\ //0 0\\ /0 0\\\\\\ ///0 0\\ /0 0\\\\ //0 0\\ /0 0\\\\\\\\ ////0 0\\ /0 0\\\\ "
      "//0 0\\ /0 0\\\\\\ ///0 0\\ /0 0\\\\ //0 0\\ /0 0\\\\\\\\\\\n");
  EXPECT_EQ(
      text.substr(31 * 126),
      "\\\\\\\\\\0 0/ \\0 0// \\\\0 0/ \\0 0/// \\\\\\0 0/ \\0 0// \\\\0 0/ \\0 0//// \\\\\\\\0 0/ \\0 0// "
      "\\\\0 0/ \\0 0/// \\\\\\0 0/ \\0 0// \\\\0 0/ \\0 1/////\n");
  for (std::size_t line = 0; line < 32; ++line) EXPECT_EQ(text[line * 126 + 125], '\n');
}
}  // namespace
