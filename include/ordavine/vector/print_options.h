#pragma once
// How a value is printed, chosen by the caller of each printing call: no setting outlives it.

#include <ordavine/textlayout/brackets.h>

namespace ordavine {

// The default prints exactly as the programs do. toText(m, {.brackets = BracketGlyphs::Unicode})
// draws the brackets with Unicode's pieces instead.
struct PrintOptions {
  BracketGlyphs brackets = BracketGlyphs::Ascii;
};

}  // namespace ordavine
