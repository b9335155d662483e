#include <ordavine/scalar/scalar_text.h>

#include <charconv>
#include <cmath>
#include <cstdlib>

namespace ordavine {

// Buffer sizes hold the longest possible text and its NUL: "%.3g" needs at most 10
// characters, a complex 23.

namespace {
// Writes "%.3g" of x at first and returns the end of the text (no NUL). std::to_chars in the
// general format with precision 3 gives exactly what printf gives for finite values, without
// printf's parsing and locale. Infinities and NaNs are written here, as "inf" and "nan" with
// the sign, since not every library spells a NaN alike. Whole numbers below 1000 in magnitude,
// which print as their digits, are written directly: the tensor's zeros and ones are most of a
// run's numbers.
char* formatGeneral3(char* first, char* last, double x) {
  if (std::fabs(x) < 1000) {
    const int whole = static_cast<int>(x);
    if (whole == x) {
      if (std::signbit(x)) *first++ = '-';  // negative zero included
      return std::to_chars(first, last, std::abs(whole)).ptr;
    }
  } else if (!std::isfinite(x)) {
    if (std::signbit(x)) *first++ = '-';
    for (const char* name = std::isnan(x) ? "nan" : "inf"; *name != '\0'; ++name) *first++ = *name;
    return first;
  }
  return std::to_chars(first, last, x, std::chars_format::general, 3).ptr;
}
}  // namespace

TextBox& appendValue(TextBox& box, double x) {
  char text[16];
  *formatGeneral3(text, text + sizeof text - 1, x) = '\0';
  return box.appendText(text);
}

TextBox& appendValue(TextBox& box, float x) { return appendValue(box, static_cast<double>(x)); }

TextBox& appendValue(TextBox& box, const complex& x) {
  char text[32];
  char* end = text;
  *end++ = '(';
  end = formatGeneral3(end, text + sizeof text, x.real());
  *end++ = ',';
  end = formatGeneral3(end, text + sizeof text, x.imag());
  *end++ = ')';
  *end = '\0';
  return box.appendText(text);
}

TextBox& appendValue(TextBox& box, const bcd& x) {
  char text[32];
  *formatGeneral3(text, text + sizeof text - 1, x.toDouble()) = '\0';
  return box.appendText(text);
}

}  // namespace ordavine
