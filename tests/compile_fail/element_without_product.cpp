// A number with every operation the arithmetic asks for; with LEAVE_OUT defined it has no
// product, and a sum of two rows of it must be rejected by the Element concept.

#include <ordavine/templates.h>

struct Number {
  friend Number operator+(Number, Number);
  friend Number operator-(Number, Number);
  friend Number operator-(Number);
#ifndef LEAVE_OUT
  friend Number operator*(Number, Number);
#endif
  friend bool operator==(Number, Number);
};

ordavine::Bra<Number, 2> twice(const ordavine::Bra<Number, 2>& row) { return row + row; }
