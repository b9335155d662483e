#pragma once
// Whether a * b == b * a for all values a and b of T: what a determinant needs, since it may
// take the factors of its products in any order. The built-in arithmetic types say so here and
// the library's own numbers in their headers; any other type does not until it opts in:
//   template <> struct ordavine::CommutativeProduct<MyNumber> : std::true_type {};
// A matrix never does: a product of matrices depends on the order of its factors.

#include <type_traits>

namespace ordavine {

template <class T>
struct CommutativeProduct : std::bool_constant<std::is_arithmetic_v<T>> {};

template <class T>
concept Commutative = CommutativeProduct<T>::value;

}  // namespace ordavine
