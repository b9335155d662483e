#include <ordavine/scalar/complex.h>
#include <ordavine/scalar/random.h>
#include <ordavine/scalar/wrapping.h>
#include <ordavine/vector/arithmetic.h>
#include <ordavine/vector/linear_system.h>

#include "demo/demonstration.h"
#include "demo/line_output.h"
#include "demo/sections.h"
#include "support/exact.h"
#include "support/flavour.h"
#include "support/hand_draws.h"
#include "support/hand_filled.h"
#include "support/printed.h"
#include "support/render.h"
#include "support/sections_before.h"

#include <gtest/gtest.h>

#include <array>
#include <sstream>
#include <string>
#include <vector>

using namespace ordavine;
using namespace ordavine::demo;

namespace {
// What a whole run writes: standard output, and the notes on standard error.
struct Run {
  std::string out, notes;
};

Run runWithSeed(std::uint32_t seed) {
  seedRandom(seed);
  std::ostringstream out;
  std::ostringstream notes;
  runDemonstration(out, {notes, flavourName});
  return {out.str(), notes.str()};
}

// One of the matrix sections alone, from a seed, with a default-constructed matrix as the
// entry point gives it.
template <class SectionMatrix>
Run runSection(void (*section)(SectionMatrix&, std::ostream&, const MessageStream&), std::uint32_t seed) {
  seedRandom(seed);
  SectionMatrix m;
  std::ostringstream out;
  std::ostringstream notes;
  section(m, out, {notes, flavourName});
  return {out.str(), notes.str()};
}

std::string demonstration(std::uint32_t seed) { return runWithSeed(seed).out; }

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

// The first two sections against values worked out here: the operands drawn by hand, a, b,
// then the scalar, and every result computed element by element on the plain doubles and
// complexes, without the Vector operations.
template <class V, class Op>
V elementwise(const V& a, const V& b, Op op) {
  V result;
  for (int i = 0; i < V::size; ++i) result[i] = op(a.read()[i], b.read()[i]);
  return result;
}

template <class V>
V drawn(typename V::ElementType (*draw)()) {
  V v;
  for (int i = 0; i < V::size; ++i) v[i] = draw();
  return v;
}

TEST(Demonstration, TheVectorSectionsPrintTheirOperandsAndResults) {
  for (std::uint32_t seed : {3u, 99u, 4242u}) {
    seedRandom(seed);
    const auto a = drawn<Bra<double, 7>>(drawDouble);
    const auto b = drawn<Bra<double, 7>>(drawDouble);
    const double x = drawDouble();
    const auto p = drawn<Ket<complex, 6>>(drawComplex);
    const auto q = drawn<Ket<complex, 6>>(drawComplex);
    const complex z = drawComplex();

    seedRandom(seed);
    std::ostringstream rows;
    showBraArithmetic(rows);
    std::ostringstream columns;
    showKetArithmetic(columns);

    const auto sum = [](auto u, auto v) { return u + v; };
    const auto difference = [](auto u, auto v) { return u - v; };
    const auto negated = [](auto, auto v) { return -v; };
    EXPECT_EQ(rows.str(),
              "\nBra vector arithmetics:\n\n" + line(a, "+", b, "=", elementwise(a, b, sum)) + "\n" +
                  line(a, "-", b, "=", elementwise(a, b, difference)) + "\n" +
                  line("-", b, "=", elementwise(a, b, negated)) + "\n" +
                  line(a, "*", x, "=", elementwise(a, a, [x](double u, double) { return u * x; })) + "\n" +
                  line(x, "*", b, "=", elementwise(b, b, [x](double u, double) { return x * u; })) + "\n")
        << "seed " << seed;
    EXPECT_EQ(columns.str(),
              "\nVector arithmetic with Ket vectors:\n\n" +
                  line(p, "+", q, "=", elementwise(p, q, sum), "    ", p, "-", q, "=",
                       elementwise(p, q, difference)) +
                  "\n\n" +
                  line("-", q, "=", elementwise(p, q, negated), "    ", p, "*", z, "=",
                       elementwise(p, p, [z](complex u, complex) { return u * z; }), "    ", z, "*", q, "=",
                       elementwise(q, q, [z](complex u, complex) { return z * u; })) +
                  "\n\n")
        << "seed " << seed;
  }
}

// The last three sections against values worked out here: their operands drawn by hand in
// the order the section draws them, their results computed exactly, without the Fraction,
// bcd or Vector operations, and the whole printed text compared.
using F = Fraction<Long>;
using M = Matrix<F, 2, 2>;
using BlockMatrix = Ket<Bra<M, 3>, 3>;

F asFraction(const Exact& x) {
  EXPECT_TRUE(x.numerator() >= INT32_MIN && x.numerator() <= INT32_MAX && x.denominator() <= INT32_MAX);
  F f;
  f.numerator = static_cast<Long>(x.numerator());
  f.denominator = static_cast<Long>(x.denominator());
  return f;
}

Exact asExact(const F& f) { return Exact(Wide{f.numerator}, Wide{f.denominator}); }

template <int R, int C>
Exact at(const Ket<Bra<F, C>, R>& m, int i, int j) {
  return asExact(m.read()[i].read()[j]);
}

// m first, then p, u and w, and n after the third line.
TEST(Demonstration, TheFractionSectionPrintsItsProductsOfOperandsInDrawingOrder) {
  for (std::uint32_t seed : {3u, 99u, 4242u}) {
    seedRandom(seed);
    const auto m = drawnFractions<Matrix<F, 3, 5>>();
    const auto p = drawnFractions<Bra<F, 3>>();
    const auto u = drawnFractions<Bra<F, 5>>();
    const auto w = drawnFractions<Ket<F, 5>>();
    const auto n = drawnFractions<Ket<Bra<F, 3>, 5>>();

    Exact inner;
    for (int j = 0; j < 5; ++j) inner = inner + asExact(u.read()[j]) * asExact(w.read()[j]);
    Bra<F, 5> rowTimesMatrix;
    for (int j = 0; j < 5; ++j) {
      Exact sum;
      for (int i = 0; i < 3; ++i) sum = sum + asExact(p.read()[i]) * at(m, i, j);
      rowTimesMatrix[j] = asFraction(sum);
    }
    Ket<F, 3> matrixTimesColumn;
    Ket<Bra<F, 3>, 3> matrixTimesMatrix;
    for (int i = 0; i < 3; ++i) {
      Exact sum;
      for (int j = 0; j < 5; ++j) sum = sum + at(m, i, j) * asExact(w.read()[j]);
      matrixTimesColumn[i] = asFraction(sum);
      for (int j = 0; j < 3; ++j) {
        Exact element;
        for (int k = 0; k < 5; ++k) element = element + at(m, i, k) * at(n, k, j);
        matrixTimesMatrix[i][j] = asFraction(element);
      }
    }

    const auto run = runSection(showVectorMatrixProducts, seed);
    EXPECT_EQ(run.out, "\nVector/matrix multiplication:\n\n" + line(u, "*", w, "=", asFraction(inner)) +
                           "\n" + line(p, "*", m, "=", rowTimesMatrix) + "\n" +
                           line(m, "*", w, "=", matrixTimesColumn) + "\n" +
                           line(m, "*", n, "=", matrixTimesMatrix))
        << "seed " << seed;
    EXPECT_EQ(run.notes, "") << "seed " << seed;
  }
}

// Seeds whose system the elimination solves accurately (every exact pivot on the diagonal is
// non-zero) and whose solution prints the same a little either side of its exact value.
TEST(Demonstration, TheBcdSectionPrintsTheSystemItsSolutionAndTheOnesItGivesBack) {
  int checked = 0;
  for (std::uint32_t seed = 1; checked < 5; ++seed) {
    seedRandom(seed);
    Matrix<bcd, 7, 7> m;
    ExactMatrix<7> a;
    for (int i = 0; i < 7; ++i) {
      for (int j = 0; j < 7; ++j) {
        const DrawnQuotient q = drawQuotient();
        a[i][j] = Exact(q.numerator, q.denominator);
        m[i][j] = bcd(a[i][j].value(), bcd::fullPrecision);
      }
    }
    if (!leadingPartsInvertible(a, std::to_array<std::size_t>({1, 2, 3, 4, 5, 6, 7}))) continue;
    const std::optional<ExactMatrix<7>> found = exactInverse(a);
    if (!found.has_value()) FAIL() << "seed " << seed << ": invertible by its leading parts, yet no inverse";
    const ExactMatrix<7>& inverse = *found;
    Ket<bcd, 7> solution;
    bool clearlyPrinted = true;
    for (int i = 0; i < 7; ++i) {
      Exact x;
      for (int j = 0; j < 7; ++j) x = x + inverse[i][j];  // times a right-hand side of ones
      const long double value = x.value();
      solution[i] = bcd(value, bcd::fullPrecision);
      const long double margin = 1e-9L * (value < 0 ? -value : value);
      clearlyPrinted = clearlyPrinted && value != 0 &&
                       printed(bcd(value - margin, bcd::fullPrecision)) ==
                           printed(bcd(value + margin, bcd::fullPrecision));
    }
    if (!clearlyPrinted) continue;

    const auto run = runSection(showEquationSolution, seed);
    EXPECT_EQ(run.out, "\nWe find a solution of system of equations:\n\n" +
                           line(m, "*", solution, "=", Ket<bcd, 7>(bcd(1))))
        << "seed " << seed;
    EXPECT_EQ(run.notes, "") << "seed " << seed;
    ++checked;
  }
}

// The block matrix drawn by hand, and the same values as one 6 x 6 matrix.
struct DrawnBlocks {
  Matrix<M, 3, 3> blocks;
  ExactMatrix<6> whole;
};

DrawnBlocks drawBlocks() {
  DrawnBlocks drawn;
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j)
      for (int k = 0; k < 2; ++k)
        for (int l = 0; l < 2; ++l) {
          const F f = drawFraction();
          drawn.blocks[i][j][k][l] = f;
          drawn.whole[2 * i + k][2 * j + l] = asExact(f);
        }
  return drawn;
}

