#pragma once
// Vectors and matrices written out element by element, for tests.

#include "scalar/fraction.h"
#include "scalar/platform.h"
#include "vector/vector.h"

#include <initializer_list>

// A Bra or Ket holding values, index 0 first.
template <class V>
V vectorOf(std::initializer_list<typename V::ElementType> values) {
  V v;
  auto* elements = v.write();
  for (const auto& value : values) *elements++ = value;
  return v;
}

// A matrix holding rows[i][j] at row i, column j.
template <class T, int R, int C>
Matrix<T, R, C> matrixOf(const T (&rows)[R][C]) {
  Matrix<T, R, C> m;
  for (int i = 0; i < R; ++i)
    for (int j = 0; j < C; ++j) m[i][j] = rows[i][j];
  return m;
}

// The 2 x 2 fraction matrix with rows (a, b) and (c, d).
inline Matrix<Fraction<Long>, 2, 2> fractionMatrix(Fraction<Long> a, Fraction<Long> b, Fraction<Long> c,
                                                   Fraction<Long> d) {
  return matrixOf<Fraction<Long>, 2, 2>({{a, b}, {c, d}});
}

inline Fraction<Long> determinant(const Matrix<Fraction<Long>, 2, 2>& m) {
  const Fraction<Long>* r0 = m.read()[0].read();
  const Fraction<Long>* r1 = m.read()[1].read();
  return r0[0] * r1[1] - r0[1] * r1[0];
}
