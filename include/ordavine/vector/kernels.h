#pragma once

namespace ordavine::detail {
// The element-wise kernels: every loop of the Vector arithmetic is here. Each visits
// i = 0 .. n-1 in order over raw element arrays, so one instantiation per element type serves
// every length. In every product the element from the left operand is the left factor.

template <class D, class A, class B>
void addElements(D* dst, const A* a, const B* b, int n) {
  for (int i = 0; i < n; ++i) dst[i] = a[i] + b[i];
}

template <class D, class A, class B>
void subtractElements(D* dst, const A* a, const B* b, int n) {
  for (int i = 0; i < n; ++i) dst[i] = a[i] - b[i];
}

template <class D, class A>
void negateElements(D* dst, const A* a, int n) {
  for (int i = 0; i < n; ++i) dst[i] = -a[i];
}

template <class D, class A, class S>
void scaleElementsRight(D* dst, const A* a, const S& s, int n) {
  for (int i = 0; i < n; ++i) dst[i] = a[i] * s;
}

template <class D, class S, class B>
void scaleElementsLeft(D* dst, const S& s, const B* b, int n) {
  for (int i = 0; i < n; ++i) dst[i] = s * b[i];
}

// The row operations of an elimination, in place on an array the caller owns alone, so that no
// row is built anew: dst[i] = s * dst[i], and dst[i] = dst[i] - s * b[i] (the product formed
// first, as a value of its own, then subtracted). b must not be dst.
template <class D, class S>
void scaleElementsLeftInPlace(D* dst, const S& s, int n) {
  for (int i = 0; i < n; ++i) dst[i] = s * dst[i];
}

template <class D, class S, class B>
void subtractScaledElements(D* dst, const S& s, const B* b, int n) {
  for (int i = 0; i < n; ++i) dst[i] = dst[i] - s * b[i];
}

// The same where the caller knows that dst and b do not overlap (rows of one array): the
// compiler may then form several elements at once, each with the same product and difference,
// so every result keeps its bits.
template <class D, class S, class B>
void subtractScaledElementsApart(D* __restrict dst, const S& s, const B* __restrict b, int n) {
  for (int i = 0; i < n; ++i) dst[i] = dst[i] - s * b[i];
}

// acc = ((acc + a[0]*b[0]) + a[1]*b[1]) + ...: the accumulator is always the left operand.
template <class Acc, class A, class B>
void accumulateProducts(Acc& acc, const A* a, const B* b, int n) {
  for (int i = 0; i < n; ++i) acc = acc + (a[i] * b[i]);
}

template <class A>
bool equalElements(const A* a, const A* b, int n) {
  for (int i = 0; i < n; ++i) {
    if (a[i] != b[i]) return false;
  }
  return true;
}

}  // namespace ordavine::detail
