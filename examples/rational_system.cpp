// An exact 5 x 5 rational system: solve, inverse, determinant, transpose and trace over
// Fraction<Long>, each result checked exactly; and a singular system, which solve and inverse
// report as having no solution where b / a would return whatever the elimination left.

#include <ordavine/templates.h>

#include <iostream>
#include <optional>

using namespace ordavine;
using Q = Fraction<Long>;

template <int R, int C>
Matrix<Q, R, C> matrixOf(const int (&entries)[R][C]) {
  Matrix<Q, R, C> m;
  for (int i = 0; i < R; ++i)
    for (int j = 0; j < C; ++j) m[i][j] = entries[i][j];
  return m;
}

int main() {
  bool right = true;
  auto expect = [&right](bool holds, const char* what) {
    if (!holds) std::cerr << "rational_system: " << what << "\n";
    right = right && holds;
  };

  // A zero in the leading position, so the elimination exchanges rows at once.
  const Matrix<Q, 5, 5> a = matrixOf<5, 5>(
      {{0, 3, -1, 4, 2}, {5, -2, 7, 1, -3}, {2, 6, -4, -5, 1}, {-3, 1, 2, 6, 4}, {4, -5, 3, 2, -6}});
  Ket<Q, 5> b;
  for (int i = 0; i < 5; ++i) b[i] = Q(i + 1);
  const Matrix<Q, 5, 5> identity(Q(1));

  const std::optional<Ket<Q, 5>> x = solve(a, b);
  const std::optional<Matrix<Q, 5, 5>> inverse = ordavine::inverse(a);
  const Q det = determinant(a).value();
  std::cout << "A:\n" << toText(a) << "\nb:\n" << toText(b) << "\ndet A = " << toText(det);
  expect(x && inverse, "A is invertible");
  if (x && inverse) {
    std::cout << "\nx with A * x = b:\n" << toText(*x) << "\nthe inverse of A:\n" << toText(*inverse);
    expect(a * *x == b, "A * x is b");
    expect(a * *inverse == identity && *inverse * a == identity, "A times its inverse is the identity");
    expect(*inverse * b == *x, "the inverse times b is x");
    expect(determinant(*inverse).value() * det == Q(1), "det of the inverse is 1 / det A");
  }
  expect(det == Q(480), "det A is 480");
  expect(determinant(transpose(a)) == det, "the transpose has the same determinant");
  expect(transpose(transpose(a)) == a, "transposing twice gives A");
  expect(trace(a) == Q(-6), "the trace of A is -6");

  // A 2 x 3 matrix transposes to 3 x 2; the product of the two is a square matrix.
  const Matrix<Q, 2, 3> wide = matrixOf<2, 3>({{1, 2, 3}, {4, 5, 6}});
  const Matrix<Q, 3, 2> tall = transpose(wide);
  std::cout << "\nW:\n" << toText(wide) << "\nits transpose:\n" << toText(tall);
  expect(trace(Matrix<Q, 2, 2>(wide * tall)) == Q(91), "the trace of W * transpose(W) is 91");

  // Row 2 is row 0 plus row 1: no pivot in column 2. solve and inverse say so; b / s returns
  // a value all the same, which is not a solution.
  const Matrix<Q, 3, 3> s = matrixOf<3, 3>({{1, 2, 3}, {0, 1, 4}, {1, 3, 7}});
  Ket<Q, 3> c;
  c[0] = 1, c[1] = 1, c[2] = 1;
  std::cout << "\nS:\n" << toText(s) << "\ndet S = " << toText(determinant(s).value());
  expect(determinant(s) == Q(0), "det S is 0");
  expect(!solve(s, c) && !ordavine::inverse(s), "S is reported singular");
  expect(s * (c / s) != c, "b / a on the singular system is no solution");
  std::cout << (solve(s, c) ? "S x = c has a solution\n" : "S x = c has no solution\n");
  return right ? 0 : 1;
}
