#pragma once
// Decoding UTF-8 strictly: a character is the shortest encoding of a code point up to U+10FFFF
// that is not a surrogate. Overlong forms, encoded surrogates, sequences cut short, stray
// continuation bytes and the bytes 0xF5 to 0xFF begin no character.

#include <cstddef>
#include <string_view>

namespace ordavine::detail {

struct Utf8Character {
  char32_t codePoint;
  std::size_t length;  // in bytes, 1 to 4; 0 when the text begins with no valid character
};

// The character text begins with; text is not empty.
Utf8Character decodeUtf8(std::string_view text);

}  // namespace ordavine::detail