BlockMatrix asBlocks(const ExactMatrix<6>& whole) {
  BlockMatrix blocks;
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j)
      for (int k = 0; k < 2; ++k)
        for (int l = 0; l < 2; ++l) blocks[i][j][k][l] = asFraction(whole[2 * i + k][2 * j + l]);
  return blocks;
}

bool fitsSmall(const ExactMatrix<6>& a, std::int64_t bound) {
  for (const auto& row : a)
    for (const Exact& x : row)
      if (x.numerator() <= -bound || x.numerator() >= bound || x.denominator() >= bound) return false;
  return true;
}

// Seeds whose blocks the elimination meets only as invertible pivots on the diagonal and whose
// inverse has small entries: the section's 32-bit fractions then give the exact inverse.
TEST(Demonstration, TheInverseSectionPrintsTheMatrixItsInverseAndTheIdentity) {
  int checked = 0;
  for (std::uint32_t seed = 1; checked < 5; ++seed) {
    seedRandom(seed);
    const DrawnBlocks m = drawBlocks();
    if (!leadingPartsInvertible(m.whole, std::to_array<std::size_t>({2, 4, 6}))) continue;
    const std::optional<ExactMatrix<6>> found = exactInverse(m.whole);
    if (!found.has_value()) FAIL() << "seed " << seed << ": invertible by its leading parts, yet no inverse";
    const ExactMatrix<6>& inverse = *found;
    if (!fitsSmall(inverse, 1000)) continue;

    const auto run = runSection(showMatrixInverse, seed);
    EXPECT_EQ(run.out, "\nWe find inverted matrix and multiply it by original:\n\n" +
                           line(m.blocks, "*", asBlocks(inverse), "=", asBlocks(m.whole * inverse)))
        << "seed " << seed;
    EXPECT_EQ(run.notes, "") << "seed " << seed;
    ++checked;
  }
}

