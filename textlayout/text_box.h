#pragma once
// A node of a two-dimensional text layout: an optional one-line text followed by owned child
// boxes, stacked top to bottom (Vertical) or placed left to right, each child aligned across
// the stacking direction. A tree is measured and rendered into a caller's buffer as lines of
// equal width. Sizes are never cached: every measure walks the subtree.

#include "textlayout/ptr_list.h"

class TextBox {
public:
  enum Flags : unsigned {
    Vertical = 1,     // stack top to bottom; otherwise left to right
    AlignMask = 6,    // selects the alignment bits
    AlignCentre = 0,  // an odd spare cell goes before the item
    AlignStart = 2,   // left in a vertical box, top in a horizontal one
    AlignEnd = 4,     // right, or bottom
  };

  // Copies text (when not null) into a heap string owned by the box.
  explicit TextBox(const char* text = nullptr, unsigned flags = 0);
  // Destroys every child, first to last, with its subtree; then the text.
  ~TextBox();
  // A box owns raw children and a raw text copy: it is not copyable.
  TextBox(const TextBox&) = delete;
  TextBox& operator=(const TextBox&) = delete;

  // Each takes ownership of child and returns this box, so that appends chain.
  TextBox& append(TextBox* child);
  TextBox& prepend(TextBox* child);
  TextBox& appendText(const char* text);

  int childCount() const { return children_.count(); }
  TextBox* firstChild() const;  // only on a box with children
  TextBox* takeFirst();         // only on a box with children; the caller owns the result
  unsigned flags() const { return flags_; }
  const PtrList& children() const { return children_; }

  // Returns the width; stores the height through height when it is not null.
  int measure(int* height = nullptr) const;
  // Where an item of the given extent starts inside the available extent.
  int alignOffset(int available, int extent) const;
  // Draws the box into buffer as H lines of W characters, each ended by '\n', then a NUL.
  // Returns H * (W + 1); when that plus the NUL exceeds size, writes only the NUL and returns 0.
  int render(char* buffer, unsigned size) const;

private:
  PtrList children_;
  char* text_;
  unsigned flags_;
};
