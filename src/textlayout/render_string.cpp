#include <ordavine/textlayout/render_string.h>

#include <cstddef>
#include <stdexcept>
#include <string>

namespace ordavine {

std::string renderToString(const TextBox& box, std::size_t maxLength) {
  const std::size_t length = box.renderLength();
  if (length > maxLength) {
    std::size_t height = 0;
    const std::size_t width = box.measure(&height);
    throw std::length_error("cannot render a text layout of " + std::to_string(width) + " x " +
                            std::to_string(height) + " characters: more than " + std::to_string(maxLength));
  }
  std::string text(length, '\0');
  // A string keeps room for its terminating NUL at text[length], where render writes one.
  if (box.render(text.data(), length + 1) != length) throw std::logic_error("a text layout rendered short");
  return text;
}

}  // namespace ordavine
