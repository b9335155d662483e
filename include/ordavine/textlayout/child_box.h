#pragma once
// Building a tree from boxes made inside it: what the printers and the decorators use, so that
// a layout's boxes come from its tree's arena and move between its boxes without copies.

#include <ordavine/textlayout/text_box.h>

#include <memory>

namespace ordavine::detail {

// Destroys a box not (or no longer) in a tree: deletes a box of its own, and destroys a box
// made in an arena where it stands, its memory going with the arena.
struct DisposeBox {
  void operator()(TextBox* box) const noexcept;
};

// A box held between being made or taken off and being attached.
using ChildBox = std::unique_ptr<TextBox, DisposeBox>;

// A new box without text, made in the arena of parent's tree, not yet attached. It is attached
// within that tree, or into another tree, whose arena then keeps this one's (see attach), or
// dropped; it must not outlive its tree unattached.
ChildBox makeChild(TextBox& parent, unsigned flags);

// Appends child to parent, or prepends it, and returns parent. Nothing is copied: for a box made
// in another tree's arena, parent's arena keeps that arena alive (layout_arena.h). So a box may
// move from tree A into tree B, but then no box of B's may move into A: the two arenas would
// keep each other and never go (builds without NDEBUG assert it).
TextBox& attach(TextBox& parent, ChildBox child);
TextBox& attachFirst(TextBox& parent, ChildBox child);

// Takes box's first child off (box has children), without copying it.
ChildBox detachFirst(TextBox& box);

}  // namespace ordavine::detail
