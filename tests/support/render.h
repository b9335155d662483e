#pragma once
// Renders a box to a string, for comparing layouts with the expected lines.

#include "textlayout/text_box.h"

#include <string>
#include <vector>

inline std::string rendered(const TextBox& box) {
  int height = 0;
  const int width = box.measure(&height);
  std::vector<char> buffer(static_cast<std::size_t>(height) * static_cast<std::size_t>(width + 1) + 1);
  box.render(buffer.data(), static_cast<unsigned>(buffer.size()));
  return buffer.data();
}

// The expected rendering of lines, each ended by a line feed.
inline std::string lines(std::initializer_list<const char*> rows) {
  std::string text;
  for (const char* row : rows) text.append(row).append("\n");
  return text;
}
