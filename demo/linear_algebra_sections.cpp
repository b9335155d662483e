#include <ordavine/scalar/wrapping.h>
#include <ordavine/vector/arithmetic.h>
#include <ordavine/vector/linear_system.h>
#include <ordavine/vector/random_fill.h>

#include "demo/broken_pipe.h"
#include "demo/line_output.h"
#include "demo/sections.h"

#include <cmath>
#include <string>

namespace ordavine::demo {

using F = Fraction<Long>;
using M = Matrix<F, 2, 2>;

namespace {
// Says that a result just printed is not what its line claims, and why: one line, written with
// one call so that programs sharing the stream do not interleave inside it. The printed line is
// flushed first, so that the note follows it and a failing write of out is out's own: err is
// tied to out, and a library may swallow the failure of that tied flush inside err's insert.
// A note that cannot be written is lost without ending the run.
void writeNote(std::ostream& out, std::ostream& err, const char* result, const char* cause) {
  out.flush();
  const BrokenPipeIgnored ignored;
  err << std::string(platformRules.programName) + ": note: " + result + ": " + cause + "\n" << std::flush;
}

constexpr const char* overflowed = "32-bit fraction arithmetic overflowed";

// Rounding leaves a decimal solution's product within 1e-8 of the right-hand side even for the
// worst-conditioned random systems, and mostly within 1e-15; a pivot that is zero but for
// rounding leaves it off by 0.1 or far more.
constexpr long double decimalTolerance = 1e-4L;

template <int N>
bool equalUpToRounding(const Ket<bcd, N>& a, const Ket<bcd, N>& b) {
  for (int i = 0; i < N; ++i) {
    const long double difference = a.read()[i].toLongDouble() - b.read()[i].toLongDouble();
    if (!(std::fabs(difference) <= decimalTolerance)) return false;  // NaN included
  }
  return true;
}
}  // namespace

void showVectorMatrixProducts(Matrix<F, 3, 5>& m, std::ostream& out, std::ostream& err) {
  const auto buffer = makeOutputBuffer();
  randomize(m);
  out << "\nVector/matrix multiplication:\n\n";
  clearOverflow();
  {
    Bra<F, 3> p;
    Bra<F, 5> u;
    Ket<F, 5> w;
    randomize(p);
    randomize(u);
    randomize(w);
    printLine(out, buffer.get(), "\n", u, "*", w, "=", u * w);
    printLine(out, buffer.get(), "\n", p, "*", m, "=", p * m);
    printLine(out, buffer.get(), "\n", m, "*", w, "=", m * w);
  }
  Ket<Bra<F, 3>, 5> n;
  randomize(n);
  printLine(out, buffer.get(), "", m, "*", n, "=", m * n);
  if (overflowRaised()) writeNote(out, err, "the fraction products are not exact", overflowed);
}

void showEquationSolution(Matrix<bcd, 7, 7>& m, std::ostream& out, std::ostream& err) {
  const auto buffer = makeOutputBuffer();
  out << "\nWe find a solution of system of equations:\n\n";
  randomize(m);
  TextBox line;
  const Ket<bcd, 7> ones(bcd(1));
  Ket<bcd, 7> v = ones / m;
  appendItems(line, m, "*", v, "=");
  v = m * v;  // the ones again, as far as the solution is accurate
  appendItems(line, v);
  writeLine(out, buffer.get(), line, "");
  if (!equalUpToRounding(v, ones))
    writeNote(out, err, "the decimal solution is inaccurate", "m * v differs from the right-hand side");
}

void showMatrixInverse(Matrix<M, 3, 3>& m, std::ostream& out, std::ostream& err) {
  const auto buffer = makeOutputBuffer();
  out << "\nWe find inverted matrix and multiply it by original:\n\n";
  randomize(m);
  TextBox line;
  const F one(1, 1);
  const M s(one);                       // the 2 x 2 identity
  const Ket<Bra<M, 3>, 3> identity(s);  // the identity of 2 x 2 matrices
  clearOverflow();
  Ket<Bra<M, 3>, 3> i = identity / m;
  const bool inversionOverflowed = overflowRaised();
  appendItems(line, m, "*", i, "=");
  clearOverflow();
  i = m * i;  // the identity again when the inverse is exact
  const bool productOverflowed = overflowRaised();
  appendItems(line, i);
  writeLine(out, buffer.get(), line, "");
  // A product that is the identity and computed without overflow proves the inverse exact,
  // even where a wrapped intermediate of the inversion cancelled out. Otherwise, without
  // overflow, exact arithmetic gives the inverse whenever every column found a pivot.
  if (productOverflowed || i != identity) {
    writeNote(out, err, "the inverse is not exact",
              inversionOverflowed || productOverflowed ? overflowed : "no invertible pivot in a column");
  }
}

}  // namespace ordavine::demo
