// A number with its printed form; with LEAVE_OUT defined it has none, and writing a row of it to
// a stream must be rejected with the Printable concept named.

#include <ordavine/templates.h>

#include <ostream>

struct Number {
  int value = 0;
};

#ifndef LEAVE_OUT
ordavine::TextBox& appendValue(ordavine::TextBox& box, const Number& n) { return appendValue(box, n.value); }
#endif

void show(std::ostream& out, const ordavine::Bra<Number, 2>& row) { out << row; }
