#pragma once
// The checks behind the notes: whether a result the last three sections printed is what its
// line claims (an exact result that overflowed, an inverse that is not one, an inaccurate
// decimal solution). A check that fails writes one note line on the message stream, after
// flushing out, which holds the line it is about.

#include <ordavine/scalar/bcd.h>
#include <ordavine/scalar/fraction.h>
#include <ordavine/vector/vector.h>

#include "demo/message_stream.h"

#include <ostream>

namespace ordavine::demo {

// The products of the fraction section, and whether computing them overflowed.
void checkFractionProducts(bool overflowed, std::ostream& out, const MessageStream& messages);

// m * v recomputed from a decimal solution, against the right-hand side it should give.
void checkDecimalSolution(const Ket<bcd, 7>& product, const Ket<bcd, 7>& rightHandSide, std::ostream& out,
                          const MessageStream& messages);

// m * i for the computed inverse i, against the identity; whether the inversion and the
// product overflowed.
void checkInverse(const Ket<Bra<Matrix<Fraction<Long>, 2, 2>, 3>, 3>& product,
                  const Ket<Bra<Matrix<Fraction<Long>, 2, 2>, 3>, 3>& identity, bool inversionOverflowed,
                  bool productOverflowed, std::ostream& out, const MessageStream& messages);

}  // namespace ordavine::demo
