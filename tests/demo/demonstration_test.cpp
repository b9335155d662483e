#include "demo/demonstration.h"
#include "demo/line_output.h"
#include "demo/sections.h"
#include "scalar/complex.h"
#include "scalar/random.h"
#include "support/render.h"
#include "vector/arithmetic.h"
#include "vector/random_fill.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace {
std::string demonstration(PlainUnsigned seed) {
  seedRandom(seed);
  std::ostringstream out;
  runDemonstration(out);
  return out.str();
}

std::vector<std::string> splitLines(const std::string& text) {
  std::vector<std::string> result;
  std::size_t start = 0;
  for (std::size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
    result.push_back(text.substr(start, end - start));
  EXPECT_EQ(start, text.size()) << "the output ends with a line feed";
  return result;
}

std::string header(const std::string& title, std::size_t rule) {
  return "\n" + title + "\n" + std::string(rule, '=') + "\n";
}

const std::string banner =
    "Demo programm to show capabilities of recursive Vector/Matrix/Tensor templates\n"
    "I have tried to use different combinations of functions and template arguments\n\n";
const std::string closing =
    "\n====================================================\n"
    "Note:\n"
    "   You can redirect output using e.g.:\n\n"
    "       ordavine >ordavine.txt\n";

TEST(Demonstration, BannerHeadersAndClosingNoteAreExact) {
  const std::string text = demonstration(1);
  ASSERT_EQ(text.compare(0, banner.size(), banner), 0);
  ASSERT_GE(text.size(), closing.size());
  EXPECT_EQ(text.substr(text.size() - closing.size()), closing);

  const struct {
    const char* title;
    std::size_t rule;
  } headers[] = {
      {"Let us start Vector<double>", 27},
      {"We can use as underlying class also standard complex class...", 61},
      {"...Or our own Fraction<long>", 28},
      {"Now we proceed with standard bcd class", 38},
      {"Or we use something exotic like Matrix<Fraction<long>,3,3> (!)", 62},
      {"And at the end just 10-dimensional Kroneker's tensor", 52},
  };
  EXPECT_EQ(text.compare(banner.size(), header(headers[0].title, 27).size(), header(headers[0].title, 27)),
            0);
  std::size_t at = banner.size();
  for (const auto& h : headers) {
    const std::size_t found = text.find(header(h.title, h.rule), at);
    ASSERT_NE(found, std::string::npos) << h.title;
    at = found + 1;
  }
  EXPECT_EQ(text.find(header(headers[5].title, 52) + "\n/////1 0\\"), at - 1);
}

// Heights of the printed blocks, and what separates them, section by section.
TEST(Demonstration, EveryBlockHasItsHeightAndSeparator) {
  const std::vector<std::string> lines = splitLines(demonstration(7));
  std::size_t i = 0;
  const auto expectLine = [&](const std::string& line) {
    ASSERT_LT(i, lines.size());
    EXPECT_EQ(lines[i], line) << "line " << i;
    ++i;
  };
  // A block of `height` lines of one width, then `blank` empty lines.
  const auto expectBlock = [&](int height, int blank) {
    ASSERT_LE(i + static_cast<std::size_t>(height + blank), lines.size());
    const std::size_t width = lines[i].size();
    EXPECT_GT(width, 0u) << "line " << i;
    for (int k = 0; k < height; ++k, ++i) EXPECT_EQ(lines[i].size(), width) << "line " << i;
    for (int k = 0; k < blank; ++k) expectLine("");
  };
  const auto expectHeader = [&](const std::string& title) {
    expectLine("");
    expectLine(title);
    expectLine(std::string(title.size(), '='));
  };

  expectLine("Demo programm to show capabilities of recursive Vector/Matrix/Tensor templates");
  expectLine("I have tried to use different combinations of functions and template arguments");
  expectLine("");
  expectHeader("Let us start Vector<double>");
  expectLine("");
  expectLine("Bra vector arithmetics:");
  expectLine("");
  for (int k = 0; k < 5; ++k) expectBlock(1, 1);
  expectHeader("We can use as underlying class also standard complex class...");
  expectLine("");
  expectLine("Vector arithmetic with Ket vectors:");
  expectLine("");
  expectBlock(6, 2);
  expectBlock(6, 2);
  expectHeader("...Or our own Fraction<long>");
  expectLine("");
  expectLine("Vector/matrix multiplication:");
  expectLine("");
  expectBlock(5, 1);
  expectBlock(3, 1);
  expectBlock(5, 1);
  expectBlock(5, 0);
  expectHeader("Now we proceed with standard bcd class");
  expectLine("");
  expectLine("We find a solution of system of equations:");
  expectLine("");
  expectBlock(7, 0);
  expectHeader("Or we use something exotic like Matrix<Fraction<long>,3,3> (!)");
  expectLine("");
  expectLine("We find inverted matrix and multiply it by original:");
  expectLine("");
  expectBlock(6, 0);
  expectHeader("And at the end just 10-dimensional Kroneker's tensor");
  expectLine("");
  ASSERT_LT(i + 32, lines.size());
  for (int k = 0; k < 32; ++k, ++i) EXPECT_EQ(lines[i].size(), 125u) << "line " << i;
  expectLine("");
  expectLine(std::string(52, '='));
  expectLine("Note:");
  expectLine("   You can redirect output using e.g.:");
  expectLine("");
  expectLine("       ordavine >ordavine.txt");
  EXPECT_EQ(i, lines.size()) << "nothing follows the example line";
}

template <class... Items>
std::string line(const Items&... items) {
  TextBox box;
  appendItems(box, items...);
  return rendered(box);
}

// The first two sections, rebuilt here from the same draws: the operands are drawn a, b, then
// the scalar, and every equation shows the same operands.
TEST(Demonstration, TheVectorSectionsPrintTheirOperandsAndResults) {
  for (PlainUnsigned seed : {3u, 99u, 4242u}) {
    seedRandom(seed);
    std::ostringstream rows;
    showBraArithmetic(rows);
    std::ostringstream columns;
    showKetArithmetic(columns);

    seedRandom(seed);
    Bra<double, 7> a;
    Bra<double, 7> b;
    double x;
    randomize(a);
    randomize(b);
    randomize(x);
    EXPECT_EQ(rows.str(), "\nBra vector arithmetics:\n\n" + line(a, "+", b, "=", a + b) + "\n" +
                              line(a, "-", b, "=", a - b) + "\n" + line("-", b, "=", -b) + "\n" +
                              line(a, "*", x, "=", a * x) + "\n" + line(x, "*", b, "=", x * b) + "\n")
        << "seed " << seed;

    Ket<complex, 6> p;
    Ket<complex, 6> q;
    complex z;
    randomize(p);
    randomize(q);
    randomize(z);
    EXPECT_EQ(columns.str(),
              "\nVector arithmetic with Ket vectors:\n\n" +
                  line(p, "+", q, "=", p + q, "    ", p, "-", q, "=", p - q) + "\n\n" +
                  line("-", q, "=", -q, "    ", p, "*", z, "=", p * z, "    ", z, "*", q, "=", z * q) +
                  "\n\n")
        << "seed " << seed;
  }
}

TEST(Demonstration, SectionsTakeTheirDraws) {
  const struct {
    void (*run)(std::ostream&);
    std::uint64_t draws;
  } cases[] = {
      {showBraArithmetic, 30},
      {showKetArithmetic, 52},
      {[](std::ostream& out) {
         Matrix<Fraction<Long>, 3, 5> m;
         showVectorMatrixProducts(m, out);
       },
       2 * (15 + 3 + 5 + 5 + 15)},
      {[](std::ostream& out) {
         Matrix<bcd, 7, 7> m;
         showEquationSolution(m, out);
       },
       2 * 49},
      {[](std::ostream& out) {
         Matrix<Matrix<Fraction<Long>, 2, 2>, 3, 3> m;
         showMatrixInverse(m, out);
       },
       2 * 36},
  };
  for (const auto& c : cases) {
    seedRandom(5);
    std::ostringstream out;
    c.run(out);
    EXPECT_EQ(drawsSinceSeed(), c.draws);
  }
}

// Negating a zero prints -0; where x is zero, a * x prints -0 at the negative elements of a.
TEST(Demonstration, NegativeZeroShowsItsSign) {
  bool sawNegativeZero = false;
  for (PlainUnsigned seed = 1; seed < 200 && !sawNegativeZero; ++seed) {
    seedRandom(seed);
    std::ostringstream out;
    showBraArithmetic(out);
    sawNegativeZero =
        out.str().find("-0 ") != std::string::npos || out.str().find("-0>") != std::string::npos;
  }
  EXPECT_TRUE(sawNegativeZero);
}

// A stream that refuses every byte.
class FullDevice : public std::streambuf {
protected:
  int_type overflow(int_type) override { return traits_type::eof(); }
  std::streamsize xsputn(const char*, std::streamsize) override { return 0; }
};

TEST(Demonstration, AnUnwritableOutputIsReportedAsAFailure) {
  FullDevice device;
  std::ostream out(&device);
  std::ostringstream err;
  seedRandom(1);
  runDemonstration(out);
  EXPECT_EQ(finishOutput(out, err), 1);
  EXPECT_EQ(err.str(), std::string(programName) + ": cannot write standard output\n");

  std::ostringstream good;
  std::ostringstream quiet;
  good << "text";
  EXPECT_EQ(finishOutput(good, quiet), 0);
  EXPECT_EQ(quiet.str(), "");
}
}  // namespace
