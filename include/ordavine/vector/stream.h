#pragma once
// std::ostream << value for every printable Vector kind, for Fraction and for bcd: the text of
// toText, the 2-D layout, with its lines joined by "\n" and no line feed after the last, as a
// number is written: `std::cout << m << '\n'`.

#include <ordavine/vector/to_text.h>
#include <ordavine/vector/vector.h>

#include <ostream>

namespace ordavine {

// Throws std::length_error for a layout too large to render, as toText does.
template <detail::PrintedValue V>
std::ostream& operator<<(std::ostream& out, const V& value) {
  return out << detail::joinedLines(value);
}

// A Vector kind of elements that do not print: declared so that the call names the reason at
// once, deleted so that the expression stays invalid for tests of streamability.
template <VectorKind V>
  requires(!Printable<V>)
std::ostream& operator<<(std::ostream& out, const V& value) = delete;  // the elements are not Printable

}  // namespace ordavine
