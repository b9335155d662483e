#pragma once
// A node of a two-dimensional text layout: an optional one-line text followed by owned child
// boxes, stacked top to bottom (Vertical) or placed left to right, each child aligned across
// the stacking direction. A tree is measured and rendered into a caller's buffer as lines of
// equal width. Sizes are never kept in the tree: every measure walks the subtree.
//
// A text is one line of UTF-8: its width is the columns a terminal gives it (see text_width.h),
// so a line of the rendering is as many bytes as its columns plus the bytes by which its texts
// are longer than their widths. A text that is not valid UTF-8 (utf8.h), or that holds a line
// feed, a tab or any other control character (C0, DEL or C1), is refused with
// std::invalid_argument: none has a width of its own in a layout.
//
// Trees of any depth are supported; there is no limit. Destroying never nests: a box's
// children join its parent's list before it goes. Measuring calls itself for at most 64 levels
// and walks deeper subtrees with a list of its own, and rendering always does, so the call stack
// they use does not grow with the depth. A measure visits every box once; a render measures
// once, keeping the sizes of the boxes with children for the length of the call, then draws
// every text straight into the caller's buffer: its time and memory grow with the tree and the
// output, not with their product with the depth.
//
// Extents are std::size_t. A width is at most the total length of the texts in the subtree and
// a height at most the number of its boxes, so neither can overflow for a tree that fits in
// memory; only the area, height * (width + 1), can exceed the type, and render checks it
// against the buffer without forming the product.
//
// Who owns what. A box is either a box of its own (on the stack, a member, or made by new and
// handed over as a std::unique_ptr) or a box made inside a tree (by appendText, the printers and
// the decorators). A box of its own owns its text, a heap copy, and the layout arena of its tree
// (layout_arena.h), made when it first gets a child; the boxes made inside its tree, their list
// nodes and their texts are parts of that arena and go with it at once. A parent owns all its
// children: it destroys a child of its own when it goes and frees that child's arena last.
// takeFirst always hands the caller a box of its own: a child handed in by append comes back
// itself, and a child made inside the tree comes back as a copy of its subtree in an arena of its
// own, so that it outlives the tree and may go to another thread.

#include <ordavine/textlayout/layout_arena.h>
#include <ordavine/textlayout/ptr_list.h>

#include <cstddef>
#include <cstring>
#include <memory>

namespace ordavine {

namespace detail {
class TreeEdit;
}

class TextBox {
public:
  enum Flags : unsigned {
    Vertical = 1,     // stack top to bottom; otherwise left to right
    AlignMask = 6,    // selects the alignment bits
    AlignCentre = 0,  // an odd spare cell goes before the item
    AlignStart = 2,   // left in a vertical box, top in a horizontal one
    AlignEnd = 4,     // right, or bottom
  };

  // A box of its own. Copies text (when not null) into a heap string owned by the box. Throws
  // std::invalid_argument, allocating nothing, when the text is not UTF-8 or holds a control
  // character (see above).
  explicit TextBox(const char* text = nullptr, unsigned flags = 0);
  // Destroys every descendant, then the text and the arena.
  ~TextBox();
  // A box owns raw children and a raw text copy: it is not copyable.
  TextBox(const TextBox&) = delete;
  TextBox& operator=(const TextBox&) = delete;

  // Each takes ownership of child, a box of its own, and returns this box, so that appends
  // chain. When it throws (no memory for the list node) it destroys child: the box is left as
  // it was.
  TextBox& append(std::unique_ptr<TextBox> child);
  TextBox& prepend(std::unique_ptr<TextBox> child);
  TextBox& append(TextBox* child) { return append(std::unique_ptr<TextBox>(child)); }
  TextBox& prepend(TextBox* child) { return prepend(std::unique_ptr<TextBox>(child)); }
  TextBox& appendText(const char* text);

  std::ptrdiff_t childCount() const { return children_.count(); }
  TextBox* firstChild() const;  // only on a box with children
  // Only on a box with children. The caller owns the result, a box of its own: the child itself
  // when it was handed in by append, otherwise a copy of its subtree (see above), which is why
  // it may differ from firstChild().
  TextBox* takeFirst();
  unsigned flags() const { return flags_; }
  const char* text() const { return text_; }  // the box's own copy, or null
  const PtrList& children() const { return children_; }

