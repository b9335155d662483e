#pragma once
// How a section prints: it appends the items of a line to one horizontal line box, renders the
// box into its output buffer and writes the buffer, then a separator.

#include <ordavine/textlayout/text_box.h>
#include <ordavine/vector/print.h>

#include <memory>
#include <ostream>

namespace ordavine::demo {

// Capacity of every section's output buffer.
inline constexpr unsigned outputBufferSize = 50000;

// A section's output buffer, left uninitialised: rendering writes every byte it hands back.
inline std::unique_ptr<char[]> makeOutputBuffer() {
  return std::unique_ptr<char[]>(new char[outputBufferSize]);
}

inline TextBox& appendItem(TextBox& box, const char* text) { return box.appendText(text); }

template <class Value>
TextBox& appendItem(TextBox& box, const Value& value) {
  return appendValue(box, value);
}

// Appends each item left to right: a text as a leaf, a value in its printed form.
template <class... Items>
TextBox& appendItems(TextBox& box, const Items&... items) {
  (appendItem(box, items), ...);
  return box;
}

// A line that does not fit the buffer renders as the empty text and prints only its separator.
inline void writeLine(std::ostream& out, char* buffer, const TextBox& line, const char* separator) {
  line.render(buffer, outputBufferSize);
  out << buffer << separator;
}

// A line of its own: a new line box with the items, rendered and written with the separator.
// Results passed as items live until the line is written; the box has its own copies of
// their texts, so nothing depends on that.
template <class... Items>
void printLine(std::ostream& out, char* buffer, const char* separator, const Items&... items) {
  TextBox line;
  writeLine(out, buffer, appendItems(line, items...), separator);
}

}  // namespace ordavine::demo
