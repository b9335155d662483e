#include <ordavine/textlayout/utf8.h>

#include <cstddef>
#include <string_view>

namespace ordavine::detail {

Utf8Character decodeUtf8(std::string_view text) {
  const auto byte = [text](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned lead = byte(0);
  if (lead < 0x80u) return {lead, 1};
  // The length a lead byte announces, and the range its second byte must lie in: the narrower
  // ranges after 0xE0, 0xED, 0xF0 and 0xF4 leave out the overlong forms, the surrogates
  // (U+D800 to U+DFFF) and the code points above U+10FFFF.
  std::size_t length = 0;
  unsigned low = 0x80u;
  unsigned high = 0xBFu;
  char32_t codePoint = 0;
  if (lead >= 0xC2u && lead <= 0xDFu) {
    length = 2;
    codePoint = lead & 0x1Fu;
  } else if (lead >= 0xE0u && lead <= 0xEFu) {
    length = 3;
    codePoint = lead & 0x0Fu;
    if (lead == 0xE0u) low = 0xA0u;
    if (lead == 0xEDu) high = 0x9Fu;
  } else if (lead >= 0xF0u && lead <= 0xF4u) {
    length = 4;
    codePoint = lead & 0x07u;
    if (lead == 0xF0u) low = 0x90u;
    if (lead == 0xF4u) high = 0x8Fu;
  } else {
    return {0, 0};  // a continuation byte, 0xC0, 0xC1, or 0xF5 and above
  }
  if (text.size() < length) return {0, 0};
  for (std::size_t i = 1; i < length; ++i) {
    const unsigned next = byte(i);
    if (next < low || next > high) return {0, 0};
    low = 0x80u;
    high = 0xBFu;
    codePoint = codePoint << 6 | (next & 0x3Fu);
  }
  return {codePoint, length};
}

}  // namespace ordavine::detail
