// Many seeds through the demonstration and through its two eliminations, checked through the
// library's own operations and the printed text.

#include <ordavine/scalar/random.h>
#include <ordavine/scalar/scalar_text.h>
#include <ordavine/vector/linear_system.h>
#include <ordavine/vector/random_fill.h>

#include "demo/demonstration.h"
#include "support/exact.h"
#include "support/flavour.h"
#include "support/printed.h"
#include "support/values.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <numeric>
#include <sstream>
#include <string>
#include <utility>

using namespace ordavine;
using namespace ordavine::demo;

namespace {
using F = Fraction<Long>;
using M = Matrix<F, 2, 2>;
constexpr std::uint32_t seeds = 500;

// The seeds in blocks, one test each, so that slow runs (memcheck) spread over the cores.
constexpr std::uint32_t seedsPerBlock = 25;
static_assert(seeds % seedsPerBlock == 0);
class SeedBlock : public testing::TestWithParam<std::uint32_t> {};

// Every fraction a run prints as n/d, unless its arithmetic overflowed, is in lowest terms
// with a denominator above 1 (a whole number prints without one) and a numerator that is not 0.
void expectNormalisedFractions(const std::string& text, std::uint32_t seed) {
  const auto isDigit = [&](std::size_t i) { return i < text.size() && text[i] >= '0' && text[i] <= '9'; };
  for (std::size_t slash = text.find('/'); slash != std::string::npos; slash = text.find('/', slash + 1)) {
    std::size_t begin = slash;
    while (begin > 0 && isDigit(begin - 1)) --begin;
    std::size_t end = slash + 1;
    if (end < text.size() && text[end] == '-') ++end;
    const std::size_t digits = end;
    while (isDigit(end)) ++end;
    if (begin == slash || end == digits) continue;  // a bracket, not a fraction
    if (begin > 0 && text[begin - 1] == '-') --begin;
    const long long n = std::stoll(text.substr(begin, slash - begin));
    const long long d = std::stoll(text.substr(slash + 1, end - slash - 1));
    EXPECT_TRUE(n != 0 && d > 1 && std::gcd(n, d) == 1)
        << "seed " << seed << " printed " << text.substr(begin, end - begin);
  }
}

TEST_P(SeedBlock, TheDemonstrationCompletesForEverySeed) {
  for (std::uint32_t seed = GetParam(); seed < GetParam() + seedsPerBlock; ++seed) {
    seedRandom(seed);
    std::ostringstream out;
    std::ostringstream notes;
    runDemonstration(out, {notes, flavourName});
    const std::string text = out.str();
    ASSERT_TRUE(text.ends_with("       ordavine >ordavine.txt\n")) << "seed " << seed;
    if (notes.str().find("overflowed") == std::string::npos) expectNormalisedFractions(text, seed);
  }
}
INSTANTIATE_TEST_SUITE_P(SeedSweep, SeedBlock, testing::Range(std::uint32_t{0}, seeds, seedsPerBlock),
                         [](const auto& block) { return "From" + std::to_string(block.param); });

using G = Fraction<std::int64_t>;
using WideM = Matrix<G, 2, 2>;

// Whether the block elimination of a finds a pivot in every column: the same forward phase,
// watched column by column, in which the pivot is the first block with a non-zero
// determinant, the diagonal first and then the nearest below.
bool everyColumnHasAnInvertiblePivot(Matrix<M, 3, 3> a) {
  for (int p = 0; p < 3; ++p) {
    int r = p;
    while (r < 3 && determinant(a[r][p]) == F(0)) ++r;
    if (r == 3) return false;
    std::swap(a[p], a[r]);
    const M reciprocal = M(F(1)) / a[p][p];
    a[p] = reciprocal * a[p];
    for (r = p + 1; r < 3; ++r) {
      const M multiplier = a[r][p];
      a[r] = a[r] - multiplier * a[p];
    }
  }
  return true;
}

// The same matrix over 64-bit fractions, which do not overflow at these sizes.
Matrix<WideM, 3, 3> widened(const Matrix<M, 3, 3>& m) {
  Matrix<WideM, 3, 3> wide;
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j)
      for (int k = 0; k < 2; ++k)
        for (int l = 0; l < 2; ++l) {
          const F& f = m.read()[i].read()[j].read()[k].read()[l];
          wide[i][j][k][l] = G(f.numerator, f.denominator);
        }
  return wide;
}

