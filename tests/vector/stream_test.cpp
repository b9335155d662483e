#include <ordavine/scalar/bcd.h>
#include <ordavine/scalar/fraction.h>
#include <ordavine/vector/stream.h>
#include <ordavine/vector/tensor.h>
#include <ordavine/vector/to_text.h>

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
static_assert(Streamable<Matrix<F, 2, 2>> && Streamable<F> && Streamable<bcd> && !Streamable<Ket<Silent, 2>>);

template <class V>
std::string streamed(const V& value) {
  std::ostringstream out;
  out << value;
  return out.str();
}

// What << writes is the layout of toText, its lines joined by line feeds with none after the
// last, integers in decimal.
TEST(VectorStream, WritesThePrintedLayoutAsOneItem) {
  const struct {
    std::string streamed, text;
  } cases[] = {
      {streamed(Bra<int, 3>{1, -2, 30}), "<1 -2 30>"},
      {streamed(Ket<unsigned, 2>{4, 10}), "/ 4\\\n\\10/"},
      {streamed(Matrix<long long, 2, 2>{{-1, 200}, {3, 4}}), "/-1 200\\\n\\ 3  4 /"},
      {streamed(Matrix<Matrix<int, 2, 2>, 2, 2>(5)),
       "//5 0\\ /0 0\\\\\n|\\0 5/ \\0 0/|\n|/0 0\\ /5 0\\|\n\\\\0 0/ \\0 5//"},
      {streamed(Tensor<short, 2, 3>(short{7})), "//7 0\\ /0 0\\\\\n\\\\0 0/ \\0 7//"},
      {streamed(F(-3, 4)), "-3/4"},
      {streamed(bcd(2) / bcd(3)), "0.667"},
      // The values over a zero denominator print as themselves, in a matrix too.
      {streamed(F(0, 0)), "0/0"},
      {streamed(F(1) / F(0) - F(1) / F(0)), "0/0"},
      {streamed(Matrix<F, 2, 2>{{F(1, 0), F(0, 0)}, {F(-7, 0), F(0)}}), "/ 1/0 0/0\\\n\\-1/0  0 /"},
  };
  for (const auto& c : cases) EXPECT_EQ(c.streamed, c.text);
}

// A value is one item of a line, as a number is: the writer ends the line.
TEST(VectorStream, ChainsWithTheLineEndedByTheWriter) {
  std::ostringstream out;
  out << "[" << F(1, 3) << "] " << Bra<int, 2>{1, 2} << "=" << Bra<int, 2>{1, 2} << '\n';
  const Matrix<F, 2, 2> m(F(1, 2));
  out << m << '\n';
  EXPECT_EQ(out.str(), "[1/3] <1 2>=<1 2>\n" + toText(m));
  EXPECT_TRUE(out.good());
}
}  // namespace
