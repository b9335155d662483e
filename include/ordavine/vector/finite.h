#pragma once
// isFinite of a Vector kind: whether every element is an ordinary number (isFinite, which reads
// ElementTraits, for a scalar), for the checks of solve, inverse, rank and determinant. A NaN or
// an infinity is not, nor a Fraction over zero (1/0, -1/0, 0/0, which equality cannot tell from
// other values: 0/0 equals every fraction).

#include <ordavine/element_traits.h>
#include <ordavine/vector/vector.h>

namespace ordavine {

// Qualified, so that the elements are asked through their traits alone.
template <VectorKind V>
bool isFinite(const V& v) {
  for (const auto& x : v)
    if (!ordavine::isFinite(x)) return false;
  return true;
}

}  // namespace ordavine
