#include <ordavine/textlayout/child_box.h>
#include <ordavine/textlayout/layout_arena.h>
#include <ordavine/textlayout/text_box.h>
#include <ordavine/textlayout/text_width.h>
#include <ordavine/textlayout/utf8.h>

#include "arena_pools.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdio>
#include <cstring>
#include <limits>
#include <memory>
#include <new>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace ordavine {

namespace {
const TextBox* boxAt(const PtrListNode* node) { return static_cast<const TextBox*>(node->item); }

// The node after node in list, or null after the last.
const PtrListNode* following(const PtrList& list, const PtrListNode* node) {
  return node->next != list.first() ? node->next : nullptr;
}

// Copies length bytes. Most texts of a layout are one character (a bracket piece, a separator,
// a digit): those are stored directly rather than through a call.
void copyText(char* to, const char* from, std::size_t length) {
  if (length == 1)
    *to = *from;
  else
    std::memcpy(to, from, length);
}

// Whether height * stride + 1 <= size (size at least 1), without forming a product that could
// wrap: extents below the square root of the type's range multiply exactly, and only larger
// ones need the division.
bool areaFits(std::size_t height, std::size_t stride, std::size_t size) {
  constexpr std::size_t root = std::size_t{1} << (std::numeric_limits<std::size_t>::digits / 2);
  if (height < root && stride < root) return height * stride < size;
  return height <= (size - 1) / stride;
}

// The boxes on the way from the root of a walk to the box it is in. The first few are kept in
// place, so that the shallow trees of everyday layouts walk without allocating.
template <class Frame>
class Path {
public:
  bool empty() const { return depth_ == 0; }
  Frame& top() { return depth_ <= kept ? kept_[depth_ - 1] : deeper_.back(); }
  void push(const Frame& frame) {
    if (depth_ < kept)
      kept_[depth_] = frame;
    else
      deeper_.push_back(frame);
    ++depth_;
  }
  void pop() {
    --depth_;
    if (depth_ >= kept) deeper_.pop_back();
  }

private:
  static constexpr std::size_t kept = 32;
  std::array<Frame, kept> kept_;  // written before it is read
  std::vector<Frame> deeper_;
  std::size_t depth_ = 0;
};
}  // namespace

namespace detail {
// The operations of child_box.h, with the access they need to a box's parts.
class TreeEdit {
public:
  // A box made in arena, a copy of source without its children.
  static TextBox* copyOf(const TextBox& source, LayoutArena& arena) {
    return ::new (arena.allocate(sizeof(TextBox), alignof(TextBox)))
        TextBox(arena, source.text_, {source.length_, source.width_}, source.flags_);
  }

  // Gives target copies of source's descendants, made in target's arena.
  static void copyChildren(const TextBox& source, TextBox& target) {
    std::vector<std::pair<const TextBox*, TextBox*>> pending{{&source, &target}};
    while (!pending.empty()) {
      const auto [from, to] = pending.back();
      pending.pop_back();
      for (PtrListIterator it(from->children_); it.valid(); it.next()) {
        const auto* child = static_cast<const TextBox*>(it.item());
        TextBox* made = copyOf(*child, to->arena());
        to->link(nullptr, made);
        if (child->childCount() > 0) pending.emplace_back(child, made);
      }
    }
  }

  // Points the boxes made in box's arena, from box down, at arena instead.
  static void repoint(TextBox& box, LayoutArena& arena) {
    LayoutArena* from = box.arena_;
    std::vector<TextBox*> pending{&box};
    while (!pending.empty()) {
      TextBox* next = pending.back();
      pending.pop_back();
      next->arena_ = &arena;
      for (PtrListIterator it(next->children_); it.valid(); it.next()) {
        auto* child = static_cast<TextBox*>(it.item());
        if (child->inArena_ && child->arena_ == from) pending.push_back(child);
      }
    }
  }

  static ChildBox makeChild(TextBox& parent, unsigned flags) {
    LayoutArena& arena = parent.arena();
    return ChildBox(::new (arena.allocate(sizeof(TextBox), alignof(TextBox)))
                        TextBox(arena, nullptr, {}, flags));
  }

