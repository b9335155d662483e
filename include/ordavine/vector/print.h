#pragma once
// Layouts of the Vector kinds as text boxes. A Bra prints as a row of its elements, one space
// apart; a Ket as a centred column; a Ket whose elements printed as rows (a matrix, or a
// tensor level) as a grid of aligned columns. Each gets brackets as tall as its first element
// or column. Printing only reads: it never calls write().

#include <ordavine/scalar/scalar_text.h>
#include <ordavine/textlayout/brackets.h>
#include <ordavine/textlayout/child_box.h>
#include <ordavine/textlayout/text_box.h>
#include <ordavine/vector/vector.h>

#include <concepts>
#include <cstddef>
#include <memory>
#include <utility>

namespace ordavine {

// True exactly when the most recent appendRow or appendColumn to finish was an appendRow.
// appendColumn reads it after printing its elements to learn whether they were rows. One per
// thread, so that threads printing at once do not read each other's.
inline thread_local bool lastWasRow = false;

// A value that appendValue can lay out: the scalars (the numbers, integers included), every
// Vector kind of printable elements, and an element type of one's own that brings an
// appendValue overload, found where the type is declared. A Vector kind of elements that do not
// print is rejected at the call with this concept named.
template <class V>
concept Printable = requires(TextBox& box, const V& value) {
  { appendValue(box, value) } -> std::same_as<TextBox&>;
};

template <class T>
TextBox& appendRow(TextBox& box, const T* elements, std::size_t count);
template <class T>
TextBox& appendColumn(TextBox& box, const T* elements, std::size_t count);

template <Printable T, int N>
TextBox& appendValue(TextBox& box, const Bra<T, N>& v) {
  return appendRow(box, v.read(), N);
}

// Also every Matrix, which is a column of rows.
template <Printable T, int N>
TextBox& appendValue(TextBox& box, const Ket<T, N>& v) {
  return appendColumn(box, v.read(), N);
}

// Rows and columns of elements that do not print. Declared, so that a call names the reason
// at once; deleted, so that Printable stays false for them.
template <class T, int N>
  requires(!Printable<T>)
TextBox& appendValue(TextBox& box, const Bra<T, N>& v) = delete;  // the elements are not Printable
template <class T, int N>
  requires(!Printable<T>)
TextBox& appendValue(TextBox& box, const Ket<T, N>& v) = delete;  // the elements are not Printable

// The count is at least 1: element 0 is printed before it is looked at. The boxes made here come
// from box's tree and are held until box holds them, so an element's appendValue that throws
// leaves box as it was.
template <class T>
TextBox& appendRow(TextBox& box, const T* elements, std::size_t count) {
  detail::ChildBox row = detail::makeChild(box, 0);
  appendValue(*row, elements[0]);
  for (std::size_t i = 1; i < count; ++i) appendValue(row->appendText(" "), elements[i]);
  addBrackets(*row);
  detail::attach(box, std::move(row));
  lastWasRow = true;
  return box;
}

template <class T>
TextBox& appendColumn(TextBox& box, const T* elements, std::size_t count) {
  detail::ChildBox column = detail::makeChild(box, 0);
  detail::ChildBox stack = detail::makeChild(box, TextBox::Vertical);
  // Cleared first, so a row printed earlier on the same line does not make this a grid.
  lastWasRow = false;
  for (std::size_t i = 0; i < count; ++i) appendValue(*stack, elements[i]);
  detail::attach(*column, std::move(stack));
  if (lastWasRow) rowsToColumns(*column);
  addBrackets(*column);
  detail::attach(box, std::move(column));
  lastWasRow = false;
  return box;
}

}  // namespace ordavine
