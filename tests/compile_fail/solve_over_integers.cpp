// solve over exact fractions; with LEAVE_OUT defined over int, whose division truncates, which
// must be rejected by the FieldElement constraint instead of solving with wrong values.

#include <ordavine/templates.h>

#ifdef LEAVE_OUT
using Number = int;
#else
using Number = ordavine::Fraction<int>;
#endif

auto solution(const ordavine::Matrix<Number, 2, 2>& a, const ordavine::Ket<Number, 2>& b) {
  return solve(a, b);
}
