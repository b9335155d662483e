// Integers converted to fractions; with LEAVE_OUT defined doubles, whose fractional part the
// fraction's constructor from an integer would drop, which must be rejected with the
// ConvertibleScalar concept named.

#include <ordavine/templates.h>

using Q = ordavine::Fraction<ordavine::Long>;

#ifndef LEAVE_OUT
using From = int;
#else
using From = double;
#endif

ordavine::Bra<Q, 2> exact(const ordavine::Bra<From, 2>& row) { return ordavine::convert<Q>(row); }