// a * b over 32-bit fractions in the order the products are defined: block (i, j) is
// ((0 + a(i,0) b(0,j)) + a(i,1) b(1,j)) + a(i,2) b(2,j), each block product summed the same
// way, so that wrapping happens where it happens in the section.
BlockMatrix blockProduct(const BlockMatrix& a, const BlockMatrix& b) {
  const auto element = [](const BlockMatrix& x, int i, int j, int k, int l) {
    return x.read()[i].read()[j].read()[k].read()[l];
  };
  BlockMatrix product;
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j)
      for (int k = 0; k < 2; ++k)
        for (int l = 0; l < 2; ++l) {
          F sum(0);
          for (int q = 0; q < 3; ++q) {
            F block(0);
            for (int r = 0; r < 2; ++r) block = block + element(a, i, q, k, r) * element(b, q, j, r, l);
            sum = sum + block;
          }
          product[i][j][k][l] = sum;
        }
  return product;
}

// Where the elimination's 32-bit fractions wrap, the inverse is not exact, and then m times it
// and it times m differ: the line shows m times it.
TEST(Demonstration, TheInverseSectionMultipliesTheMatrixByItsInverseFromTheLeft) {
  for (std::uint32_t seed = 1;; ++seed) {
    ASSERT_LT(seed, 5000u) << "no seed wraps its inverse";
    seedRandom(seed);
    const DrawnBlocks m = drawBlocks();
    if (!leadingPartsInvertible(m.whole, std::to_array<std::size_t>({2, 4, 6}))) continue;
    const BlockMatrix inverse = BlockMatrix(M(F(1))) / m.blocks;  // wrapped as the section wraps it
    const BlockMatrix product = blockProduct(m.blocks, inverse);
    if (printed(product) == printed(blockProduct(inverse, m.blocks))) continue;

    const auto run = runSection(showMatrixInverse, seed);
    EXPECT_EQ(run.out, "\nWe find inverted matrix and multiply it by original:\n\n" +
                           line(m.blocks, "*", inverse, "=", product))
        << "seed " << seed;
    EXPECT_EQ(run.notes, std::string(flavourName) +
                             ": note: the inverse is not exact: 32-bit fraction arithmetic overflowed\n")
        << "seed " << seed;
    return;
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
         showVectorMatrixProducts(m, out, {out, flavourName});
       },
       std::uint64_t{2} * (15 + 3 + 5 + 5 + 15)},
      {[](std::ostream& out) {
         Matrix<bcd, 7, 7> m;
         showEquationSolution(m, out, {out, flavourName});
       },
       std::uint64_t{2} * 49},
      {[](std::ostream& out) {
         Matrix<Matrix<Fraction<Long>, 2, 2>, 3, 3> m;
         showMatrixInverse(m, out, {out, flavourName});
       },
       std::uint64_t{2} * 36},
  };
  for (const auto& c : cases) {
    seedRandom(5);
    std::ostringstream out;
    c.run(out);
    EXPECT_EQ(detail::drawsSinceSeed(), c.draws);
  }
}

