#pragma once
// Vector kinds of fractions filled by hand: each fraction drawn through randomInt (see
// hand_draws.h), index 0 first at every level, depth first, as random filling must draw them.

#include <ordavine/vector/vector.h>

#include "support/hand_draws.h"

using namespace ordavine;

template <class V>
void drawFractionsInto(V& v) {
  auto* elements = v.write();
  for (int i = 0; i < V::size; ++i) {
    if constexpr (VectorKind<typename V::ElementType>) {
      drawFractionsInto(elements[i]);
    } else {
      elements[i] = drawFraction();
    }
  }
}

template <class V>
V drawnFractions() {
  V v;
  drawFractionsInto(v);
  return v;
}
