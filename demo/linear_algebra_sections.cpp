#include "demo/line_output.h"
#include "demo/sections.h"
#include "vector/arithmetic.h"
#include "vector/linear_system.h"
#include "vector/random_fill.h"

using F = Fraction<Long>;
using M = Matrix<F, 2, 2>;

void showVectorMatrixProducts(Matrix<F, 3, 5>& m, std::ostream& out) {
  const auto buffer = makeOutputBuffer();
  randomize(m);
  out << "\nVector/matrix multiplication:\n\n";
  {
    Bra<F, 3> p;
    Bra<F, 5> u;
    Ket<F, 5> w;
    randomize(p);
    randomize(u);
    randomize(w);
    printLine(out, buffer.get(), "\n", u, "*", w, "=", u * w);
    printLine(out, buffer.get(), "\n", p, "*", m, "=", p * m);
    printLine(out, buffer.get(), "\n", m, "*", w, "=", m * w);
  }
  Ket<Bra<F, 3>, 5> n;
  randomize(n);
  printLine(out, buffer.get(), "", m, "*", n, "=", m * n);
}

void showEquationSolution(Matrix<bcd, 7, 7>& m, std::ostream& out) {
  const auto buffer = makeOutputBuffer();
  out << "\nWe find a solution of system of equations:\n\n";
  randomize(m);
  TextBox line;
  Ket<bcd, 7> v(bcd(1));
  v = v / m;
  appendItems(line, m, "*", v, "=");
  v = m * v;  // the ones again, as far as the solution is accurate
  appendItems(line, v);
  writeLine(out, buffer.get(), line, "");
}

void showMatrixInverse(Matrix<M, 3, 3>& m, std::ostream& out) {
  const auto buffer = makeOutputBuffer();
  out << "\nWe find inverted matrix and multiply it by original:\n\n";
  randomize(m);
  TextBox line;
  const F one(1, 1);
  const M s(one);          // the 2 x 2 identity
  Ket<Bra<M, 3>, 3> i(s);  // the identity of 2 x 2 matrices
  i = i / m;
  appendItems(line, m, "*", i, "=");
  i = m * i;  // the identity again when every pivot was invertible
  appendItems(line, i);
  writeLine(out, buffer.get(), line, "");
}
