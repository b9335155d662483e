#include <ordavine/scalar/complex.h>
#include <ordavine/vector/arithmetic.h>
#include <ordavine/vector/random_fill.h>

#include "demo/line_output.h"
#include "demo/sections.h"

namespace ordavine::demo {

void showBraArithmetic(std::ostream& out) {
  LinePrinter lines(out);
  out << "\nBra vector arithmetics:\n\n";
  Bra<double, 7> a;
  Bra<double, 7> b;
  double x;
  randomize(a);
  randomize(b);
  randomize(x);
  lines.print("\n", a, "+", b, "=", a + b);
  lines.print("\n", a, "-", b, "=", a - b);
  lines.print("\n", "-", b, "=", -b);
  lines.print("\n", a, "*", x, "=", a * x);
  lines.print("\n", x, "*", b, "=", x * b);
}

void showKetArithmetic(std::ostream& out) {
  LinePrinter lines(out);
  Ket<complex, 6> a;
  Ket<complex, 6> b;
  complex z;
  randomize(a);
  randomize(b);
  randomize(z);
  out << "\nVector arithmetic with Ket vectors:\n\n";
  {
    TextBox line;
    appendItems(line, a, "+", b, "=", a + b);
    appendItems(line, "    ", a, "-", b, "=", a - b);
    lines.write(line, "\n\n");
  }
  {
    TextBox line;
    appendItems(line, "-", b, "=", -b);
    appendItems(line, "    ", a, "*", z, "=", a * z);
    appendItems(line, "    ", z, "*", b, "=", z * b);
    lines.write(line, "\n\n");
  }
  lines.releaseBuffer();  // the buffer goes before the operands
}

}  // namespace ordavine::demo
