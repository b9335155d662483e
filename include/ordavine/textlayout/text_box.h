#pragma once
// A node of a two-dimensional text layout: an optional one-line text followed by owned child
// boxes, stacked top to bottom (Vertical) or placed left to right, each child aligned across
// the stacking direction. A tree is measured and rendered into a caller's buffer as lines of
// equal width. Sizes are never cached: every measure walks the subtree.
//
// Extents are std::size_t. A width is at most the total length of the texts in the subtree and
// a height at most the number of its boxes, so neither can overflow for a tree that fits in
// memory; only the area, height * (width + 1), can exceed the type, and render checks it
// against the buffer without forming the product.

#include <ordavine/textlayout/ptr_list.h>

#include <cstddef>
#include <cstring>

namespace ordavine {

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

  std::ptrdiff_t childCount() const { return children_.count(); }
  TextBox* firstChild() const;  // only on a box with children
  TextBox* takeFirst();         // only on a box with children; the caller owns the result
  unsigned flags() const { return flags_; }
  const char* text() const { return text_; }  // the box's own copy, or null
  const PtrList& children() const { return children_; }

  // Returns the width; stores the height through height when it is not null.
  std::size_t measure(std::size_t* height = nullptr) const;
  // Where an item of the given extent starts inside the available extent; 0 when the item is
  // the larger.
  std::size_t alignOffset(std::size_t available, std::size_t extent) const;
  // Draws the box into buffer as H lines of W characters, each ended by '\n', then a NUL.
  // Returns H * (W + 1). When that plus the NUL exceeds size, writes only the NUL and returns
  // 0; a size of 0 gets nothing written at all.
  std::size_t render(char* buffer, std::size_t size) const;

private:
  struct Size {
    std::size_t width;
    std::size_t height;
  };
  // The walk behind measure, with the stacking direction fixed for the child loop.
  Size size() const { return (flags_ & Vertical) != 0 ? stackedSize<true>() : stackedSize<false>(); }
  template <bool vertical>
  Size stackedSize() const;
  Size leafSize() const { return {length_, text_ != nullptr ? 1u : 0u}; }
  static char* copyText(const char* text, std::size_t length) {
    auto* copy = new char[length + 1];
    std::memcpy(copy, text, length + 1);
    return copy;
  }

  PtrList children_;
  char* text_;
  std::size_t length_;  // of text_, which never changes once copied; 0 without text
  unsigned flags_;
};

// Inline, so that where a box is made from a literal the compiler knows the text's length.
inline TextBox::TextBox(const char* text, unsigned flags)
    : length_(text != nullptr ? std::strlen(text) : 0), flags_(flags) {
  text_ = text != nullptr ? copyText(text, length_) : nullptr;
}

inline TextBox& TextBox::appendText(const char* text) { return append(new TextBox(text)); }

inline TextBox& TextBox::append(TextBox* child) {
  children_.insert(nullptr, child);
  return *this;
}

inline TextBox* TextBox::firstChild() const { return static_cast<TextBox*>(children_.first()->item); }

inline TextBox* TextBox::takeFirst() {
  TextBox* child = firstChild();
  children_.remove(children_.first());
  return child;
}

}  // namespace ordavine
