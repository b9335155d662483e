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

// Where a section prints: the output stream and the section's output buffer, allocated when
// the printer is made.
class LinePrinter {
public:
  explicit LinePrinter(std::ostream& out) : out_(out), buffer_(makeOutputBuffer()) {}

  // Renders a line box into the buffer and writes it, then the separator. A line that does not
  // fit the buffer renders as the empty text and prints only its separator.
  void write(const TextBox& line, const char* separator) {
    line.render(buffer_.get(), outputBufferSize);
    out_ << buffer_.get() << separator;
  }

  // A line of its own: a new line box with the items, rendered and written with the separator.
  // Results passed as items live until the line is written; the box has its own copies of
  // their texts, so nothing depends on that.
  template <class... Items>
  void print(const char* separator, const Items&... items) {
    TextBox line;
    write(appendItems(line, items...), separator);
  }

  // Frees the buffer early, for a section that releases it before its operands.
  void releaseBuffer() { buffer_.reset(); }

private:
  std::ostream& out_;
  std::unique_ptr<char[]> buffer_;
};

}  // namespace ordavine::demo
