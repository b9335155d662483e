#pragma once
// Decorators that turn plain boxes into the printed forms of vectors and matrices.

#include <ordavine/textlayout/text_box.h>

namespace ordavine {

// Puts a bracket column before and after the children of box: "<" and ">" when the first
// child is at most one line high, otherwise "/", "|"..., "\" on the left, mirrored on the
// right, as tall as the first child. A box without children is left alone.
TextBox& addBrackets(TextBox& box);

// Rebuilds a horizontal box whose only child is a vertical stack of bracketed rows into
// side-by-side columns, one per element position, separated by " " leaves; the rows'
// brackets are dropped. Any other shape is left alone.
TextBox& rowsToColumns(TextBox& box);

}  // namespace ordavine
