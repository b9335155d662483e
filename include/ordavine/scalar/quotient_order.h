#pragma once
// The exact order of two quotients of integers of one type, for every width up to __int128: the
// cross products are compared in twice the type's width, so nothing wraps.

#include <ordavine/scalar/integer.h>

#include <compare>

namespace ordavine::detail {

// A product of two U in twice U's width. Declared high half first, so that the defaulted
// order is the numeric one.
template <UnsignedInteger U>
struct WideProduct {
  U high;
  U low;
  friend constexpr std::strong_ordering operator<=>(const WideProduct&, const WideProduct&) = default;
};

// a * b from the products of their halves, the schoolbook way. The casts bring back to U what
// the narrow types compute in int; no sum below exceeds the width it is computed in.
template <UnsignedInteger U>
constexpr WideProduct<U> wideProduct(U a, U b) {
  constexpr int half = 4 * sizeof(U);
  constexpr U mask = static_cast<U>((U{1} << half) - 1);
  const U a0 = static_cast<U>(a & mask), a1 = static_cast<U>(a >> half);
  const U b0 = static_cast<U>(b & mask), b1 = static_cast<U>(b >> half);
  const U low = static_cast<U>(a0 * b0);
  const U cross0 = static_cast<U>(a0 * b1);
  const U cross1 = static_cast<U>(a1 * b0);
  // Below 3 * 2^half: the carry out of the low half is its part above half.
  const U middle = static_cast<U>((low >> half) + (cross0 & mask) + (cross1 & mask));
  return {static_cast<U>(a1 * b1 + (cross0 >> half) + (cross1 >> half) + (middle >> half)),
          static_cast<U>((middle << half) | (low & mask))};
}

template <SignedInteger T>
constexpr int signOf(T v) {
  return v > 0 ? 1 : v < 0 ? -1 : 0;
}

// |v| in the unsigned type, the most negative value included.
template <SignedInteger T>
constexpr UnsignedOf<T> magnitudeOf(T v) {
  using U = UnsignedOf<T>;
  return v < 0 ? static_cast<U>(U{0} - static_cast<U>(v)) : static_cast<U>(v);
}

// The order of the values n1 / d1 and n2 / d2, for non-zero denominators of either sign.
template <SignedInteger T>
constexpr std::strong_ordering compareQuotients(T n1, T d1, T n2, T d2) {
  const int sign1 = signOf(n1) * signOf(d1);
  const int sign2 = signOf(n2) * signOf(d2);
  if (sign1 != sign2 || sign1 == 0) return sign1 <=> sign2;
  // Of the same sign: |n1| / |d1| against |n2| / |d2|, reversed for negative values.
  const auto left = wideProduct(magnitudeOf(n1), magnitudeOf(d2));
  const auto right = wideProduct(magnitudeOf(n2), magnitudeOf(d1));
  return sign1 > 0 ? left <=> right : right <=> left;
}

}  // namespace ordavine::detail
