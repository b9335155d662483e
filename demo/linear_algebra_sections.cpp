#include <ordavine/vector/arithmetic.h>
#include <ordavine/vector/linear_system.h>
#include <ordavine/vector/random_fill.h>

#include "demo/line_output.h"
#include "demo/overflows_during.h"
#include "demo/result_checks.h"
#include "demo/sections.h"

namespace ordavine::demo {

using F = Fraction<Long>;
using M = Matrix<F, 2, 2>;

namespace {
// The four products of the fraction section, each on its line, p, u, w and n drawn in that
// order after m.
void printProducts(const Matrix<F, 3, 5>& m, LinePrinter& lines) {
  {
    Bra<F, 3> p;
    Bra<F, 5> u;
    Ket<F, 5> w;
    randomize(p);
    randomize(u);
    randomize(w);
    lines.print("\n", u, "*", w, "=", u * w);
    lines.print("\n", p, "*", m, "=", p * m);
    lines.print("\n", m, "*", w, "=", m * w);
  }
  Ket<Bra<F, 3>, 5> n;
  randomize(n);
  lines.print("", m, "*", n, "=", m * n);
}
}  // namespace

void showVectorMatrixProducts(Matrix<F, 3, 5>& m, std::ostream& out, const MessageStream& messages) {
  LinePrinter lines(out);
  randomize(m);
  out << "\nVector/matrix multiplication:\n\n";
  const bool overflowed = overflowsDuring([&] { printProducts(m, lines); });
  checkFractionProducts(overflowed, out, messages);
}

void showEquationSolution(Matrix<bcd, 7, 7>& m, std::ostream& out, const MessageStream& messages) {
  LinePrinter lines(out);
  out << "\nWe find a solution of system of equations:\n\n";
  randomize(m);
  TextBox line;
  const Ket<bcd, 7> ones(bcd(1));
  Ket<bcd, 7> v = ones / m;
  appendItems(line, m, "*", v, "=");
  v = m * v;  // the ones again, as far as the solution is accurate
  appendItems(line, v);
  lines.write(line, "");
  checkDecimalSolution(v, ones, out, messages);
}

void showMatrixInverse(Matrix<M, 3, 3>& m, std::ostream& out, const MessageStream& messages) {
  LinePrinter lines(out);
  out << "\nWe find inverted matrix and multiply it by original:\n\n";
  randomize(m);
  TextBox line;
  const F one(1, 1);
  const M s(one);                       // the 2 x 2 identity
  const Ket<Bra<M, 3>, 3> identity(s);  // the identity of 2 x 2 matrices
  Ket<Bra<M, 3>, 3> i = identity;       // the right-hand side, then the inverse
  const bool inversionOverflowed = overflowsDuring([&] { i = i / m; });
  appendItems(line, m, "*", i, "=");
  const bool productOverflowed = overflowsDuring([&] { i = m * i; });  // the identity again when i is exact
  appendItems(line, i);
  lines.write(line, "");
  checkInverse(i, identity, inversionOverflowed, productOverflowed, out, messages);
}

}  // namespace ordavine::demo
