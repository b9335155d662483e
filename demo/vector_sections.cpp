#include <ordavine/scalar/complex.h>
#include <ordavine/vector/arithmetic.h>
#include <ordavine/vector/random_fill.h>

#include "demo/line_output.h"
#include "demo/sections.h"

namespace ordavine::demo {

void showBraArithmetic(std::ostream& out) {
  const auto buffer = makeOutputBuffer();
  out << "\nBra vector arithmetics:\n\n";
  Bra<double, 7> a;
  Bra<double, 7> b;
  double x;
  randomize(a);
  randomize(b);
  randomize(x);
  printLine(out, buffer.get(), "\n", a, "+", b, "=", a + b);
  printLine(out, buffer.get(), "\n", a, "-", b, "=", a - b);
  printLine(out, buffer.get(), "\n", "-", b, "=", -b);
  printLine(out, buffer.get(), "\n", a, "*", x, "=", a * x);
  printLine(out, buffer.get(), "\n", x, "*", b, "=", x * b);
}

void showKetArithmetic(std::ostream& out) {
  auto buffer = makeOutputBuffer();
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
    writeLine(out, buffer.get(), line, "\n\n");
  }
  {
    TextBox line;
    appendItems(line, "-", b, "=", -b);
    appendItems(line, "    ", a, "*", z, "=", a * z);
    appendItems(line, "    ", z, "*", b, "=", z * b);
    writeLine(out, buffer.get(), line, "\n\n");
  }
  buffer.reset();  // the buffer goes before the operands
}

}  // namespace ordavine::demo
