#pragma once
// What the Vector templates ask of an element type: the numbers (double, complex, bcd,
// Fraction) and every Vector kind built from them. A type that lacks an operation is
// rejected at the call with this concept named, instead of deep inside a kernel.

#include <ordavine/element_traits.h>

#include <concepts>
#include <type_traits>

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

// An element that also has a zero and a one, T(0) and T(1), and a field's division giving the
// reciprocal T(1) / t (ElementTraits<T>::fieldDivision, which the integer types deny: their /
// truncates, and an elimination over it gives wrong values without a sign): what an
// elimination needs of its matrix's elements. A square matrix states nothing: its division is
// an elimination over its elements, which is offered only where they are field elements.
template <class T>
concept FieldElement =
    detail::dividesAsField<T>() && Element<T> && HasZero<T> && requires(const T& a) { T(1) / a; };

}  // namespace ordavine
