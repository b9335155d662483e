#pragma once
// A box rendered into a string of its own, sized from the box's measured layout.

#include "textlayout/text_box.h"

#include <string>

// The box's lines, each ended by '\n'. A layout whose size cannot be rendered (more than an
// int's worth of characters, or a size the measure cannot give) throws std::length_error
// with the size in the message, instead of returning a wrong text.
std::string renderToString(const TextBox& box);
