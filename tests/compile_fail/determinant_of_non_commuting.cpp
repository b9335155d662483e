// A number type that states that its products commute; with LEAVE_OUT defined it does not, and
// the determinant of its matrices must be rejected by the Commutative constraint, since the
// expansion takes the factors of its products in whatever order it meets them.

#include <ordavine/templates.h>

#include <type_traits>

struct Number {
  Number(int = 0);
  friend Number operator+(Number, Number);
  friend Number operator-(Number, Number);
  friend Number operator-(Number);
  friend Number operator*(Number, Number);
  friend bool operator==(Number, Number);
};

#ifndef LEAVE_OUT
template <>
struct ordavine::ElementTraits<Number> {
  static constexpr bool commutative = true;
};
#endif

ordavine::Result<Number> determinantOf(const ordavine::Matrix<Number, 2, 2>& m) {
  return ordavine::determinant(m);
}
