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

TextBox* TextBox::firstChild() const { return static_cast<TextBox*>(children_.first()->item); }

TextBox* TextBox::takeFirst() {
  TextBox* child = firstChild();
  children_.remove(children_.first());
  return child;
}

int TextBox::measure(int* height) const {
  const bool vertical = (flags_ & Vertical) != 0;
  int width = 0;
  int lines = 0;
  if (text_ != nullptr) {
    lines = 1;
    width = static_cast<int>(std::strlen(text_));
  }
  for (PtrListIterator it(children_); it.valid(); it.next()) {
    int childLines = 0;
    const int childWidth = boxAt(it)->measure(&childLines);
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

int TextBox::alignOffset(int available, int extent) const {
  const int spare = available - extent;
  switch (flags_ & AlignMask) {
    case AlignCentre:
      return (spare + 1) / 2;  // an odd spare cell goes before the item
    case AlignEnd:
      return spare;
    default:
      return 0;  // AlignStart, and both bits set
  }
}

int TextBox::render(char* buffer, unsigned size) const {
  const bool vertical = (flags_ & Vertical) != 0;
  int height = 0;
  const int width = measure(&height);
  const int stride = width + 1;
  const int total = height * stride;
  if (static_cast<unsigned>(total) + 1 > size) {
    buffer[0] = '\0';
    return 0;
  }
  // One scratch buffer for all children: none of them needs more than this box.
  const std::unique_ptr<char[]> scratch(new char[static_cast<std::size_t>(total) + 1]);
  std::memset(buffer, ' ', static_cast<std::size_t>(total));

  int row = 0;
  int column = 0;
  if (text_ != nullptr) {
    const int length = static_cast<int>(std::strlen(text_));
    if (vertical)
      column = alignOffset(width, length);
    else
      row = alignOffset(height, 1);
    std::memcpy(buffer + row * stride + column, text_, static_cast<std::size_t>(length));
    if (vertical)
      row += 1;
    else
      column += length;
  }
  for (PtrListIterator it(children_); it.valid(); it.next()) {
    const TextBox* child = boxAt(it);
    int childHeight = 0;
    const int childWidth = child->measure(&childHeight);
    child->render(scratch.get(), static_cast<unsigned>(total) + 1);
    if (vertical)
      column = alignOffset(width, childWidth);
    else
      row = alignOffset(height, childHeight);
    // Copy line by line, leaving the child's newlines behind.
    for (int i = 0; i < childHeight; ++i)
      std::memcpy(buffer + (row + i) * stride + column, scratch.get() + i * (childWidth + 1),
                  static_cast<std::size_t>(childWidth));
    if (vertical)
      row += childHeight;
    else
      column += childWidth;
  }
  for (int i = 0; i < height; ++i) buffer[i * stride + width] = '\n';
  buffer[total] = '\0';
  return total;
}
