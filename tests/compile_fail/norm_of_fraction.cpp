// The norm of a column of doubles; with LEAVE_OUT defined, of exact fractions, which have no
// square root: the call must be rejected by the HasSquareRoot constraint.

#include <ordavine/templates.h>

#ifdef LEAVE_OUT
using Number = ordavine::Fraction<long>;
#else
using Number = double;
#endif

Number lengthOf(const ordavine::Ket<Number, 3>& v) { return ordavine::norm(v); }
