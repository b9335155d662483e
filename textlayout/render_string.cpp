#include "textlayout/render_string.h"

#include <climits>
#include <cstdint>
#include <stdexcept>
#include <string>

namespace {
[[noreturn]] void tooLarge(int width, int height) {
  throw std::length_error("cannot render a text layout of " + std::to_string(width) + " x " +
                          std::to_string(height) + " characters: its size does not fit an int");
}
}  // namespace

std::string renderToString(const TextBox& box) {
  int height = 0;
  const int width = box.measure(&height);
  if (width < 0 || height < 0) tooLarge(width, height);
  // render() writes height lines of width characters and a line feed, then a NUL, and returns
  // the count before the NUL as an int.
  const std::uint64_t length = static_cast<std::uint64_t>(height) * (static_cast<std::uint64_t>(width) + 1);
  if (length > INT_MAX) tooLarge(width, height);
  std::string text(length, '\0');
  // The string keeps room for a terminating NUL at text[length]; render writes one there.
  const int written = box.render(text.data(), static_cast<unsigned>(length) + 1);
  if (static_cast<std::uint64_t>(written) != length) tooLarge(width, height);
  return text;
}
