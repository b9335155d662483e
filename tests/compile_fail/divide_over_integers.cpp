// b / a over exact fractions; with LEAVE_OUT defined over int, whose division truncates, which
// must be rejected with FieldElement named.

#include <ordavine/templates.h>

#ifdef LEAVE_OUT
using Number = int;
#else
using Number = ordavine::Fraction<int>;
#endif

ordavine::Ket<Number, 2> quotient(const ordavine::Ket<Number, 2>& b,
                                  const ordavine::Matrix<Number, 2, 2>& a) {
  return b / a;
}