  // Where child can be linked under parent as it is.
  static TextBox* linkable(TextBox& parent, ChildBox& child) {
    TextBox* box = child.get();
    if (!box->inArena_) {
      parent.arena().noteBoxOfItsOwn();
    } else if (box->arena_ != &parent.arena()) {
      // Made in another tree: parent's arena keeps that tree's memory, and what the moved boxes
      // make from now on comes from parent's arena, so the two trees never allocate from one.
      parent.arena().keep(*box->arena_);
      repoint(*box, parent.arena());
    }
    return box;
  }

  static TextBox& attach(TextBox& parent, ChildBox child, bool first) {
    TextBox* box = linkable(parent, child);
    parent.link(first && parent.childCount() > 0 ? parent.children_.first() : nullptr, box);
    static_cast<void>(child.release());  // the list holds it now
    return parent;
  }

  static ChildBox detachFirst(TextBox& box) { return ChildBox(box.unlinkFirst()); }

  static void dispose(TextBox* box) noexcept {
    if (box->inArena_)
      box->~TextBox();
    else
      delete box;
  }
};

void DisposeBox::operator()(TextBox* box) const noexcept { TreeEdit::dispose(box); }
ChildBox makeChild(TextBox& parent, unsigned flags) { return TreeEdit::makeChild(parent, flags); }
TextBox& attach(TextBox& parent, ChildBox child) { return TreeEdit::attach(parent, std::move(child), false); }
TextBox& attachFirst(TextBox& parent, ChildBox child) {
  return TreeEdit::attach(parent, std::move(child), true);
}
ChildBox detachFirst(TextBox& box) { return TreeEdit::detachFirst(box); }
}  // namespace detail

class TextBox::Walk {
public:
  // What a measure finds: the size of the root and the bytes by which the texts of the tree
  // are longer than their widths.
  struct Measured {
    Size size;
    std::size_t extraBytes;
  };

  // Measures root, visiting every box once. When inner is not null, the sizes of the boxes
  // with children are appended to it in the order a depth-first walk meets the boxes.
  static Measured measure(const TextBox& root, std::vector<Size>* inner);

  // The size of box alone, the same as measure's, by calling itself for the first levels, the
  // cheaper way for the shallow trees of everyday layouts (measured for every bracket), and
  // through measure below them.
  static Size size(const TextBox& box, int levels) {
    return (box.flags_ & Vertical) != 0 ? stackedSize<true>(box, levels) : stackedSize<false>(box, levels);
  }

  // Draws the texts of root into a buffer filled with spaces, given the sizes of its boxes
  // with children as measure appends them. draw(row, column, box) draws box's text, which
  // texts on one line meet in order from left to right.
  template <class Draw>
  static void place(const TextBox& root, const std::vector<Size>& inner, Draw draw);

  static constexpr int nestedLevels = 64;  // a few kilobytes of stack

private:
  template <bool vertical>
  static Size stackedSize(const TextBox& box, int levels);

  static void add(Size& total, bool vertical, Size item) {
    if (vertical) {
      total.width = std::max(total.width, item.width);
      total.height += item.height;
    } else {
      total.width += item.width;
      total.height = std::max(total.height, item.height);
    }
  }
};

TextBox::Walk::Measured TextBox::Walk::measure(const TextBox& root, std::vector<Size>* inner) {
  // The box being measured is kept in these locals, and on the path only while one of its
  // children is.
  struct Frame {
    const TextBox* box;
    const PtrListNode* next;
    Size total;
    std::size_t index;
  };
  Measured measured{root.leafSize(), root.extraBytes()};  // the text, or 0 by 0
  if (root.childCount() == 0) return measured;
  Path<Frame> path;
  const TextBox* box = &root;
  const PtrListNode* next = root.children_.first();  // the next child to visit, or null
  Size total = root.leafSize();
  std::size_t index = 0;  // of the box's size in inner
  if (inner != nullptr) inner->push_back({});
  // Sums of extents cannot overflow: see the header.
  for (;;) {
    while (next != nullptr) {
      const TextBox* child = boxAt(next);
      next = following(box->children_, next);
      measured.extraBytes += child->extraBytes();
      // Most boxes are leaves: their size is read here rather than through the path.
      if (child->childCount() == 0) {
        add(total, (box->flags_ & Vertical) != 0, child->leafSize());
        continue;
      }
      path.push({box, next, total, index});
      box = child;
      next = child->children_.first();
      total = child->leafSize();
      if (inner != nullptr) {
        index = inner->size();
        inner->push_back({});
      }
    }
    if (inner != nullptr) (*inner)[index] = total;
    if (path.empty()) {
      measured.size = total;
      return measured;
    }
    const Size size = total;
    const Frame& parent = path.top();
    box = parent.box;
    next = parent.next;
    total = parent.total;
    index = parent.index;
    path.pop();
    add(total, (box->flags_ & Vertical) != 0, size);
  }
}

