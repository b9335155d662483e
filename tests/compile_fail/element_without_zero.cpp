// A number that can be built from 0; with LEAVE_OUT defined it cannot, and a matrix built from
// it must be rejected by the constructor's HasZero constraint, since the positions off the
// diagonal need a zero.

#include <ordavine/templates.h>

struct Number {
#ifndef LEAVE_OUT
  Number(int = 0);
#endif
};

ordavine::Matrix<Number, 2, 2> diagonal(const Number& v) { return ordavine::Matrix<Number, 2, 2>(v); }
