#pragma once
// What the Vector templates ask of an element type: the numbers (double, complex, bcd,
// Fraction) and every Vector kind built from them. A type that lacks an operation is
// rejected at the call with this concept named, instead of deep inside a kernel.

#include <ordavine/scalar/integer.h>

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

// Whether T's division is a field's: t / u is the v with v * u == t for every u that is not
// zero, as far as the type's rounding allows. The built-in integer types (and bool) say no:
// their / compiles but truncates, and an elimination over it gives wrong values without a
// sign. Every other type says yes until it says otherwise, as a ring whose / truncates or
// has no meaning would:
//   template <> struct ordavine::FieldDivision<MyInteger> : std::false_type {};
// A square matrix needs no statement of its own: its division is an elimination over its
// elements, which is offered only where they are field elements.
template <class T>
struct FieldDivision : std::bool_constant<!(std::integral<T> || SignedInteger<T> || UnsignedInteger<T>)> {};

// An element that also has a zero and a one, T(0) and T(1), and a field's division giving the
// reciprocal T(1) / t: what an elimination needs of its matrix's elements.
template <class T>
concept FieldElement =
    FieldDivision<T>::value && Element<T> && HasZero<T> && requires(const T& a) { T(1) / a; };

}  // namespace ordavine
