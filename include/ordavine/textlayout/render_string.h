#pragma once
// A box rendered into a string of its own, sized from the box's measured layout.

#include <ordavine/textlayout/text_box.h>

#include <cstddef>
#include <string>

namespace ordavine {

// The box's lines, each ended by '\n'. A layout of more than maxLength characters (by default
// all a std::string can hold: on a 32-bit platform a layout of 70,000 x 70,000 is already more)
// throws std::length_error naming its size, instead of returning a wrong text.
std::string renderToString(const TextBox& box, std::size_t maxLength = std::string().max_size());

}  // namespace ordavine
