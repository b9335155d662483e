// A big-integer type of one's own with a gcd beside it; with LEAVE_OUT defined it has none (and
// states none in UnboundedIntegerTraits), so a Fraction over it must be rejected by the
// IntegerForFraction constraint at the declaration, not deep inside its reduction.

#include <ordavine/scalar/fraction.h>

#include <ostream>

namespace own {
struct Big {
  Big(int = 0);
};
Big operator+(const Big&, const Big&);
Big operator-(const Big&, const Big&);
Big operator-(const Big&);
Big operator*(const Big&, const Big&);
Big operator/(const Big&, const Big&);
bool operator==(const Big&, const Big&);
bool operator<(const Big&, const Big&);
bool operator>(const Big&, const Big&);
std::ostream& operator<<(std::ostream&, const Big&);
#ifndef LEAVE_OUT
Big gcd(const Big&, const Big&);
#endif
}  // namespace own

ordavine::Fraction<own::Big> half() { return {own::Big(1), own::Big(2)}; }
