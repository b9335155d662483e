#pragma once
// Decorators that turn plain boxes into the printed forms of vectors and matrices.

#include <ordavine/textlayout/text_box.h>

#include <cstddef>

namespace ordavine {

// The characters that draw a bracket column, each piece one column wide.
enum class BracketGlyphs {
  // "<" and ">" around one line; "/", "|"..., "\" on the left of a taller block, mirrored on
  // the right. Plain ASCII: what the programs print.
  Ascii,
  // The mathematical angle brackets "⟨" and "⟩" (U+27E8, U+27E9) around one line; the
  // parenthesis pieces "⎛", "⎜"..., "⎝" (U+239B to U+239D) on the left of a taller block and
  // "⎞", "⎟"..., "⎠" (U+239E to U+23A0) on the right, as tall parentheses are drawn on a
  // terminal that has them.
  Unicode,
};

// Puts a bracket column before and after the children of box, as tall as the first child: one
// line high when that child is at most one line high. A box without children is left alone.
TextBox& addBrackets(TextBox& box, BracketGlyphs glyphs);
// With the ASCII glyphs.
TextBox& addBrackets(TextBox& box);

namespace detail {
// addBrackets for a caller that knows the height of box's first child: it is not measured
// again. A height of 0 means not known, and the child is measured.
TextBox& addBracketsOfHeight(TextBox& box, BracketGlyphs glyphs, std::size_t firstChildHeight);
}  // namespace detail

// Rebuilds a horizontal box whose only child is a vertical stack of bracketed rows into
// side-by-side columns, one per element position, separated by " " leaves; the rows'
// brackets are dropped. Any other shape is left alone.
TextBox& rowsToColumns(TextBox& box);

}  // namespace ordavine
