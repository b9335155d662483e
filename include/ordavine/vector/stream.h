#pragma once
// std::ostream << value for every printable Vector kind, and for Fraction: the same text as
// toText, the 2-D layout with every line ended by "\n" (a fraction's one line too).

#include <ordavine/scalar/fraction.h>
#include <ordavine/vector/to_text.h>
#include <ordavine/vector/vector.h>

#include <ostream>

namespace ordavine {

// Throws std::length_error for a layout too large to render, as toText does.
template <class V>
  requires(VectorKind<V> || FractionType<V>) && Printable<V>
std::ostream& operator<<(std::ostream& out, const V& value) {
  return out << toText(value);
}

// A Vector kind of elements that do not print: declared so that the call names the reason at
// once, deleted so that the expression stays invalid for tests of streamability.
template <VectorKind V>
  requires(!Printable<V>)
std::ostream& operator<<(std::ostream& out, const V& value) = delete;  // the elements are not Printable

}  // namespace ordavine
