#pragma once
// The printed form of any printable value as a string: the 2-D layout the demonstration
// prints, lines ended by "\n".

#include <ordavine/textlayout/render_string.h>
#include <ordavine/textlayout/text_box.h>
#include <ordavine/vector/print.h>

#include <string>

namespace ordavine {

// Throws std::length_error for a layout too large to render (see renderToString).
template <Printable V>
std::string toText(const V& value) {
  TextBox box;
  appendValue(box, value);
  return renderToString(box);
}

}  // namespace ordavine
