#pragma once
// The printed form of each scalar type, appended to a box as a one-line leaf. Each returns
// the box, so that appends chain.

#include <ordavine/platform.h>
#include <ordavine/scalar/bcd.h>
#include <ordavine/scalar/complex.h>
#include <ordavine/scalar/fraction.h>
#include <ordavine/scalar/integer.h>
#include <ordavine/textlayout/text_box.h>

#include <concepts>
#include <limits>
#include <sstream>

namespace ordavine {

TextBox& appendValue(TextBox& box, double x);          // "%.3g"
TextBox& appendValue(TextBox& box, float x);           // as the double it converts to
TextBox& appendValue(TextBox& box, const complex& x);  // "(%.3g,%.3g)", real part first
TextBox& appendValue(TextBox& box, const bcd& x);      // "%.3g" of its value as a double

namespace detail {

// Writes value in decimal, with a '-' when negative, so that it ends just before end; returns
// where it starts. Works on the unsigned magnitude, so the most negative value prints too, for
// every integer type (std::to_chars takes neither wchar_t nor, everywhere, __int128).
template <class T>
  requires SignedInteger<T> || UnsignedInteger<T>
char* writeDecimalBefore(char* end, T value) {
  using U = UnsignedOf<T>;
  bool negative = false;
  if constexpr (SignedInteger<T>) negative = value < 0;
  U magnitude = negative ? static_cast<U>(U{0} - static_cast<U>(value)) : static_cast<U>(value);
  do {
    *--end = static_cast<char>('0' + magnitude % 10);
    magnitude = static_cast<U>(magnitude / 10);
  } while (magnitude != 0);
  if (negative) *--end = '-';
  return end;
}

template <class T>
concept CharacterType = std::same_as<T, char> || std::same_as<T, signed char> ||
                        std::same_as<T, unsigned char> || std::same_as<T, wchar_t> ||
                        std::same_as<T, char8_t> || std::same_as<T, char16_t> || std::same_as<T, char32_t>;

// The integer types that print as numbers: all but bool and the character types.
template <class T>
concept DecimalInteger =
    !std::same_as<T, bool> && !CharacterType<T> && (SignedInteger<T> || UnsignedInteger<T>);

// Whether << and the formatters write a scalar as its printed form: the library's own numbers.
// The language's and the standard library's have their own << already.
template <class T>
inline constexpr bool writtenAsLayout = false;
template <>
inline constexpr bool writtenAsLayout<bcd> = true;
template <IntegerForFraction T>
inline constexpr bool writtenAsLayout<Fraction<T>> = true;

}  // namespace detail

// An integer in decimal, as a fraction's numerator prints.
template <detail::DecimalInteger T>
TextBox& appendValue(TextBox& box, T x) {
  char text[std::numeric_limits<T>::digits10 + 3];  // a sign, every digit, the NUL
  char* end = text + sizeof text - 1;
  *end = '\0';
  return box.appendText(detail::writeDecimalBefore(end, x));
}

// "n" when d is 1, or when n is 0 over a denominator that is not; "n/d" otherwise, so that the
// values over a zero denominator print as themselves: 1/0, -1/0 and 0/0. For a fraction over
// any integer type.
template <SignedInteger T>
TextBox& appendValue(TextBox& box, const Fraction<T>& x) {
  constexpr int longest = std::numeric_limits<T>::digits10 + 2;  // a sign and every digit
  char text[2 * longest + 2];                                    // two of them, the slash, the NUL
  char* start = text + sizeof text - 1;
  *start = '\0';
  if (x.denominator != 1 && (x.numerator != 0 || x.denominator == 0)) {
    start = detail::writeDecimalBefore(start, x.denominator);
    *--start = '/';
  }
  return box.appendText(detail::writeDecimalBefore(start, x.numerator));
}

// The same over an unbounded integer type, of any length: each integer as the type's << writes
// it.
template <UnboundedInteger T>
TextBox& appendValue(TextBox& box, const Fraction<T>& x) {
  std::ostringstream text;
  text << x.numerator;
  if (x.denominator != 1 && (x.numerator != 0 || x.denominator == 0)) text << '/' << x.denominator;
  return box.appendText(text.str().c_str());
}

}  // namespace ordavine
