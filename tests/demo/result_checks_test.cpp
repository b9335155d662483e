// The checks behind the notes, on results made by hand: a check must note a result exactly when
// it is not what its line claims.

#include <ordavine/scalar/bcd.h>

#include "demo/result_checks.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <sstream>
#include <string>

using namespace ordavine;
using namespace ordavine::demo;

namespace {
using F = Fraction<Long>;
using M = Matrix<F, 2, 2>;

// The name the notes start with: the caller's, whatever program it is.
constexpr const char* programName = "checking";

std::string note(const std::string& text) { return std::string(programName) + ": note: " + text + "\n"; }

// What checkDecimalSolution says of m * v = (1, ..., 1 + off, ..., 1), off being
// coefficient * 10^exponent, written exactly.
std::string decimalNote(std::uint64_t coefficient, std::int32_t exponent, int component) {
  const Ket<bcd, 7> ones(bcd(1));
  Ket<bcd, 7> product = ones;
  product[component] = bcd(1) + bcd::fromParts(false, coefficient, exponent);
  std::ostringstream out;
  std::ostringstream err;
  checkDecimalSolution(product, ones, out, {err, programName});
  return err.str();
}
}  // namespace

// The cases lie on either side of the tolerance and its reasons (decimalTolerance in
// demo/result_checks.cpp: rounding errors up to 1e-8, spoiled solutions from 8e-3), so a
// tolerance a thousand times too loose or too tight is caught.
TEST(ResultChecks, ADecimalSolutionIsNotedExactlyWhenItIsOffByMoreThanRounding) {
  const std::string inaccurate =
      note("the decimal solution is inaccurate: m * v differs from the right-hand side");
  const struct {
    std::uint64_t coefficient;
    std::int32_t exponent;
    bool noted;
  } cases[] = {
      {1, -15, false}, {1, -8, false}, {5, -7, false}, {8, -3, true}, {55, -3, true}, {3, 0, true},
  };
  for (const auto& c : cases) {
    for (int component : {0, 6}) {
      EXPECT_EQ(decimalNote(c.coefficient, c.exponent, component), c.noted ? inaccurate : "")
          << c.coefficient << "e" << c.exponent << " in component " << component;
    }
  }
}

// m * i against the identity, with whether the inversion and the product overflowed. A product
// that is the identity and computed without overflow proves the inverse exact, however the
// inversion went; any other result is noted, as the overflow's doing where there was one, else
// as a column without a pivot.
TEST(ResultChecks, AnInverseIsNotedWithTheCauseOfWhatIsWrong) {
  const Ket<Bra<M, 3>, 3> identity(M(F(1)));
  Ket<Bra<M, 3>, 3> wrong = identity;
  wrong[2][1][0][1] = F(1, 3);
  const std::string overflowed = note("the inverse is not exact: 32-bit fraction arithmetic overflowed");
  const std::string withoutPivot = note("the inverse is not exact: no invertible pivot in a column");
  const struct {
    const char* what;
    bool productIsTheIdentity;
    bool inversionOverflowed;
    bool productOverflowed;
    std::string note;
  } cases[] = {
      {"an exact inverse", true, false, false, ""},
      {"an inversion whose wrapped steps cancelled out", true, true, false, ""},
      {"a product that wrapped back to the identity", true, false, true, overflowed},
      {"a wrong product, nothing overflowed", false, false, false, withoutPivot},
      {"a wrong product of an inversion that wrapped", false, true, false, overflowed},
      {"a wrong product that wrapped", false, false, true, overflowed},
  };
  for (const auto& c : cases) {
    std::ostringstream out;
    std::ostringstream err;
    checkInverse(c.productIsTheIdentity ? identity : wrong, identity, c.inversionOverflowed,
                 c.productOverflowed, out, {err, programName});
    EXPECT_EQ(err.str(), c.note) << c.what;
  }
}
