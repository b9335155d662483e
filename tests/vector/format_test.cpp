#include <ordavine/format.h>
#include <ordavine/scalar/bcd.h>
#include <ordavine/scalar/fraction.h>
#include <ordavine/vector/stream.h>
#include <ordavine/vector/tensor.h>
#include <ordavine/vector/to_text.h>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <version>

using namespace ordavine;

namespace {
using F = Fraction<Long>;

template <class V>
std::string streamed(const V& value) {
  std::ostringstream out;
  out << value;
  return out.str();
}

// Each kind of value, written as fmt writes it and as << does. <ordavine/format.h> includes
// fmt/ranges.h, whose formatter of ranges would otherwise claim the Vector kinds too.
template <class Format>
void expectTheTextOfTheStream(Format format) {
  const Matrix<F, 2, 2> matrix{{F(1, 2), 3}, {-4, F(5, 3)}};
  EXPECT_EQ(format(Bra<int, 3>{1, -2, 30}), streamed(Bra<int, 3>{1, -2, 30}));
  EXPECT_EQ(format(Ket<double, 2>{0.5, -4}), streamed(Ket<double, 2>{0.5, -4}));
  EXPECT_EQ(format(matrix), streamed(matrix));
  EXPECT_EQ(format(Matrix<Matrix<int, 2, 2>, 2, 2>(5)), streamed(Matrix<Matrix<int, 2, 2>, 2, 2>(5)));
  EXPECT_EQ(format(Tensor<float, 2, 3>(1.0f)), streamed(Tensor<float, 2, 3>(1.0f)));
  EXPECT_EQ(format(F(1, 3)), "1/3");
  EXPECT_EQ(format(bcd(2) / bcd(3)), "0.667");
}

TEST(Format, FmtWritesTheTextOfTheStream) {
  expectTheTextOfTheStream([](const auto& value) { return fmt::format("{}", value); });
  EXPECT_EQ(fmt::format("[{}] [{:}]", F(1, 3), F(-2)), "[1/3] [-2]");
}

TEST(Format, FmtTakesTheUnicodeBrackets) {
  const Matrix<F, 2, 2> matrix(F(1, 2));
  std::string unicode = toText(matrix, {.brackets = BracketGlyphs::Unicode});
  unicode.pop_back();
  EXPECT_EQ(fmt::format("{:u}", matrix), unicode);
  EXPECT_EQ(fmt::format("{:u}", Bra<int, 2>{1, 2}), "\u27e81 2\u27e9");
  EXPECT_EQ(fmt::format("{:u}", F(1, 2)), "1/2");
}

// With a message that names the options there are.
TEST(Format, FmtRefusesOtherOptions) {
  const Bra<int, 2> row{1, 2};
  for (const char* format : {"{:x}", "{:uu}", "{:>10}", "{:u5}"}) {
    try {
      static_cast<void>(fmt::format(fmt::runtime(format), row));
      ADD_FAILURE() << format << " is taken";
    } catch (const fmt::format_error& error) {
      EXPECT_STREQ(error.what(), "a printed layout takes no format options but \"u\"") << format;
    }
  }
}

#if defined(__cpp_lib_format)
TEST(Format, StdWritesTheTextOfTheStream) {
  expectTheTextOfTheStream([](const auto& value) { return std::format("{}", value); });
  EXPECT_EQ(std::format("{:u}", Bra<int, 2>{1, 2}), "\u27e81 2\u27e9");
  const Bra<int, 2> row{1, 2};
  EXPECT_THROW(static_cast<void>(std::vformat("{:x}", std::make_format_args(row))), std::format_error);
}
#else
TEST(Format, StdWritesTheTextOfTheStream) { GTEST_SKIP() << "this standard library has no std::format"; }
#endif
}  // namespace
