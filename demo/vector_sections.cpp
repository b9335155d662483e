#include "demo/line_output.h"
#include "demo/sections.h"
#include "scalar/complex.h"
#include "vector/arithmetic.h"
#include "vector/random_fill.h"

#include <memory>

// Each result is appended straight from its expression, so it is released as soon as the
// line box holds its text.

void showBraArithmetic(std::ostream& out) {
  const auto buffer = std::make_unique_for_overwrite<char[]>(outputBufferSize);
  out << "\nBra vector arithmetics:\n\n";
  Bra<double, 7> a;
  Bra<double, 7> b;
  double x;
  randomize(a);
  randomize(b);
  randomize(x);
  {
    TextBox line;
    appendItems(line, a, "+", b, "=", a + b);
    writeLine(out, buffer.get(), line, "\n");
  }
  {
    TextBox line;
    appendItems(line, a, "-", b, "=", a - b);
    writeLine(out, buffer.get(), line, "\n");
  }
  {
    TextBox line;
    appendItems(line, "-", b, "=", -b);
    writeLine(out, buffer.get(), line, "\n");
  }
  {
    TextBox line;
    appendItems(line, a, "*", x, "=", a * x);
    writeLine(out, buffer.get(), line, "\n");
  }
  {
    TextBox line;
    appendItems(line, x, "*", b, "=", x * b);
    writeLine(out, buffer.get(), line, "\n");
  }
}

void showKetArithmetic(std::ostream& out) {
  auto buffer = std::make_unique_for_overwrite<char[]>(outputBufferSize);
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
