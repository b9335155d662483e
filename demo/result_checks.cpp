#include "demo/result_checks.h"

#include "demo/broken_pipe.h"

#include <ordavine/vector/arithmetic.h>

#include <cmath>
#include <string>

namespace ordavine::demo {

namespace {
// Says that a result just printed is not what its line claims, and why: one line, written with
// one call so that programs sharing the stream do not interleave inside it. The printed line is
// flushed first, so that the note follows it and a failing write of out is out's own: standard
// error is tied to out, and a library may swallow the failure of that tied flush inside the
// note's insert. A note that cannot be written is lost without ending the run.
void writeNote(std::ostream& out, const MessageStream& messages, const char* result, const char* cause) {
  out.flush();
  const BrokenPipeIgnored ignored;
  messages.stream << std::string(messages.programName) + ": note: " + result + ": " + cause + "\n"
                  << std::flush;
}

constexpr const char* overflowCause = "32-bit fraction arithmetic overflowed";

// Rounding leaves a decimal solution's product within 1e-8 of the right-hand side even for the
// worst-conditioned random systems, and mostly within 1e-15; a pivot that is zero but for
// rounding leaves it off by 8e-3 or more (the smallest such error seen in the programs' runs).
// The tolerance lies between the two, some thousand times from each.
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

void checkFractionProducts(bool overflowed, std::ostream& out, const MessageStream& messages) {
  if (overflowed) writeNote(out, messages, "the fraction products are not exact", overflowCause);
}

void checkDecimalSolution(const Ket<bcd, 7>& product, const Ket<bcd, 7>& rightHandSide, std::ostream& out,
                          const MessageStream& messages) {
  if (!equalUpToRounding(product, rightHandSide))
    writeNote(out, messages, "the decimal solution is inaccurate", "m * v differs from the right-hand side");
}

void checkInverse(const Ket<Bra<Matrix<Fraction<Long>, 2, 2>, 3>, 3>& product,
                  const Ket<Bra<Matrix<Fraction<Long>, 2, 2>, 3>, 3>& identity, bool inversionOverflowed,
                  bool productOverflowed, std::ostream& out, const MessageStream& messages) {
  // A product that is the identity and computed without overflow proves the inverse exact,
  // even where a wrapped intermediate of the inversion cancelled out. Otherwise, without
  // overflow, exact arithmetic gives the inverse whenever every column found a pivot.
  if (productOverflowed || product != identity) {
    writeNote(out, messages, "the inverse is not exact",
              inversionOverflowed || productOverflowed ? overflowCause : "no invertible pivot in a column");
  }
}

}  // namespace ordavine::demo