template <class T>
bool sameValues(const Ket<Bra<Matrix<Fraction<T>, 2, 2>, 3>, 3>& a, const Matrix<WideM, 3, 3>& b) {
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j)
      for (int k = 0; k < 2; ++k)
        for (int l = 0; l < 2; ++l) {
          const auto& x = a.read()[i].read()[j].read()[k].read()[l];
          const G& y = b.read()[i].read()[j].read()[k].read()[l];
          if (x.numerator != y.numerator || x.denominator != y.denominator) return false;
        }
  return true;
}

// Exact whenever every column finds an invertible pivot, barring 32-bit overflow: an inverse
// that differs from the one computed over 64-bit fractions has wrapped, and that one is then
// exact exactly when every column found a pivot. States how many inverses are not exact.
TEST(SeedSweep, MatricesOfMatricesInvertExactlyWhenEveryColumnHasAnInvertiblePivot) {
  const Ket<Bra<M, 3>, 3> identity{M(F(1))};
  const Ket<Bra<WideM, 3>, 3> wideIdentity{WideM(G(1))};
  std::uint32_t notExact = 0;
  std::uint32_t withoutPivot = 0;
  std::uint32_t overflowed = 0;
  for (std::uint32_t seed = 0; seed < seeds; ++seed) {
    seedRandom(seed);
    Matrix<M, 3, 3> m;
    randomize(m);
    const bool complete = everyColumnHasAnInvertiblePivot(m);
    const Ket<Bra<M, 3>, 3> inverse = identity / m;
    const Matrix<WideM, 3, 3> wide = widened(m);
    const Matrix<WideM, 3, 3> wideInverse = wideIdentity / wide;
    const bool exact = m * inverse == identity && inverse * m == identity;
    notExact += !exact;
    withoutPivot += !complete;
    if (!sameValues(inverse, wideInverse)) {
      ++overflowed;
      EXPECT_FALSE(exact) << "seed " << seed;
      EXPECT_EQ(wide * wideInverse == wideIdentity, complete) << "seed " << seed;
      EXPECT_EQ(wideInverse * wide == wideIdentity, complete) << "seed " << seed;
      continue;
    }
    EXPECT_EQ(exact, complete) << "seed " << seed;
  }
  std::cout << notExact << " of " << seeds << " inverses are not exact: " << withoutPivot
            << " met a column without an invertible pivot, " << overflowed << " overflowed 32 bits\n";
  EXPECT_LT(withoutPivot, seeds / 50);
  EXPECT_LT(notExact, seeds / 10);
}

// The random bcd values are quotients of small integers, so the matrix is known exactly as
// fractions of twelfths.
bool singular(const Matrix<bcd, 7, 7>& m) {
  ExactMatrix<7> a;
  for (int i = 0; i < 7; ++i)
    for (int j = 0; j < 7; ++j) a[i][j] = Exact(std::llround(m.read()[i].read()[j].toLongDouble() * 12), 12);
  return !exactInverse(a).has_value();
}

bool printsOnes(const Ket<bcd, 7>& v) {
  for (int i = 0; i < 7; ++i) {
    if (printed(v.read()[i]) != "1\n") return false;
  }
  return true;
}

// Every system that is not singular prints ones.
TEST(SeedSweep, BcdSolutionsMultiplyBackToOnes) {
  const Ket<bcd, 7> ones(bcd(1));
  for (std::uint32_t seed = 0; seed < seeds; ++seed) {
    seedRandom(seed);
    Matrix<bcd, 7, 7> m;
    randomize(m);
    EXPECT_TRUE(singular(m) || printsOnes(m * (ones / m))) << "seed " << seed;
  }
}
}  // namespace
