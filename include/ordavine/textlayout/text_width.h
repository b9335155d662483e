#pragma once
// How many terminal columns a UTF-8 text takes. Pure ASCII takes one column a byte and is
// counted without decoding. Built with utf8proc, other text is measured by grapheme cluster,
// as a terminal draws it: two columns for East Asian wide characters and for an emoji sequence
// (a flag, an emoji with a skin tone, a sequence joined by U+200D, an emoji presentation with
// U+FE0F), none for combining marks (text_width.cpp states the rule). Built without utf8proc
// (the cross builds), every character counts one column, whatever its width. A byte that
// begins no valid UTF-8 character counts one column either way (a terminal shows a replacement
// character for it). Text that is all ASCII, as every text the programs print, measures the
// same either way.

#include <cstddef>
#include <string_view>

namespace ordavine {

// The columns text takes on a terminal; never more than its length in bytes.
std::size_t displayWidth(std::string_view text);

// Whether displayWidth knows the width of every character (utf8proc), or counts every non-ASCII
// character as one column.
bool displayWidthsFromUnicodeData();

}  // namespace ordavine
