#pragma once
// Everyday functions of vectors: a column of a matrix, and the dot product, the cross product
// and the norms of rows and columns of numbers. Each reads its operands through read() and
// never changes them. In every product the element from the left operand is the left factor.
//
// Complex elements are conjugated where the result is meant as a length or an angle: dot(u, v)
// is the sum of conj(u[i]) * v[i], so that dot(v, v) is the squared norm, a real number.

#include <ordavine/vector/element.h>
#include <ordavine/vector/vector.h>

#include <cassert>
#include <cmath>
#include <complex>
#include <concepts>

namespace ordavine {

// A number as an element: an Element with a zero that is not itself a Vector kind (double,
// complex, bcd, Fraction, the integers, a number type of one's own). The functions below work
// on vectors of these; for elements that are matrices, bra * ket is the sum of their products.
template <class T>
concept ScalarElement = Element<T> && HasZero<T> && !VectorKind<T>;

namespace detail {

// A number's real type, conjugate and squared magnitude: R, std::conj(z) and std::norm(z) for
// z a std::complex<R>; every other number is its own real type and its own conjugate, and x * x
// its squared magnitude.
template <class T>
struct RealTypeOf {
  using type = T;
};
template <class R>
struct RealTypeOf<std::complex<R>> {
  using type = R;
};
template <class T>
using RealType = typename RealTypeOf<T>::type;

template <class T>
T conjugate(const T& x) {
  return x;
}
template <class R>
std::complex<R> conjugate(const std::complex<R>& z) {
  return std::conj(z);
}

template <class T>
T squaredMagnitude(const T& x) {
  return x * x;
}
template <class R>
R squaredMagnitude(const std::complex<R>& z) {
  return std::norm(z);
}

// sum = ((0 + conj(u[0]) * v[0]) + conj(u[1]) * v[1]) + ...: the sum is always the left operand.
template <class T>
T conjugateProductSum(const T* u, const T* v, int n) {
  T sum(0);
  for (int i = 0; i < n; ++i) sum = sum + conjugate(u[i]) * v[i];
  return sum;
}

template <class T>
RealType<T> squaredMagnitudeSum(const T* v, int n) {
  RealType<T> sum(0);
  for (int i = 0; i < n; ++i) sum = sum + squaredMagnitude(v[i]);
  return sum;
}

// u x v for the elements of two three-element vectors, built as a V.
template <class V, class T>
V crossProduct(const T* u, const T* v) {
  return V{u[1] * v[2] - u[2] * v[1], u[2] * v[0] - u[0] * v[2], u[0] * v[1] - u[1] * v[0]};
}

// A sqrt(s) of S's own type, found beside S by argument-dependent lookup; the C library's
// ::sqrt(double) returns a double and so does not count for another type.
template <class S>
concept SquareRootBesideIt = requires(const S& s) {
  { sqrt(s) } -> std::same_as<S>;
};

template <class S>
S squareRoot(const S& s) {
  if constexpr (std::floating_point<S>) {
    return std::sqrt(s);
  } else {
    return sqrt(s);
  }
}

}  // namespace detail

// A type with a square root of its own type: the floating-point types (std::sqrt), and a type of
// one's own with `S sqrt(const S&)` declared beside it. The exact types (Fraction, the integers)
// and bcd have none.
template <class S>
concept HasSquareRoot = std::floating_point<S> || detail::SquareRootBesideIt<S>;

// Column j of a matrix, as a Ket of its R elements; j is checked as [] checks an index, in
// builds without NDEBUG.
template <class T, int R, int C>
Ket<T, R> column(const Ket<Bra<T, C>, R>& m, int j) {
  assert(0 <= j && j < C && "column index out of range");
  Ket<T, R> c;
  T* elements = c.write();
  for (int i = 0; i < R; ++i) elements[i] = m.read()[i].read()[j];
  return c;
}

// The sum of conj(u[i]) * v[i] from T's zero, i = 0 first; conj changes only complex numbers.
// Two rows or two columns; a row times a column, without conjugation, is bra * ket.
template <ScalarElement T, int N>
T dot(const Bra<T, N>& u, const Bra<T, N>& v) {
  return detail::conjugateProductSum(u.read(), v.read(), N);
}
template <ScalarElement T, int N>
T dot(const Ket<T, N>& u, const Ket<T, N>& v) {
  return detail::conjugateProductSum(u.read(), v.read(), N);
}

// (u[1] v[2] - u[2] v[1], u[2] v[0] - u[0] v[2], u[0] v[1] - u[1] v[0]), of the operands' kind.
template <ScalarElement T>
Bra<T, 3> cross(const Bra<T, 3>& u, const Bra<T, 3>& v) {
  return detail::crossProduct<Bra<T, 3>>(u.read(), v.read());
}
template <ScalarElement T>
Ket<T, 3> cross(const Ket<T, 3>& u, const Ket<T, 3>& v) {
  return detail::crossProduct<Ket<T, 3>>(u.read(), v.read());
}

// The sum of |v[i]|^2 from the zero, i = 0 first: v[i] * v[i] in T, or for std::complex<R>
// std::norm(v[i]) in R. dot(v, v) is the same sum (for complex, as its real part, with an
// imaginary part of zero).
template <ScalarElement T, int N>
detail::RealType<T> squaredNorm(const Vector<T, N>& v) {
  return detail::squaredMagnitudeSum(v.read(), N);
}

// The square root of squaredNorm(v), for elements whose real type has one.
template <ScalarElement T, int N>
  requires HasSquareRoot<detail::RealType<T>>
detail::RealType<T> norm(const Vector<T, N>& v) {
  return detail::squareRoot(squaredNorm(v));
}

}  // namespace ordavine
