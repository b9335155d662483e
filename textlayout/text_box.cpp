/*
 * Lays out a tree of text boxes as a block of characters. A box owns its children and a copy of
 * its text, and its flags decide whether these run down or across. measure() adds up sizes from
 * the leaves; render() measures first, refuses a buffer that is too small, then draws each child
 * into a scratch buffer and copies its lines into place.
 */
#include "textlayout/text_box.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <memory>

namespace {
char* copyText(const char* text) {
  if (text == nullptr) return nullptr;
  const std::size_t length = std::strlen(text);
  char* copy = new char[length + 1];
  std::memcpy(copy, text, length + 1);
  return copy;
}

TextBox* boxAt(const PtrListIterator& it) { return static_cast<TextBox*>(it.item()); }
}  // namespace

TextBox::TextBox(const char* text, unsigned flags) : text_(copyText(text)), flags_(flags) {}

TextBox::~TextBox() {
  while (childCount() > 0) delete takeFirst();
  delete[] text_;
}

TextBox& TextBox::append(TextBox* child) {
  children_.insert(nullptr, child);
  return *this;
}

TextBox& TextBox::prepend(TextBox* child) {
  if (childCount() == 0) return append(child);
  children_.insert(children_.first(), child);
  return *this;
}

TextBox& TextBox::appendText(const char* text) { return append(new TextBox(text)); }

// Needs at least one child: the first node is dereferenced.
TextBox* TextBox::firstChild() const { return static_cast<TextBox*>(children_.first()->item); }

TextBox* TextBox::takeFirst() {
  TextBox* child = firstChild();
  children_.remove(children_.first());
  return child;
}

std::size_t TextBox::measure(std::size_t* height) const {
  const bool vertical = (flags_ & Vertical) != 0;
  std::size_t width = 0;
  std::size_t lines = 0;
  if (text_ != nullptr) {
    // An empty string still takes one line; only a null text takes none.
    lines = 1;
    width = std::strlen(text_);
  }
  // Sums of extents cannot overflow: see the header.
  for (PtrListIterator it(children_); it.valid(); it.next()) {
    std::size_t childLines = 0;
    const std::size_t childWidth = boxAt(it)->measure(&childLines);
    // Text "ab" with one child 3 wide and 2 high gives 3 x 3 when vertical, 5 x 2 otherwise.
    if (vertical) {
      width = std::max(width, childWidth);
      lines += childLines;
    } else {
      width += childWidth;
      lines = std::max(lines, childLines);
    }
  }
  if (height != nullptr) *height = lines;
  return width;
}

std::size_t TextBox::alignOffset(std::size_t available, std::size_t extent) const {
  // An item larger than the space leaves nothing to spare, so the subtraction cannot wrap. With 3
  // spare cells, centring puts 2 before the item and 1 after.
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

std::size_t TextBox::render(char* buffer, std::size_t size) const {
  if (size == 0) return 0;
  const bool vertical = (flags_ & Vertical) != 0;
  std::size_t height = 0;
  const std::size_t width = measure(&height);
  // The extra column holds the newline. At width 4 and height 2 the text needs 2 * 5 + 1 = 11
  // bytes: size 11 passes as 10 / 5 = 2, size 10 fails as 9 / 5 = 1.
  const std::size_t stride = width + 1;
  // height * stride + 1 <= size, tested without forming a product that could wrap.
  if (height > (size - 1) / stride) {
    buffer[0] = '\0';
    return 0;
  }
  const std::size_t total = height * stride;
  // One scratch buffer for all children: none of them needs more than this box.
  const std::unique_ptr<char[]> scratch(new char[total + 1]);
  std::memset(buffer, ' ', total);

  std::size_t row = 0;
  std::size_t column = 0;
  if (text_ != nullptr) {
    const std::size_t length = std::strlen(text_);
    if (vertical)
      column = alignOffset(width, length);
    else
      row = alignOffset(height, 1);
    std::memcpy(buffer + row * stride + column, text_, length);
    if (vertical)
      row += 1;
    else
      column += length;
  }
  for (PtrListIterator it(children_); it.valid(); it.next()) {
    const TextBox* child = boxAt(it);
    std::size_t childHeight = 0;
    const std::size_t childWidth = child->measure(&childHeight);
    // Each child overwrites the scratch buffer, so its lines must be copied out before the next
    // one renders.
    child->render(scratch.get(), total + 1);
    if (vertical)
      column = alignOffset(width, childWidth);
    else
      row = alignOffset(height, childHeight);
    // Copy line by line, leaving the child's newlines behind.
    for (std::size_t i = 0; i < childHeight; ++i)
      std::memcpy(buffer + (row + i) * stride + column, scratch.get() + i * (childWidth + 1), childWidth);
    if (vertical)
      row += childHeight;
    else
      column += childWidth;
  }
  for (std::size_t i = 0; i < height; ++i) buffer[i * stride + width] = '\n';
  // The NUL is not counted in the result, and a box with no lines returns 0 as well.
  buffer[total] = '\0';
  return total;
}