  // Returns the width; stores the height through height when it is not null.
  std::size_t measure(std::size_t* height = nullptr) const;
  // Where an item of the given extent starts inside the available extent; 0 when the item is
  // the larger.
  std::size_t alignOffset(std::size_t available, std::size_t extent) const;
  // The number of characters render writes before its NUL: H lines of W columns and a '\n'
  // each, that is H * (W + 1) for ASCII texts, plus the bytes by which the texts are longer
  // than their widths. Throws std::length_error when that is more than std::size_t holds.
  std::size_t renderLength() const;
  // Draws the box into buffer as H lines of W columns, each ended by '\n', then a NUL.
  // Returns renderLength(). When that plus the NUL exceeds size, writes only the NUL and
  // returns 0; a size of 0 gets nothing written at all.
  std::size_t render(char* buffer, std::size_t size) const;

private:
  friend class detail::TreeEdit;
  struct Size {
    std::size_t width;
    std::size_t height;
  };
  // A text's bytes and columns.
  struct Shape {
    std::size_t length;
    std::size_t width;
  };
  // The walks over a tree, defined with the measuring and rendering.
  class Walk;
  // A box made in arena, with a copy of text there (when not null) of the given shape.
  TextBox(detail::LayoutArena& arena, const char* text, Shape shape, unsigned flags);
  static Shape shapeOf(const char* text);
  Size leafSize() const { return {width_, text_ != nullptr ? 1u : 0u}; }
  // The bytes of the text beyond its columns.
  std::size_t extraBytes() const { return length_ - width_; }
  // The columns of a text that is not all printable ASCII; throws for a text refused (see above).
  static std::size_t widthOf(const char* text, std::size_t length);
  // The arena that boxes made in this tree come from, made now for a box of its own that has none.
  detail::LayoutArena& arena();
  TextBox& appendLeaf(const char* text, Shape shape);
  // Places child before the child that node holds, or last for null, with a node from the arena.
  void link(PtrListNode* node, TextBox* child);
  // Takes the first child off without destroying or copying it.
  TextBox* unlinkFirst();
  // Destroys the children: only those of their own need freeing, and they are freed one by one
  // only when the arena says it holds any.
  void destroyChildren() noexcept;

  PtrList children_;
  char* text_;
  std::size_t length_;  // of text_ in bytes, which never changes once copied; 0 without text
  std::size_t width_;   // of text_ in columns, at most length_
  // For a box of its own the arena it owns, or null before its first child; for a box made in a
  // tree the arena it stands in.
  detail::LayoutArena* arena_;
  unsigned flags_;
  bool inArena_;  // made in arena_: its memory and its text go with the arena
};

// Inline, so that where a box is made from a literal the compiler knows the text's length and
// that it is printable ASCII, one column a byte.
inline TextBox::Shape TextBox::shapeOf(const char* text) {
  // One pass finds the length and whether any byte is not printable ASCII (0x20 to 0x7E):
  // those below 0x20 wrap round to large values.
  unsigned outside = 0;
  std::size_t length = 0;
  for (; text[length] != '\0'; ++length)
    outside |= static_cast<unsigned>(static_cast<unsigned char>(text[length]) - 0x20u >= 0x5Fu);
  return {length, outside == 0 ? length : widthOf(text, length)};
}

inline TextBox::TextBox(const char* text, unsigned flags)
    : text_(nullptr), length_(0), width_(0), arena_(nullptr), flags_(flags), inArena_(false) {
  if (text == nullptr) return;
  const Shape shape = shapeOf(text);
  length_ = shape.length;
  width_ = shape.width;
  text_ = new char[length_ + 1];
  std::memcpy(text_, text, length_ + 1);
}

inline TextBox& TextBox::appendText(const char* text) { return appendLeaf(text, shapeOf(text)); }

inline TextBox* TextBox::firstChild() const { return static_cast<TextBox*>(children_.first()->item); }

}  // namespace ordavine
