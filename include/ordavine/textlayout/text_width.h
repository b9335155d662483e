#pragma once
// How many terminal columns a UTF-8 text takes. Pure ASCII takes one column a byte and is
// counted without decoding. Other characters take the width the Unicode data gives them (two
// for East Asian wide characters, none for combining marks), when the library was built with
// utf8proc, where a byte that does not begin a valid UTF-8 sequence counts one column (a
// terminal shows one replacement character for it). A build without utf8proc (the cross
// builds) counts one column for every byte but the continuation bytes of a sequence: one for
// every character of valid UTF-8, whatever its width.

#include <cstddef>
#include <string_view>

namespace ordavine {

// The columns text takes on a terminal; never more than its length in bytes.
std::size_t displayWidth(std::string_view text);

// Whether displayWidth knows the width of every character (utf8proc), or counts every non-ASCII
// character as one column.
bool displayWidthsFromUnicodeData();

}  // namespace ordavine
