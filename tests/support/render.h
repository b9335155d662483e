#pragma once
// Renders a box to a string, for comparing layouts with the expected lines.

#include <ordavine/textlayout/text_box.h>

#include <gtest/gtest.h>

#include <cstring>
#include <initializer_list>
#include <string>
#include <vector>

using namespace ordavine;

// Renders into a buffer of exactly the needed size and checks that the result counts the
// characters before the NUL.
inline std::string rendered(const TextBox& box) {
  std::vector<char> buffer(box.renderLength() + 1, '#');
  const std::size_t length = box.render(buffer.data(), buffer.size());
  EXPECT_EQ(length, std::strlen(buffer.data()));
  return buffer.data();
}

// The expected rendering of lines, each ended by a line feed.
inline std::string lines(std::initializer_list<const char*> rows) {
  std::string text;
  for (const char* row : rows) text.append(row).append("\n");
  return text;
}
