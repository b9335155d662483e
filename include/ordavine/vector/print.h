#pragma once
// Layouts of the Vector kinds as text boxes. A Bra prints as a row of its elements, one space
// apart; a Ket as a centred column; a Ket whose elements printed as rows (a matrix, or a
// tensor level) as a grid of aligned columns. Each gets brackets as tall as its first element
// or column, drawn with the glyphs the caller's PrintOptions name (ASCII unless it names
// others). Printing only reads: it never calls write().

#include <ordavine/scalar/scalar_text.h>
#include <ordavine/textlayout/brackets.h>
#include <ordavine/textlayout/child_box.h>
#include <ordavine/textlayout/text_box.h>
#include <ordavine/vector/print_options.h>
#include <ordavine/vector/vector.h>

#include <concepts>
#include <cstddef>
#include <memory>
#include <utility>

namespace ordavine {

namespace detail {
// True exactly when the most recent appendRow or appendColumn to finish was an appendRow.
// appendColumn reads it after printing its elements to learn whether they were rows. One per
// thread, so that threads printing at once do not read each other's.
inline thread_local bool lastWasRow = false;
}  // namespace detail

// A value that appendValue can lay out: the scalars (the numbers, integers included), every
// Vector kind of printable elements, and an element type of one's own that brings an
// appendValue overload, found where the type is declared. A Vector kind of elements that do not
// print is rejected at the call with this concept named.
template <class V>
concept Printable = requires(TextBox& box, const V& value) {
  { appendValue(box, value) } -> std::same_as<TextBox&>;
};

namespace detail {
// The options apply to the brackets of the value and of every Vector kind nested in it.
template <class T>
TextBox& appendRow(TextBox& box, const T* elements, std::size_t count, PrintOptions options = {});
template <class T>
TextBox& appendColumn(TextBox& box, const T* elements, std::size_t count, PrintOptions options = {});
}  // namespace detail

template <Printable T, int N>
TextBox& appendValue(TextBox& box, const Bra<T, N>& v, PrintOptions options = {}) {
  return detail::appendRow(box, v.read(), N, options);
}

// Also every Matrix, which is a column of rows.
template <Printable T, int N>
TextBox& appendValue(TextBox& box, const Ket<T, N>& v, PrintOptions options = {}) {
  return detail::appendColumn(box, v.read(), N, options);
}

// Rows and columns of elements that do not print. Declared, so that a call names the reason
// at once; deleted, so that Printable stays false for them.
template <class T, int N>
  requires(!Printable<T>)
TextBox& appendValue(TextBox& box, const Bra<T, N>& v) = delete;  // the elements are not Printable
template <class T, int N>
  requires(!Printable<T>)
TextBox& appendValue(TextBox& box, const Ket<T, N>& v) = delete;  // the elements are not Printable

namespace detail {

// Appends x with the options where its appendValue takes them (a Vector kind, or a type of
// one's own whose appendValue has a PrintOptions third argument), otherwise by its own
// appendValue: a scalar's leaf has no brackets to draw.
template <class T>
TextBox& appendWithOptions(TextBox& box, const T& x, PrintOptions options) {
  if constexpr (requires { appendValue(box, x, options); })
    return appendValue(box, x, options);
  else
    return appendValue(box, x);
}

// A Bra itself, not a class of one's own derived from one, which may bring a layout of its own:
// it prints by appendRow.
template <class T>
concept PlainRow = RowKind<T> && std::same_as<T, Bra<typename T::ElementType, T::size>>;

template <class T>
inline constexpr bool isMatrix = false;
template <class T, int R, int C>
inline constexpr bool isMatrix<Matrix<T, R, C>> = true;

// A Ket or a Matrix itself: it prints by appendColumn.
template <class T>
concept PlainColumn =
    ColumnKind<T> && (std::same_as<T, Ket<typename T::ElementType, T::size>> || isMatrix<T>);

// The height of what appendValue lays out for every value of type T, where the type alone
// decides it: one line for the library's scalars, and from them every Vector kind of them. 0
// where the type does not decide it (an element type of one's own, whose appendValue may lay out
// anything): the brackets then measure what was printed. The printers hand it to the brackets,
// which need not then walk the element they stand beside.
template <class T>
constexpr std::size_t printedHeight() {
  if constexpr (std::same_as<T, double> || std::same_as<T, float> || DecimalInteger<T> ||
                std::same_as<T, complex> || std::same_as<T, bcd> || FractionType<T>) {
    return 1;
  } else if constexpr (PlainRow<T>) {
    return printedHeight<typename T::ElementType>();  // elements side by side
  } else if constexpr (PlainColumn<T>) {
    // A stack; a grid is as high, every one of its columns holding one element of each row.
    return T::size * printedHeight<typename T::ElementType>();
  } else {
    return 0;
  }
}

// The count is at least 1: element 0 is printed before it is looked at. The boxes made here come
// from box's tree and are held until box holds them, so an element's appendValue that throws
// leaves box as it was.
template <class T>
TextBox& appendRow(TextBox& box, const T* elements, std::size_t count, PrintOptions options) {
  ChildBox row = makeChild(box, 0);
  appendWithOptions(*row, elements[0], options);
  for (std::size_t i = 1; i < count; ++i) appendWithOptions(row->appendText(" "), elements[i], options);
  addBracketsOfHeight(*row, options.brackets, printedHeight<T>());
  attach(box, std::move(row));
  lastWasRow = true;
  return box;
}

// A column of Bras prints as a grid: column j holds element j of every row, top to bottom, and
// a " " leaf stands between neighbouring columns. The rows' own brackets and separators would be
// dropped, so the elements go straight into their columns instead, in the order the rows
// print them.
template <class Row>
TextBox& appendGrid(TextBox& box, const Row* rows, std::size_t count, PrintOptions options) {
  constexpr std::size_t columns = Row::size;
  ChildBox grid = makeChild(box, 0);
  for (std::size_t j = 0; j < columns; ++j) {
    if (j > 0) grid->appendText(" ");
    attach(*grid, makeChild(*grid, TextBox::Vertical));
  }
  for (std::size_t i = 0; i < count; ++i) {
    const auto* elements = rows[i].read();
    // The columns are every other child of the grid; appending to one leaves the grid's list alone.
    PtrListIterator column(grid->children());
    for (std::size_t j = 0; j < columns; ++j, column.next(), column.next())
      appendWithOptions(*static_cast<TextBox*>(column.item()), elements[j], options);
  }
  // The first column holds element 0 of every row.
  addBracketsOfHeight(*grid, options.brackets, count * printedHeight<Row>());
  attach(box, std::move(grid));
  lastWasRow = false;
  return box;
}

template <class T>
TextBox& appendColumn(TextBox& box, const T* elements, std::size_t count, PrintOptions options) {
  if constexpr (PlainRow<T>) {
    return appendGrid(box, elements, count, options);
  } else {
    ChildBox column = makeChild(box, 0);
    ChildBox stack = makeChild(box, TextBox::Vertical);
    // Cleared first, so a row printed earlier on the same line does not make this a grid.
    lastWasRow = false;
    for (std::size_t i = 0; i < count; ++i) appendWithOptions(*stack, elements[i], options);
    attach(*column, std::move(stack));
    if (lastWasRow) rowsToColumns(*column);
    // The first column of a grid holds element 0 of every row, so it is as high as the stack.
    addBracketsOfHeight(*column, options.brackets, count * printedHeight<T>());
    attach(box, std::move(column));
    lastWasRow = false;
    return box;
  }
}

}  // namespace detail

}  // namespace ordavine