template <bool vertical>
TextBox::Size TextBox::Walk::stackedSize(const TextBox& box, int levels) {
  Size total = box.leafSize();  // the text, or 0 by 0
  for (const PtrListNode* node = box.children_.first(); node != nullptr;
       node = following(box.children_, node)) {
    const TextBox* child = boxAt(node);
    // Most boxes are leaves: their size is read here rather than through a call.
    const Size item = child->childCount() == 0 ? child->leafSize()
                      : levels > 0             ? size(*child, levels - 1)
                                               : measure(*child, nullptr).size;
    add(total, vertical, item);
  }
  return total;
}

template <class Draw>
void TextBox::Walk::place(const TextBox& root, const std::vector<Size>& inner, Draw draw) {
  struct Frame {
    const TextBox* box;
    const PtrListNode* next;  // the next child to visit, or null
    Size size;
    std::size_t top, left;    // where the box stands in the root
    std::size_t row, column;  // where its next item goes, from its own corner
  };
  if (root.childCount() == 0) {
    if (root.text_ != nullptr) draw(0, 0, root);
    return;
  }
  std::size_t nextInner = 0;
  Path<Frame> path;
  const auto enter = [&](const TextBox& box, std::size_t top, std::size_t left) {
    Frame frame{&box, box.children_.first(), inner[nextInner++], top, left, 0, 0};
    if (box.text_ != nullptr) {
      if ((box.flags_ & Vertical) != 0)
        frame.column = box.alignOffset(frame.size.width, box.width_);
      else
        frame.row = box.alignOffset(frame.size.height, 1);
      draw(top + frame.row, left + frame.column, box);
      if ((box.flags_ & Vertical) != 0)
        frame.row += 1;
      else
        frame.column += box.width_;
    }
    path.push(frame);
  };
  enter(root, 0, 0);
  while (!path.empty()) {
    Frame& frame = path.top();
    if (frame.next == nullptr) {
      path.pop();
      continue;
    }
    const TextBox* child = boxAt(frame.next);
    frame.next = following(frame.box->children_, frame.next);
    const bool leaf = child->childCount() == 0;
    const Size size = leaf ? child->leafSize() : inner[nextInner];
    const bool vertical = (frame.box->flags_ & Vertical) != 0;
    if (vertical)
      frame.column = frame.box->alignOffset(frame.size.width, size.width);
    else
      frame.row = frame.box->alignOffset(frame.size.height, size.height);
    const std::size_t top = frame.top + frame.row;
    const std::size_t left = frame.left + frame.column;
    if (vertical)
      frame.row += size.height;
    else
      frame.column += size.width;
    if (!leaf)
      enter(*child, top, left);  // frame is not used after this: the push may move it
    else if (child->text_ != nullptr)
      draw(top, left, *child);
  }
}

TextBox::TextBox(detail::LayoutArena& arena, const char* text, Shape shape, unsigned flags)
    : text_(nullptr), length_(0), width_(0), arena_(&arena), flags_(flags), inArena_(true) {
  if (text == nullptr) return;
  length_ = shape.length;
  width_ = shape.width;
  text_ = static_cast<char*>(arena.allocate(length_ + 1, 1));
  std::memcpy(text_, text, length_ + 1);
}

TextBox::~TextBox() {
  destroyChildren();
  if (inArena_) return;
  delete[] text_;
  if (arena_ != nullptr) detail::LayoutArena::release(arena_);
}

