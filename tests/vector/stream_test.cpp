#include <ordavine/scalar/fraction.h>
#include <ordavine/vector/stream.h>
#include <ordavine/vector/tensor.h>
#include <ordavine/vector/to_text.h>

#include "support/render.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

using namespace ordavine;

// A type with no printed form.
struct Silent {};

namespace {
using F = Fraction<Long>;

template <class V>
concept Streamable = requires(std::ostream& out, const V& v) { out << v; };

static_assert(Printable<Bra<int, 2>> && Printable<Matrix<Matrix<unsigned long, 2, 2>, 2, 2>> && Printable<F>);
static_assert(!Printable<Bra<bool, 2>> && !Printable<Ket<char, 2>>);
static_assert(!Printable<Bra<Silent, 2>> && !Printable<Matrix<Silent, 2, 2>> &&
              !Printable<Tensor<Silent, 2, 3>>);
static_assert(Streamable<Matrix<F, 2, 2>> && Streamable<F> && !Streamable<Ket<Silent, 2>>);

template <class V>
std::string streamed(const V& value) {
  std::ostringstream out;
  out << value;
  return out.str();
}

// What << writes is the text of toText: the 2-D layout, integers in decimal.
TEST(VectorStream, WritesThePrintedLayout) {
  const struct {
    std::string streamed, text, expected;
  } cases[] = {
      {streamed(Bra<int, 3>{1, -2, 30}), toText(Bra<int, 3>{1, -2, 30}), lines({"<1 -2 30>"})},
      {streamed(Ket<unsigned, 2>{4, 10}), toText(Ket<unsigned, 2>{4, 10}), lines({"/ 4\\", "\\10/"})},
      {streamed(Matrix<long long, 2, 2>{{-1, 200}, {3, 4}}),
       toText(Matrix<long long, 2, 2>{{-1, 200}, {3, 4}}), lines({"/-1 200\\", "\\ 3  4 /"})},
      {streamed(Matrix<Matrix<int, 2, 2>, 2, 2>(5)), toText(Matrix<Matrix<int, 2, 2>, 2, 2>(5)),
       lines({"//5 0\\ /0 0\\\\", "|\\0 5/ \\0 0/|", "|/0 0\\ /5 0\\|", "\\\\0 0/ \\0 5//"})},
      {streamed(Tensor<short, 2, 3>(short{7})), toText(Tensor<short, 2, 3>(short{7})),
       lines({"//7 0\\ /0 0\\\\", "\\\\0 0/ \\0 7//"})},
      {streamed(F(-3, 4)), toText(F(-3, 4)), lines({"-3/4"})},
      // The values over a zero denominator print as themselves, in a matrix too.
      {streamed(F(0, 0)), toText(F(0, 0)), lines({"0/0"})},
      {streamed(F(1) / F(0) - F(1) / F(0)), toText(F(1) / F(0) - F(1) / F(0)), lines({"0/0"})},
      {streamed(Matrix<F, 2, 2>{{F(1, 0), F(0, 0)}, {F(-7, 0), F(0)}}),
       toText(Matrix<F, 2, 2>{{F(1, 0), F(0, 0)}, {F(-7, 0), F(0)}}), lines({"/ 1/0 0/0\\", "\\-1/0  0 /"})},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(c.streamed, c.text);
    EXPECT_EQ(c.text, c.expected);
  }
}

TEST(VectorStream, ChainsAndLeavesTheStreamGood) {
  std::ostringstream out;
  out << Bra<int, 2>{1, 2} << "=" << Bra<int, 2>{1, 2};
  EXPECT_EQ(out.str(), "<1 2>\n=<1 2>\n");
  EXPECT_TRUE(out.good());
}
}  // namespace
