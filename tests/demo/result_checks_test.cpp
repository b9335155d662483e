// The checks behind the notes, on results made by hand: a check must note a result exactly when
// it is not what its line claims.

#include <ordavine/scalar/bcd.h>

#include "demo/result_checks.h"
#include "support/flavour.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <sstream>
#include <string>

using namespace ordavine;
using namespace ordavine::demo;

namespace {
// What checkDecimalSolution says of m * v = (1, ..., 1 + off, ..., 1), off being
// coefficient * 10^exponent, written exactly.
std::string decimalNote(std::uint64_t coefficient, std::int32_t exponent, int component) {
  const Ket<bcd, 7> ones(bcd(1));
  Ket<bcd, 7> product = ones;
  product[component] = bcd(1) + bcd::fromParts(false, coefficient, exponent);
  std::ostringstream out;
  std::ostringstream err;
  checkDecimalSolution(product, ones, out, err);
  return err.str();
}
}  // namespace

// Rounding leaves m * v within 1e-8 of the ones even for the worst-conditioned random systems; a
// solution spoiled by a pivot that is zero but for rounding leaves it off by 8e-3 and more (the
// smallest such error seen in the programs' runs). The tolerance lies between, so a tolerance a
// thousand times too loose or too tight is caught.
TEST(ResultChecks, ADecimalSolutionIsNotedExactlyWhenItIsOffByMoreThanRounding) {
  const std::string note =
      std::string(flavourName) +
      ": note: the decimal solution is inaccurate: m * v differs from the right-hand side\n";
  const struct {
    std::uint64_t coefficient;
    std::int32_t exponent;
    bool noted;
  } cases[] = {
      {1, -15, false}, {1, -8, false}, {5, -7, false}, {8, -3, true}, {55, -3, true}, {3, 0, true},
  };
  for (const auto& c : cases) {
    for (int component : {0, 6}) {
      EXPECT_EQ(decimalNote(c.coefficient, c.exponent, component), c.noted ? note : "")
          << c.coefficient << "e" << c.exponent << " in component " << component;
    }
  }
}
