#pragma once
// Random filling of Vector kinds: element by element, index 0 first, depth first, so all of
// row 0 of a matrix is drawn before row 1.

#include <ordavine/scalar/random.h>
#include <ordavine/vector/vector.h>

namespace ordavine {

template <VectorKind V>
void randomize(V& x);

namespace detail {
template <class T>
void randomizeElements(T* elements, int n) {
  for (int i = 0; i < n; ++i) randomize(elements[i]);
}
}  // namespace detail

template <VectorKind V>
void randomize(V& x) {
  detail::randomizeElements(x.write(), V::size);
}

}  // namespace ordavine
