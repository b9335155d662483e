#pragma once
// The five demonstration sections, in the order the demonstration runs them. Each writes its
// own title line and its blocks of equations to out; the matrix handed to the last three is
// filled with random values by the section and printed on every line. The last three also
// check what they printed: when a result is not what its line claims (an exact result that
// overflowed, an inverse that is not one, an inaccurate decimal solution), they say so in one
// note line on the message stream.

#include <ordavine/scalar/bcd.h>
#include <ordavine/scalar/fraction.h>
#include <ordavine/vector/vector.h>

#include "demo/message_stream.h"

#include <ostream>

namespace ordavine::demo {

// Sums, differences, negation and both scalar multiples of rows of doubles.
void showBraArithmetic(std::ostream& out);
// The same five operations on columns of complex numbers, several equations to a block.
void showKetArithmetic(std::ostream& out);
// Row times column, row times matrix, matrix times column and matrix times matrix.
void showVectorMatrixProducts(Matrix<Fraction<Long>, 3, 5>& m, std::ostream& out,
                              const MessageStream& messages);
// Solves m * x = (1, ..., 1) and multiplies the solution back.
void showEquationSolution(Matrix<bcd, 7, 7>& m, std::ostream& out, const MessageStream& messages);
// Inverts a matrix of 2 x 2 fraction matrices and multiplies the inverse back.
void showMatrixInverse(Matrix<Matrix<Fraction<Long>, 2, 2>, 3, 3>& m, std::ostream& out,
                       const MessageStream& messages);

}  // namespace ordavine::demo
