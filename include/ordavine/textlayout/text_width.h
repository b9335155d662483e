#pragma once
// How many terminal columns a UTF-8 text takes. Pure ASCII takes one column a byte and is
// counted without decoding. Built with utf8proc, the library gives other characters the width
// of the Unicode data (two for East Asian wide characters, none for combining marks), and a
// byte that does not begin a valid UTF-8 sequence one column (a terminal shows a replacement
// character for it). Built without utf8proc (the cross builds), it counts one column for every
// byte but the continuation bytes of a sequence: one for every character of valid UTF-8,
// whatever its width. Text that is all ASCII, as every text the programs print, measures the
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
