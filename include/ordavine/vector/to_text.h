#pragma once
// The printed form of any printable value as a string: the 2-D layout the demonstration
// prints, lines ended by "\n".

#include <ordavine/textlayout/render_string.h>
#include <ordavine/textlayout/text_box.h>
#include <ordavine/vector/print.h>

#include <concepts>
#include <string>

namespace ordavine {

// A value that appendValue can lay out: the scalars, every Vector kind of printable elements,
// and an element type of one's own that brings an appendValue overload.
template <class V>
concept Printable = requires(TextBox& box, const V& value) {
  { appendValue(box, value) } -> std::same_as<TextBox&>;
};

// Throws std::length_error for a layout too large to render (see renderToString).
template <Printable V>
std::string toText(const V& value) {
  TextBox box;
  appendValue(box, value);
  return renderToString(box);
}

}  // namespace ordavine
