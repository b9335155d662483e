#pragma once
// The tuple protocol for Bra, Ket and Matrix, so that structured bindings name the elements:
//   const auto& [x, y, z] = ket;   reads, never un-shares
//   auto& [top, bottom] = matrix;  the two rows, for changing: un-shares the matrix once
//   auto [a, b] = bra;             copies of the elements (a copy shares a Vector element's block)

#include <ordavine/vector/vector.h>

#include <cstddef>
#include <tuple>

namespace ordavine {

template <std::size_t I, class T, int N>
const T& get(const Vector<T, N>& v) {
  static_assert(I < N, "an index of a Vector<T,N> is below N");
  return v.read()[I];
}

template <std::size_t I, class T, int N>
T& get(Vector<T, N>& v) {
  static_assert(I < N, "an index of a Vector<T,N> is below N");
  return v.write()[I];
}

// From a Vector about to go away (the hidden copy of `auto [a, b] = v`): a copy of the element,
// so that the copy's block stays shared instead of being un-shared to be thrown away.
template <std::size_t I, class T, int N>
T get(Vector<T, N>&& v) {
  static_assert(I < N, "an index of a Vector<T,N> is below N");
  return v.read()[I];
}

}  // namespace ordavine

template <class T, int N>
struct std::tuple_size<ordavine::Bra<T, N>> : std::integral_constant<std::size_t, N> {};
template <class T, int N>
struct std::tuple_size<ordavine::Ket<T, N>> : std::integral_constant<std::size_t, N> {};
template <class T, int R, int C>
struct std::tuple_size<ordavine::Matrix<T, R, C>> : std::integral_constant<std::size_t, R> {};

template <std::size_t I, class T, int N>
struct std::tuple_element<I, ordavine::Bra<T, N>> {
  using type = T;
};
template <std::size_t I, class T, int N>
struct std::tuple_element<I, ordavine::Ket<T, N>> {
  using type = T;
};
template <std::size_t I, class T, int R, int C>
struct std::tuple_element<I, ordavine::Matrix<T, R, C>> {
  using type = ordavine::Bra<T, C>;
};
