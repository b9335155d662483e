// A row built from a brace list of its three elements; with LEAVE_OUT defined the list has two,
// and the construction must be rejected saying that the list gives exactly N elements.

#include <ordavine/templates.h>

using Q = ordavine::Fraction<ordavine::Long>;

#ifndef LEAVE_OUT
const ordavine::Bra<Q, 3> row{1, 2, 3};
#else
const ordavine::Bra<Q, 3> row{1, 2};
#endif