// Negating a zero prints -0; where x is zero, a * x prints -0 at the negative elements of a.
TEST(Demonstration, NegativeZeroShowsItsSign) {
  bool sawNegativeZero = false;
  for (std::uint32_t seed = 1; seed < 200 && !sawNegativeZero; ++seed) {
    seedRandom(seed);
    std::ostringstream out;
    showBraArithmetic(out);
    sawNegativeZero =
        out.str().find("-0 ") != std::string::npos || out.str().find("-0>") != std::string::npos;
  }
  EXPECT_TRUE(sawNegativeZero);
}
}  // namespace

namespace {
std::string note(const char* what) { return std::string(flavourName) + ": note: " + what + "\n"; }

const char* const overflowed = "the inverse is not exact: 32-bit fraction arithmetic overflowed";
const char* const withoutPivot = "the inverse is not exact: no invertible pivot in a column";

// Seeds known to print a wrong result, with the notes they get, and seeds whose results are
// right, which write nothing. The draws differ between the programs, and so do the seeds.
struct NotedRun {
  std::uint32_t seed;
  std::string notes;
};

void expectNotes(const std::vector<NotedRun>& runs) {
  for (const NotedRun& run : runs) EXPECT_EQ(runWithSeed(run.seed).notes, run.notes) << "seed " << run.seed;
}

TEST(Demonstration, AWrongInverseIsNoted) {
  expectNotes(sixteenBitFlavour ? std::vector<NotedRun>{{1, ""},
                                                        {269, ""},  // a wrapped step cancelled out
                                                        {31, note(overflowed)},
                                                        {2474, note(withoutPivot)}}
                                : std::vector<NotedRun>{{1, ""},
                                                        {0, ""},  // a wrapped step cancelled out
                                                        {13, note(overflowed)},
                                                        {285, note(withoutPivot)}});
}

// A run leaves the thread's overflow flag as its arithmetic alone would: raised if it was raised
// before, and raised by an inversion that wrapped though the product after it did not.
TEST(Demonstration, ARunKeepsTheOverflowFlagSticky) {
  const struct {
    std::uint32_t seed;
    bool raisedBefore;
  } runs[] = {{1, true}, {sixteenBitFlavour ? 269u : 0u, false}};  // the second: a wrapped step cancelled out
  for (const auto& run : runs) {
    clearOverflow();
    if (run.raisedBefore) raiseOverflow();
    runWithSeed(run.seed);
    EXPECT_TRUE(overflowRaised()) << "seed " << run.seed;
  }
}

// Runs whose 32-bit inversion wrapped, and whose product of m with that wrong inverse wraps back
// to exactly the identity: only the overflow of the product tells that the printed identity
// proves nothing, and the note must say so.
TEST(Demonstration, AProductThatWrapsBackToTheIdentityIsNoted) {
  const std::vector<std::uint32_t> seeds =
      sixteenBitFlavour ? std::vector<std::uint32_t>{5824, 7771} : std::vector<std::uint32_t>{27387};
  for (const std::uint32_t seed : seeds) {
    seedRandom(seed);
    runSectionsBefore(Section::matrixInverse);
    std::ostringstream discarded;
    Matrix<M, 3, 3> m;
    std::ostringstream notes;
    showMatrixInverse(m, discarded, {notes, flavourName});

    const BlockMatrix identity(M(F(1)));
    const BlockMatrix inverse = identity / m;
    EXPECT_TRUE(m * inverse == identity) << "seed " << seed;
    ExactMatrix<6> whole;
    for (int i = 0; i < 6; ++i)
      for (int j = 0; j < 6; ++j)
        whole[i][j] = asExact(m.read()[i / 2].read()[j / 2].read()[i % 2].read()[j % 2]);
    const std::optional<ExactMatrix<6>> exact = exactInverse(whole);
    ASSERT_TRUE(exact.has_value()) << "seed " << seed;
    bool inverseIsExact = true;
    for (int i = 0; i < 6; ++i)
      for (int j = 0; j < 6; ++j)
        inverseIsExact =
            inverseIsExact &&
            asExact(inverse.read()[i / 2].read()[j / 2].read()[i % 2].read()[j % 2]) == (*exact)[i][j];
    EXPECT_FALSE(inverseIsExact) << "seed " << seed;
    EXPECT_EQ(notes.str(), note(overflowed)) << "seed " << seed;
  }
}

// Systems in which the first candidate for a pivot is zero but for rounding: the largest one is
// taken, and the solution is accurate.
TEST(Demonstration, ACandidateThatIsZeroButForRoundingIsNotThePivot) {
  expectNotes(sixteenBitFlavour ? std::vector<NotedRun>{{86, ""}, {7117, note(overflowed)}}
                                : std::vector<NotedRun>{{16, ""}});
}
}  // namespace
