#pragma once
// The printed form of each scalar type, appended to a box as a one-line leaf. Each returns
// the box, so that appends chain.

#include <ordavine/platform.h>
#include <ordavine/scalar/bcd.h>
#include <ordavine/scalar/complex.h>
#include <ordavine/scalar/fraction.h>
#include <ordavine/textlayout/text_box.h>

#include <concepts>
#include <limits>
#include <type_traits>

namespace ordavine {

TextBox& appendValue(TextBox& box, double x);          // "%.3g"
TextBox& appendValue(TextBox& box, float x);           // as the double it converts to
TextBox& appendValue(TextBox& box, const complex& x);  // "(%.3g,%.3g)", real part first
TextBox& appendValue(TextBox& box, const bcd& x);      // "%.3g" of its value as a double

// Writes value in decimal, with a '-' when negative, so that it ends just before end; returns
// where it starts. Works on the unsigned magnitude, so the most negative value prints too, for
// every signed integer type (std::to_chars takes neither wchar_t nor, everywhere, __int128).
template <std::signed_integral T>
char* writeDecimalBefore(char* end, T value) {
  using U = std::make_unsigned_t<T>;
  U magnitude = value < 0 ? static_cast<U>(U{0} - static_cast<U>(value)) : static_cast<U>(value);
  do {
    *--end = static_cast<char>('0' + magnitude % 10);
    magnitude = static_cast<U>(magnitude / 10);
  } while (magnitude != 0);
  if (value < 0) *--end = '-';
  return end;
}

// "n", or "n/d" unless d is 1 or n is 0, for a fraction over any integer type.
template <std::signed_integral T>
TextBox& appendValue(TextBox& box, const Fraction<T>& x) {
  constexpr int longest = std::numeric_limits<T>::digits10 + 2;  // a sign and every digit
  char text[2 * longest + 2];                                    // two of them, the slash, the NUL
  char* start = text + sizeof text - 1;
  *start = '\0';
  if (x.denominator != 1 && x.numerator != 0) {
    start = writeDecimalBefore(start, x.denominator);
    *--start = '/';
  }
  return box.appendText(writeDecimalBefore(start, x.numerator));
}

}  // namespace ordavine
