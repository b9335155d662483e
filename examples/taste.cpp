// The README's first program: an exact 2 x 2 system solved by b / a and multiplied back.

#include <ordavine/templates.h>

#include <iostream>

using namespace ordavine;

int main() {
  Matrix<Fraction<long>, 2, 2> a(Fraction<long>(2));  // 2 on the diagonal, 0 elsewhere
  a[0][1] = 1;
  const Ket<Fraction<long>, 2> b(Fraction<long>(1));  // 1 in every element
  const auto x = b / a;
  std::cout << toText(a) << toText(x) << (a * x == b ? "a * x == b\n" : "a * x != b\n");
}
