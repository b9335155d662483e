#pragma once
// Vectors and matrices written out element by element, for tests.

#include <ordavine/scalar/fraction.h>
#include <ordavine/vector/vector.h>

#include <cstdint>

#include <initializer_list>

using namespace ordavine;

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

inline Fraction<Long> determinant(const Matrix<Fraction<Long>, 3, 3>& a) {
  const Fraction<Long>* r0 = a.read()[0].read();
  const Fraction<Long>* r1 = a.read()[1].read();
  const Fraction<Long>* r2 = a.read()[2].read();
  return r0[0] * (r1[1] * r2[2] - r1[2] * r2[1]) - r0[1] * (r1[0] * r2[2] - r1[2] * r2[0]) +
         r0[2] * (r1[0] * r2[1] - r1[1] * r2[0]);
}
