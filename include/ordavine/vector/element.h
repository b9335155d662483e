#pragma once
// What the Vector templates ask of an element type: the numbers (double, complex, bcd,
// Fraction) and every Vector kind built from them. A type that lacks an operation is
// rejected at the call with this concept named, instead of deep inside a kernel.

#include <concepts>

namespace ordavine {

template <class T>
concept Element = std::default_initializable<T> && std::copyable<T> && requires(const T& a, const T& b) {
  a + b;
  a - b;
  -a;
  (a * b);
  { a == b } -> std::convertible_to<bool>;
  { a != b } -> std::convertible_to<bool>;
};

// A type whose zero is T(0): what a sum of products starts from, and what construction from a
// value places off the diagonal.
template <class T>
concept HasZero = std::constructible_from<T, int>;

// An element that also has a zero and a one, T(0) and T(1), and a division giving the
// reciprocal T(1) / t: what an elimination needs of its matrix's elements.
template <class T>
concept FieldElement = Element<T> && HasZero<T> && requires(const T& a) { T(1) / a; };

}  // namespace ordavine
