// The decimal solutions of 2,000 runs of the program, each checked digit for digit against the
// exact solution of the same system, worked out over exact rationals without the library.

#include <ordavine/scalar/random.h>
#include <ordavine/vector/linear_system.h>

#include "demo/demonstration.h"
#include "demo/line_output.h"
#include "demo/sections.h"
#include "support/exact.h"
#include "support/flavour.h"
#include "support/printed.h"
#include "support/render.h"
#include "support/sections_before.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>

using namespace ordavine;
using namespace ordavine::demo;

namespace {
constexpr std::uint32_t seeds = 2000;
constexpr std::uint32_t seedsPerBlock = 100;
static_assert(seeds % seedsPerBlock == 0);

// What the decimal section of a whole run from the seed prints and notes, with the system it
// solved: the sections before it run first, so that it gets the run's own draws.
struct DecimalRun {
  Matrix<bcd, 7, 7> m;
  std::string out, notes;
};

DecimalRun runUpToTheDecimalSection(std::uint32_t seed) {
  seedRandom(seed);
  std::ostringstream whole;
  std::ostringstream wholeNotes;
  runDemonstration(whole, {wholeNotes, flavourName});
  seedRandom(seed);
  runSectionsBefore(Section::equationSolution);
  DecimalRun run;
  std::ostringstream out;
  std::ostringstream notes;
  showEquationSolution(run.m, out, {notes, flavourName});
  run.out = out.str();
  run.notes = notes.str();
  EXPECT_NE(whole.str().find(run.out), std::string::npos) << "seed " << seed << ": not the run's own section";
  return run;
}

// The drawn values are quotients of integers up to 4 by 1 to 4: twelfths, exactly.
ExactMatrix<7> exactly(const Matrix<bcd, 7, 7>& m) {
  ExactMatrix<7> a;
  for (int i = 0; i < 7; ++i)
    for (int j = 0; j < 7; ++j) a[i][j] = Exact(std::llround(m.read()[i].read()[j].toLongDouble() * 12), 12);
  return a;
}

// Whether the printed form of x is that of the exact value, or of a value within a relative
// 1e-12 of it where the exact one lies on a rounding boundary of the printed digits.
bool printsAs(const bcd& x, const Exact& exact) {
  const long double value = exact.value();
  const long double margin = 1e-12L * std::fabs(value);
  const std::string text = printed(x);
  return text == printed(bcd(value, bcd::fullPrecision)) ||
         text == printed(bcd(value - margin, bcd::fullPrecision)) ||
         text == printed(bcd(value + margin, bcd::fullPrecision));
}

// The section's line for the system m and its solution v: m * v = the product.
std::string printedLine(const Matrix<bcd, 7, 7>& m, const Ket<bcd, 7>& v) {
  TextBox line;
  appendItems(line, m, "*", v, "=", m * v);
  return rendered(line);
}

class DecimalSolutions : public testing::TestWithParam<std::uint32_t> {};

// Every system that is not singular prints its exact solution to the digits shown, and the
// ones it gives back, with no note. A singular one may print anything, and is counted with the
// notes it gets.
TEST_P(DecimalSolutions, EverySystemThatIsNotSingularPrintsItsExactSolution) {
  const Ket<bcd, 7> ones(bcd(1));
  int singular = 0;
  int noted = 0;
  for (std::uint32_t seed = GetParam(); seed < GetParam() + seedsPerBlock; ++seed) {
    const DecimalRun run = runUpToTheDecimalSection(seed);
    noted += !run.notes.empty();
    const Ket<bcd, 7> v = ones / run.m;
    ASSERT_EQ(run.out, "\nWe find a solution of system of equations:\n\n" + printedLine(run.m, v))
        << "seed " << seed;
    const std::optional<ExactMatrix<7>> inverse = exactInverse(exactly(run.m));
    if (!inverse) {
      ++singular;
      continue;
    }
    for (int i = 0; i < 7; ++i) {
      Exact x;
      for (int j = 0; j < 7; ++j) x = x + (*inverse)[i][j];  // times a right-hand side of ones
      EXPECT_TRUE(printsAs(v.read()[i], x))
          << "seed " << seed << ": x" << i << " printed " << printed(v.read()[i]) << " exactly "
          << x.numerator() << "/" << x.denominator();
    }
    EXPECT_EQ(run.notes, "") << "seed " << seed;
  }
  std::cout << "seeds " << GetParam() << " to " << GetParam() + seedsPerBlock - 1 << ": " << singular
            << " singular systems, " << noted << " runs noted\n";
}
INSTANTIATE_TEST_SUITE_P(SeedSweep, DecimalSolutions,
                         testing::Range(std::uint32_t{1}, seeds + 1, seedsPerBlock),
                         [](const auto& block) { return "From" + std::to_string(block.param); });
}  // namespace