void TextBox::destroyChildren() noexcept {
  if (children_.count() == 0) return;
  // Every box under a box made in an arena stands in that arena too, unless a box of its own
  // was ever linked into it: then the tree needs nothing freed but the arena.
  if (!arena_->holdsBoxesOfTheirOwn()) {
    children_.forget();
    return;
  }
  // Each child's children join the end of this box's list before the child goes, so the
  // destruction never nests. Boxes of their own are freed as they are met; their arenas, which
  // hold the children that joined, are released last.
  detail::LayoutArena* arenas = nullptr;
  while (children_.count() > 0) {
    TextBox* child = unlinkFirst();
    children_.splice(child->children_);
    if (child->inArena_) continue;
    if (child->arena_ != nullptr) {
      child->arena_->setNextToRelease(arenas);
      arenas = child->arena_;
      child->arena_ = nullptr;
    }
    delete child;
  }
  detail::LayoutArena::releaseAll(arenas);
}

detail::LayoutArena& TextBox::arena() {
  if (arena_ == nullptr) arena_ = detail::LayoutArena::create();
  return *arena_;
}

void TextBox::link(PtrListNode* node, TextBox* child) {
  detail::LayoutArena& memory = arena();
  children_.insertWith(node, child, [&memory](void* item, PtrListNode* next) {
    return ::new (memory.allocate(sizeof(PtrListNode), alignof(PtrListNode))) PtrListNode(item, next);
  });
}

TextBox* TextBox::unlinkFirst() {
  auto* child = firstChild();
  PtrListNode* unlinked = nullptr;
  children_.unlink(children_.first(), unlinked);  // the node stays in the arena
  return child;
}

TextBox& TextBox::appendLeaf(const char* text, Shape shape) {
  detail::LayoutArena& memory = arena();
  if constexpr (!detail::arenaPools) {
    // A leaf left in the arena when its node cannot be made has nothing to free.
    link(nullptr, ::new (memory.allocate(sizeof(TextBox), alignof(TextBox))) TextBox(memory, text, shape, 0));
    return *this;
  }
  // One part holds the leaf, the list node that the append makes and the text copy: they go
  // with the arena together. The text comes last, so nothing else stands where it ends.
  static_assert(sizeof(TextBox) % alignof(PtrListNode) == 0);
  constexpr std::size_t nodeAt = sizeof(TextBox);
  constexpr std::size_t textAt = nodeAt + sizeof(PtrListNode);
  auto* part = static_cast<char*>(memory.allocate(textAt + shape.length + 1, alignof(TextBox)));
  auto* leaf = ::new (part) TextBox(memory, nullptr, {}, 0);
  leaf->text_ = part + textAt;
  leaf->length_ = shape.length;
  leaf->width_ = shape.width;
  copyText(leaf->text_, text, shape.length);
  leaf->text_[shape.length] = '\0';
  children_.insertWith(nullptr, leaf, [part](void* item, PtrListNode* next) {
    return ::new (part + nodeAt) PtrListNode(item, next);
  });
  return *this;
}

TextBox& TextBox::append(std::unique_ptr<TextBox> child) {
  link(nullptr, child.get());
  arena_->noteBoxOfItsOwn();
  child.release();  // NOLINT(bugprone-unused-return-value): the list holds it now
  return *this;
}

TextBox& TextBox::prepend(std::unique_ptr<TextBox> child) {
  link(childCount() == 0 ? nullptr : children_.first(), child.get());
  arena_->noteBoxOfItsOwn();
  child.release();  // NOLINT(bugprone-unused-return-value): the list holds it now
  return *this;
}

TextBox* TextBox::takeFirst() {
  TextBox* child = firstChild();
  if (!child->inArena_) return unlinkFirst();
  // Copied before the child leaves, so that a throw leaves the tree as it was.
  auto copy = std::make_unique<TextBox>(nullptr, child->flags_);
  if (child->text_ != nullptr) {
    copy->text_ = new char[child->length_ + 1];
    std::memcpy(copy->text_, child->text_, child->length_ + 1);
    copy->length_ = child->length_;
    copy->width_ = child->width_;
  }
  detail::TreeEdit::copyChildren(*child, *copy);
  detail::DisposeBox()(unlinkFirst());
  return copy.release();
}

