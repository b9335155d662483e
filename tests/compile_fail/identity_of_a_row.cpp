// The identity of a square matrix; with LEAVE_OUT defined the identity of a row, which has none
// and must be rejected with the HasIdentity concept named.

#include <ordavine/templates.h>

using Q = ordavine::Fraction<ordavine::Long>;

#ifndef LEAVE_OUT
using Square = ordavine::Matrix<Q, 2, 2>;
#else
using Square = ordavine::Bra<Q, 2>;
#endif

Square one() { return ordavine::identity<Square>(); }
