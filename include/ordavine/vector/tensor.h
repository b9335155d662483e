#pragma once
// Tensor<T,N,D>: D nested levels of N elements over T. Level 1, the innermost, is a Bra; above
// it the levels alternate, a Ket at every even level and a Bra at every odd one, so a
// Tensor<T,N,2> is the Ket<Bra<T,N>,N> of a square matrix. Built from a value v, it holds v
// where all D indices are equal and T's zero elsewhere.

#include <ordavine/vector/vector.h>

#include <type_traits>

namespace ordavine {

namespace detail {

template <class T, int N, int D>
struct TensorLevel {
  static_assert(D >= 1, "Tensor<T,N,D> has D >= 1 levels");
  // Below level 1 there is nothing: the recursion stops there even for a D below 1, so that
  // the assertion above is the one error.
  using Below = typename TensorLevel<T, N, (D > 1 ? D - 1 : 1)>::type;
  using type = std::conditional_t<D % 2 == 0, Ket<Below, N>, Bra<Below, N>>;
};

template <class T, int N>
struct TensorLevel<T, N, 1> {
  using type = Bra<T, N>;
};

}  // namespace detail

template <class T, int N, int D>
using Tensor = typename detail::TensorLevel<T, N, D>::type;

}  // namespace ordavine