std::size_t TextBox::widthOf(const char* text, std::size_t length) {
  const std::string_view whole(text, length);
  for (std::size_t i = 0; i < length;) {
    const detail::Utf8Character character = detail::decodeUtf8(whole.substr(i));
    if (character.length == 0) {
      char code[8];
      std::snprintf(code, sizeof code, "0x%02X", static_cast<unsigned char>(text[i]));
      throw std::invalid_argument("a layout text is UTF-8: no character begins at byte " + std::to_string(i) +
                                  " (" + code + ")");
    }
    const char32_t c = character.codePoint;
    if (c < 0x20u || (c >= 0x7Fu && c <= 0x9Fu)) {  // the C0 controls, DEL and the C1 controls
      char code[8];
      std::snprintf(code, sizeof code, c < 0x80u ? "0x%02X" : "U+%04X", static_cast<unsigned>(c));
      throw std::invalid_argument(
          std::string("a layout text is one line of printable characters: control character ") + code +
          " at byte " + std::to_string(i));
    }
    i += character.length;
  }
  return displayWidth(whole);
}

std::size_t TextBox::measure(std::size_t* height) const {
  const Size size = Walk::size(*this, Walk::nestedLevels);
  if (height != nullptr) *height = size.height;
  return size.width;
}

std::size_t TextBox::alignOffset(std::size_t available, std::size_t extent) const {
  const std::size_t spare = available > extent ? available - extent : 0;
  switch (flags_ & AlignMask) {
    case AlignCentre:
      return spare / 2 + spare % 2;  // an odd spare cell goes before the item
    case AlignEnd:
      return spare;
    default:
      return 0;  // AlignStart, and both bits set
  }
}

std::size_t TextBox::renderLength() const {
  const auto [size, extraBytes] = Walk::measure(*this, nullptr);
  const std::size_t stride = size.width + 1;
  const std::size_t most = std::numeric_limits<std::size_t>::max();
  if (size.height != 0 && (stride > most / size.height || size.height * stride > most - extraBytes))
    throw std::length_error("a text layout of " + std::to_string(size.width) + " x " +
                            std::to_string(size.height) + " characters is longer than a size can hold");
  return size.height * stride + extraBytes;
}

std::size_t TextBox::render(char* buffer, std::size_t size) const {
  if (size == 0) return 0;
  std::vector<Size> inner;
  const auto [measured, extraBytes] = Walk::measure(*this, &inner);
  const auto [width, height] = measured;
  const std::size_t stride = width + 1;
  if (extraBytes >= size || !areaFits(height, stride, size - extraBytes)) {
    buffer[0] = '\0';
    return 0;
  }
  const std::size_t total = height * stride + extraBytes;

  if (extraBytes == 0) {
    // Every line is width bytes and its '\n'.
    std::memset(buffer, ' ', total);
    for (std::size_t i = 0; i < height; ++i) buffer[i * stride + width] = '\n';
    Walk::place(*this, inner, [buffer, stride](std::size_t row, std::size_t column, const TextBox& box) {
      copyText(buffer + row * stride + column, box.text_, box.length_);
    });
  } else {
    // A line is longer than its columns by the extra bytes of its texts: one walk finds where
    // each line starts, a second draws, shifting each text by the extra bytes of the texts
    // before it on its line.
    std::vector<std::size_t> shift(height, 0);
    Walk::place(*this, inner, [&shift](std::size_t row, std::size_t, const TextBox& box) {
      shift[row] += box.extraBytes();
    });
    std::vector<std::size_t> lineStart(height, 0);
    std::size_t start = 0;
    for (std::size_t i = 0; i < height; ++i) {
      lineStart[i] = start;
      const std::size_t length = width + shift[i];
      std::memset(buffer + start, ' ', length);
      buffer[start + length] = '\n';
      start += length + 1;
      shift[i] = 0;
    }
    Walk::place(*this, inner, [&](std::size_t row, std::size_t column, const TextBox& box) {
      copyText(buffer + lineStart[row] + column + shift[row], box.text_, box.length_);
      shift[row] += box.extraBytes();
    });
  }
  buffer[total] = '\0';
  return total;
}

}  // namespace ordavine
