#pragma once
// The printed form of any printable value as a string: the 2-D layout the demonstration
// prints, lines ended by "\n".

#include <ordavine/textlayout/render_string.h>
#include <ordavine/textlayout/text_box.h>
#include <ordavine/vector/print.h>
#include <ordavine/vector/print_options.h>
#include <ordavine/vector/vector.h>

#include <concepts>
#include <string>

namespace ordavine {

// Throws std::length_error for a layout too large to render (see renderToString).
template <Printable V>
std::string toText(const V& value, PrintOptions options = {}) {
  TextBox box;
  detail::appendWithOptions(box, value, options);
  return renderToString(box);
}

namespace detail {

// The library's own printable types, which << and the formatters take: every Vector kind of
// printable elements, and the scalars that say so beside their printed forms (Fraction, bcd).
template <class V>
concept PrintedValue = (VectorKind<V> || writtenAsLayout<V>)&&Printable<V>;

// The text of toText with no line feed after the last line: a value written as one item of a
// line, as a number is, so that the writer says where the line ends.
template <Printable V>
std::string joinedLines(const V& value, PrintOptions options = {}) {
  std::string text = toText(value, options);
  if (!text.empty()) text.pop_back();
  return text;
}

}  // namespace detail

}  // namespace ordavine
