#pragma once
// The checks behind the notes: whether a result the last three sections printed is what its
// line claims (an exact result that overflowed, an inverse that is not one, an inaccurate
// decimal solution). A check that fails writes one note line on err.

#include <ordavine/scalar/bcd.h>
#include <ordavine/scalar/fraction.h>
#include <ordavine/vector/vector.h>

#include <ostream>

namespace ordavine::demo {

// Watches 32-bit fraction arithmetic from its making on: overflowed() says whether anything
// computed since then wrapped.
class OverflowWatch {
public:
  OverflowWatch();
  bool overflowed() const;
};

// The products of the fraction section, computed under `watch`.
void checkFractionProducts(const OverflowWatch& watch, std::ostream& out, std::ostream& err);

// m * v recomputed from a decimal solution, against the right-hand side it should give.
void checkDecimalSolution(const Ket<bcd, 7>& product, const Ket<bcd, 7>& rightHandSide, std::ostream& out,
                          std::ostream& err);

// m * i for the computed inverse i, against the identity; whether the inversion and the
// product overflowed.
void checkInverse(const Ket<Bra<Matrix<Fraction<Long>, 2, 2>, 3>, 3>& product,
                  const Ket<Bra<Matrix<Fraction<Long>, 2, 2>, 3>, 3>& identity, bool inversionOverflowed,
                  bool productOverflowed, std::ostream& out, std::ostream& err);

}  // namespace ordavine::demo
