#include <ordavine/textlayout/text_box.h>

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <limits>
#include <memory>

namespace ordavine {

namespace {
TextBox* boxAt(const PtrListIterator& it) { return static_cast<TextBox*>(it.item()); }

// Whether height * stride + 1 <= size (size at least 1), without forming a product that could
// wrap: extents below the square root of the type's range multiply exactly, and only larger
// ones need the division.
bool areaFits(std::size_t height, std::size_t stride, std::size_t size) {
  constexpr std::size_t root = std::size_t{1} << (std::numeric_limits<std::size_t>::digits / 2);
  if (height < root && stride < root) return height * stride < size;
  return height <= (size - 1) / stride;
}
}  // namespace

TextBox::~TextBox() {
  while (childCount() > 0) delete takeFirst();
  delete[] text_;
}

TextBox& TextBox::prepend(TextBox* child) {
  if (childCount() == 0) return append(child);
  children_.insert(children_.first(), child);
  return *this;
}

std::size_t TextBox::measure(std::size_t* height) const {
  const Size measured = size();
  if (height != nullptr) *height = measured.height;
  return measured.width;
}

template <bool vertical>
TextBox::Size TextBox::stackedSize() const {
  Size total = leafSize();  // the text, or 0 by 0
  // Sums of extents cannot overflow: see the header.
  for (PtrListIterator it(children_); it.valid(); it.next()) {
    const TextBox* child = boxAt(it);
    // Most boxes are leaves: their size is read here rather than through a call.
    const Size item = child->childCount() == 0 ? child->leafSize() : child->size();
    if (vertical) {
      total.width = std::max(total.width, item.width);
      total.height += item.height;
    } else {
      total.width += item.width;
      total.height = std::max(total.height, item.height);
    }
  }
  return total;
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

std::size_t TextBox::render(char* buffer, std::size_t size) const {
  if (size == 0) return 0;
  const bool vertical = (flags_ & Vertical) != 0;
  const auto [width, height] = this->size();
  const std::size_t stride = width + 1;
  if (!areaFits(height, stride, size)) {
    buffer[0] = '\0';
    return 0;
  }
  const std::size_t total = height * stride;
  // One scratch buffer for all children: none of them needs more than this box. Left
  // uninitialised (not make_unique's zeroed array): every byte read is written first.
  const std::unique_ptr<char[]> scratch(new char[total + 1]);
  std::memset(buffer, ' ', total);

  std::size_t row = 0;
  std::size_t column = 0;
  if (text_ != nullptr) {
    const std::size_t length = length_;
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
    const auto [childWidth, childHeight] = child->size();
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
  buffer[total] = '\0';
  return total;
}

}  // namespace ordavine
