#include <ordavine/scalar/complex.h>
#include <ordavine/textlayout/text_width.h>
#include <ordavine/vector/print.h>
#include <ordavine/vector/tensor.h>
#include <ordavine/vector/to_text.h>

#include "support/allocation_counter.h"
#include "support/printed.h"
#include "support/render.h"
#include "support/values.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstring>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>

using namespace ordavine;

namespace {
using F = Fraction<Long>;
using M = Matrix<F, 2, 2>;

TEST(Printing, LayoutsOfEveryKind) {
  const auto row = vectorOf<Bra<double, 7>>({1, -0.5, 2, 0.333, -4, 0, 1.5});
  const auto column = vectorOf<Ket<complex, 3>>({complex(1, 2), complex(-0.5, 0), complex(3, -1)});
  const auto grid = matrixOf<F, 3, 3>({{F(1, 2), 3, -1}, {4, F(5, 3), 0}, {F(-7, 4), 8, 9}});
  const auto grids = matrixOf<M, 3, 3>({
      {fractionMatrix(1, 0, 0, 1), fractionMatrix(F(1, 2), -1, 3, 2), fractionMatrix(0, 0, 0, 0)},
      {fractionMatrix(2, 1, -1, F(1, 3)), fractionMatrix(1, 0, 0, 1), fractionMatrix(-1, 2, 5, 0)},
      {fractionMatrix(0, 1, 1, 0), fractionMatrix(F(3, 2), 0, 0, F(3, 2)), fractionMatrix(1, 0, 0, 1)},
  });
  const auto oneRow = matrixOf<F, 1, 3>({{2, 2, 2}});
  const Matrix<F, 3, 1> oneColumn(F(1, 2));  // 1/2 over 0 over 0
  const auto column3 = vectorOf<Ket<F, 3>>({F(1, 2), 0, 0});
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

// A user's element that prints as a box of three leaves, "lo..hi".
struct Span {
  int lo = 0, hi = 0;
};

TextBox& appendValue(TextBox& box, const Span& span) {
  auto* printed = new TextBox;
  printed->appendText(std::to_string(span.lo).c_str())
      .appendText("..")
      .appendText(std::to_string(span.hi).c_str());
  return box.append(printed);
}

// Columns whose first element has three boxes or more are what a grid is made of: after a row,
// a column of such elements must still be a column.
TEST(Printing, AColumnOfSeveralBoxElementsAfterARowStaysAColumn) {
  Ket<Span, 2> spans;
  spans[0] = {1, 2};
  spans[1] = {-3, 4};
  TextBox line;
  appendValue(line, Bra<double, 2>(1.0));
  appendValue(line, spans);
  EXPECT_EQ(rendered(line), lines({"     / 1..2\\", "<1 1>\\-3..4/"}));
}

TEST(Printing, TheFlagFollowsTheLastPrinter) {
  TextBox line;
  appendValue(line, Ket<double, 2>(1.0));
  EXPECT_FALSE(detail::lastWasRow);
  appendValue(line, Bra<double, 2>(1.0));
  EXPECT_TRUE(detail::lastWasRow);
  appendValue(line, M(F(1)));
  EXPECT_FALSE(detail::lastWasRow);
  appendValue(line, 3.0);  // scalars leave it alone
  EXPECT_FALSE(detail::lastWasRow);
}

// Printing a value whose blocks are shared allocates exactly what printing an unshared equal
// value does (its boxes and texts): nothing is detached, and the sharing stays as it was.
TEST(Printing, PrintingOnlyReads) {
  const M alone(F(1, 2));
  const M shared(F(1, 2));
  const M copy = shared;  // NOLINT(performance-unnecessary-copy-initialization): the share is the point
  const auto allocationsToPrint = [](const M& m) {
    AllocationScope scope;
    TextBox line;
    appendValue(line, m);
    return scope.allocations();
  };
  EXPECT_EQ(allocationsToPrint(copy), allocationsToPrint(alone));
  EXPECT_EQ(copy.shareCount(), 2u);
  EXPECT_TRUE(copy.sharesBlockWith(shared));
  EXPECT_EQ(copy.read()[0].shareCount(), 1u);
}

// An element that prints as its index, except that printing the chosen one throws.
struct Fragile {
  int index = 0;
};
int fragileThrowsAt = -1;

TextBox& appendValue(TextBox& box, const Fragile& element) {
  if (element.index == fragileThrowsAt) throw std::runtime_error("element " + std::to_string(element.index));
  return box.appendText(std::to_string(element.index).c_str());
}

// Whichever element throws, the boxes made for the value so far are given back and the line is
// left as it was: the row, the stack, the column and the brackets are owned until the line
// holds them. The leak checker sees the global heap; the pool's counts see the boxes.
TEST(Printing, AnElementThatThrowsLeaksNothing) {
  Matrix<Fragile, 3, 3> matrix;
  Ket<Fragile, 3> column;
  Bra<Fragile, 3> row;
  for (int i = 0; i < 3; ++i) {
    for (int j = 0; j < 3; ++j) matrix[i][j].index = 3 * i + j;
    column[i].index = i;
    row[i].index = i;
  }
  const auto printedWithThrowAt = [](const auto& value, int throwAt) {
    const AllocationScope scope;
    {
      TextBox line;
      line.appendText("m").appendText("=");
      fragileThrowsAt = throwAt;
      EXPECT_THROW(appendValue(line, value), std::runtime_error) << "element " << throwAt;
      fragileThrowsAt = -1;
      EXPECT_EQ(rendered(line), "m=\n");
    }
    EXPECT_EQ(scope.releases(), scope.allocations()) << "element " << throwAt;
  };
  for (int k = 0; k < 9; ++k) printedWithThrowAt(matrix, k);
  for (int k = 0; k < 3; ++k) {
    printedWithThrowAt(column, k);
    printedWithThrowAt(row, k);
  }
  EXPECT_EQ(printed(matrix), lines({"/0 1 2\\", "|3 4 5|", "\\6 7 8/"}));
}

// Each of Unicode's bracket pieces back as the ASCII character whose place it takes.
std::string asAscii(std::string text) {
  const struct {
    const char* piece;
    char ascii;
  } pieces[] = {{"⟨", '<'}, {"⟩", '>'}, {"⎛", '/'},  {"⎞", '\\'},
                {"⎜", '|'}, {"⎟", '|'}, {"⎝", '\\'}, {"⎠", '/'}};
  for (const auto& p : pieces)
    for (std::size_t at = text.find(p.piece); at != std::string::npos; at = text.find(p.piece, at))
      text.replace(at, std::strlen(p.piece), 1, p.ascii);
  return text;
}

// The default is the ASCII layout the programs print (the tests above). With Unicode's pieces
// every bracket of every level is drawn by them, each where its ASCII one stands, and every line
// of the layout is as many columns wide as the ASCII one.
TEST(Printing, UnicodeBracketsOnEveryLevelAligned) {
  const auto check = [](const auto& value) {
    const std::string ascii = printed(value);
    const std::string unicode = toText(value, {.brackets = BracketGlyphs::Unicode});
    EXPECT_EQ(unicode.find_first_of("<>/|\\"), std::string::npos) << unicode;
    EXPECT_EQ(asAscii(unicode), ascii);
    const std::size_t width = ascii.find('\n');
    for (std::size_t start = 0; start < unicode.size();) {
      const std::size_t end = unicode.find('\n', start);
      EXPECT_EQ(displayWidth(std::string_view(unicode).substr(start, end - start)), width) << unicode;
      start = end + 1;
    }
  };
  auto grids = Matrix<Matrix<int, 2, 2>, 3, 3>(Matrix<int, 2, 2>(1));
  grids[0][1] = Matrix<int, 2, 2>{{10, -2}, {3, 400}};
  check(grids);
  check(vectorOf<Ket<complex, 3>>({complex(1, 2), complex(-0.5, 0), complex(3, -1)}));
  check(Tensor<int, 2, 5>(7));
  check(Bra<Ket<int, 3>, 2>(Ket<int, 3>(5)));
  check(Bra<int, 3>{1, -2, 30});
  EXPECT_EQ(toText(matrixOf<F, 3, 3>({{F(1, 2), 3, -1}, {4, F(5, 3), 0}, {F(-7, 4), 8, 9}}),
                   {.brackets = BracketGlyphs::Unicode}),
            lines({"⎛ 1/2  3  -1⎞", "⎜  4  5/3  0⎟", "⎝-7/4  8   9⎠"}));
}

// A user's element that draws brackets of its own, in the glyphs the caller chose.
struct Interval {
  int lo = 0, hi = 0;
};

TextBox& appendValue(TextBox& box, const Interval& x, PrintOptions options) {
  auto printed = std::make_unique<TextBox>();
  printed->appendText(std::to_string(x.lo).c_str()).appendText(",").appendText(std::to_string(x.hi).c_str());
  addBrackets(*printed, options.brackets);
  return box.append(std::move(printed));
}
TextBox& appendValue(TextBox& box, const Interval& x) { return appendValue(box, x, {}); }

TEST(Printing, AnElementOfOnesOwnTakesTheOptions) {
  const Bra<Interval, 2> row{Interval{1, 2}, Interval{-3, 4}};
  EXPECT_EQ(printed(row), lines({"<<1,2> <-3,4>>"}));
  EXPECT_EQ(toText(row, {.brackets = BracketGlyphs::Unicode}), lines({"⟨⟨1,2⟩ ⟨-3,4⟩⟩"}));
  TextBox alone;  // the two-argument form, which Printable asks for
  EXPECT_EQ(rendered(appendValue(alone, Interval{5, 6})), lines({"<5,6>"}));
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
      text.substr(std::size_t{31} * 126),
      "\\\\\\\\\\0 0/ \\0 0// \\\\0 0/ \\0 0/// \\\\\\0 0/ \\0 0// \\\\0 0/ \\0 0//// \\\\\\\\0 0/ \\0 0// "
      "\\\\0 0/ \\0 0/// \\\\\\0 0/ \\0 0// \\\\0 0/ \\0 1/////\n");
  for (std::size_t line = 0; line < 32; ++line) EXPECT_EQ(text[line * 126 + 125], '\n');
}

// An element of one's own two lines high: nothing but measuring tells a printer its height.
struct Tall {
  int top = 0;
};
TextBox& appendValue(TextBox& box, const Tall& x) {
  auto stack = std::make_unique<TextBox>(nullptr, TextBox::Vertical);
  stack->appendText(std::to_string(x.top).c_str()).appendText("-");
  return box.append(std::move(stack));
}

// A row of one's own, derived from a Bra, that lays itself out as a column.
struct StackedRow : Bra<double, 2> {
  using Bra::Bra;
};
TextBox& appendValue(TextBox& box, const StackedRow& r, PrintOptions options) {
  return appendValue(box, Ket<double, 2>(r.read()[0]), options);
}
// And a column of one's own that lays itself out as a row.
struct LyingColumn : Ket<double, 2> {
  using Ket::Ket;
};
TextBox& appendValue(TextBox& box, const LyingColumn& c, PrintOptions options) {
  return appendValue(box, Bra<double, 2>(c.read()[0]), options);
}

// Whether two trees have the same boxes: flags, texts and children, in order.
void expectSameTree(const TextBox& a, const TextBox& b, const std::string& where) {
  ASSERT_EQ(a.flags(), b.flags()) << where;
  ASSERT_EQ(a.text() == nullptr, b.text() == nullptr) << where;
  if (a.text() != nullptr) {
    ASSERT_STREQ(a.text(), b.text()) << where;
  }
  ASSERT_EQ(a.childCount(), b.childCount()) << where;
  PtrListIterator ia(a.children());
  PtrListIterator ib(b.children());
  for (int i = 0; ia.valid(); ia.next(), ib.next(), ++i)
    expectSameTree(*static_cast<const TextBox*>(ia.item()), *static_cast<const TextBox*>(ib.item()),
                   where + "/" + std::to_string(i));
}

// A column of rows prints as the tree that stacking its bracketed rows, rebuilding them into
// columns and bracketing gives: the same boxes in the same places, not only the same text.
TEST(Printing, AGridIsItsStackOfRowsRebuiltIntoColumns) {
  const auto check = [](const auto& matrix, const char* what) {
    TextBox printedBox;
    appendValue(printedBox, matrix);
    auto column = std::make_unique<TextBox>();
    auto stack = std::make_unique<TextBox>(nullptr, TextBox::Vertical);
    for (const auto& row : matrix) appendValue(*stack, row);
    column->append(std::move(stack));
    addBrackets(rowsToColumns(*column));
    TextBox spelledOut;
    spelledOut.append(std::move(column));
    expectSameTree(printedBox, spelledOut, what);
    EXPECT_EQ(rendered(printedBox), rendered(spelledOut)) << what;
  };
  const auto grid = matrixOf<F, 3, 3>({{F(1, 2), 3, -1}, {4, F(5, 3), 0}, {F(-7, 4), 8, 9}});
  check(grid, "3 x 3");
  check(matrixOf<F, 1, 3>({{2, F(1, 3), 2}}), "one row");
  check(Matrix<F, 3, 1>(F(1, 2)), "one column");
  check(Matrix<M, 2, 3>(fractionMatrix(1, F(1, 2), -3, 4)), "grid of grids");
  check(Tensor<float, 2, 6>(1.0f), "tensor");
  Matrix<Tall, 2, 2> tall;
  for (int i = 0; i < 2; ++i)
    for (int j = 0; j < 2; ++j) tall[i][j].top = 10 * i + j;
  check(tall, "elements of one's own");
  EXPECT_EQ(printed(tall), lines({"/ 0  1\\", "| -  -|", "|10 11|", "\\ -  -/"}));
}

// The printers hand the brackets the height the type decides; it is the height the layout
// measures, and not known (0) where an element, a row or a column of one's own decides it.
TEST(Printing, TheHeightATypeDecidesIsTheMeasuredOne) {
  const auto check = [](const auto& value, std::size_t expected) {
    using V = std::remove_cvref_t<decltype(value)>;
    TextBox line;
    appendValue(line, value);
    std::size_t height = 0;
    line.measure(&height);
    EXPECT_EQ(height, expected);
    const std::size_t known = detail::printedHeight<V>();
    EXPECT_EQ(known, known == 0 ? 0 : height) << toText(value);
    return known;
  };
  EXPECT_EQ(check(Bra<double, 3>(1.5), 1), 1u);
  EXPECT_EQ(check(Ket<complex, 4>(complex(1, 2)), 4), 4u);
  EXPECT_EQ(check(Ket<Bra<F, 2>, 3>(Bra<F, 2>(F(1, 2))), 3), 3u);
  EXPECT_EQ(check(Matrix<M, 3, 2>(fractionMatrix(1, 0, 0, 1)), 6), 6u);
  EXPECT_EQ(check(Ket<Ket<double, 2>, 3>(Ket<double, 2>(1.0)), 6), 6u);
  EXPECT_EQ(check(Bra<Ket<Long, 3>, 2>(Ket<Long, 3>(7)), 3), 3u);
  EXPECT_EQ(check(Tensor<float, 2, 7>(1.0f), 8), 8u);
  EXPECT_EQ(check(Ket<bcd, 2>(bcd(1)), 2), 2u);
  EXPECT_EQ(check(Ket<Tall, 3>(), 6), 0u);
  EXPECT_EQ(check(Bra<Interval, 2>(), 1), 0u);
  EXPECT_EQ(check(Ket<StackedRow, 2>(StackedRow(1.0)), 4), 0u);
  EXPECT_EQ(check(Bra<LyingColumn, 2>(LyingColumn(1.0)), 1), 0u);
}
}  // namespace
