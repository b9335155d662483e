#include <ordavine/textlayout/text_width.h>

#include <cstddef>
#include <string_view>

#ifdef ORDA_HAVE_UTF8PROC
#include <utf8proc.h>
#endif

namespace ordavine {

namespace {
// The width of the text from its first byte that is not ASCII on.
std::size_t nonAsciiWidth(std::string_view text) {
#ifdef ORDA_HAVE_UTF8PROC
  const auto* bytes = reinterpret_cast<const utf8proc_uint8_t*>(text.data());
  auto left = static_cast<utf8proc_ssize_t>(text.size());
  std::size_t width = 0;
  while (left > 0) {
    utf8proc_int32_t character = 0;
    const utf8proc_ssize_t length = utf8proc_iterate(bytes, left, &character);
    if (length < 1) {  // not valid UTF-8: this byte alone
      width += 1;
      bytes += 1;
      left -= 1;
      continue;
    }
    width += static_cast<std::size_t>(utf8proc_charwidth(character));
    bytes += length;
    left -= length;
  }
  return width;
#else
  std::size_t width = 0;
  for (const char c : text) width += (static_cast<unsigned char>(c) & 0xC0u) != 0x80u ? 1 : 0;
  return width;
#endif
}
}  // namespace

std::size_t displayWidth(std::string_view text) {
  std::size_t ascii = 0;
  while (ascii < text.size() && static_cast<unsigned char>(text[ascii]) < 0x80u) ++ascii;
  if (ascii == text.size()) return ascii;
  return ascii + nonAsciiWidth(text.substr(ascii));
}

bool displayWidthsFromUnicodeData() {
#ifdef ORDA_HAVE_UTF8PROC
  return true;
#else
  return false;
#endif
}

}  // namespace ordavine
