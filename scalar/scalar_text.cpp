#include "scalar/scalar_text.h"

#include <cstdio>

// Buffer sizes hold the longest possible text and its NUL: "%.3g" needs at most 10
// characters, a complex 23.

TextBox& appendValue(TextBox& box, double x) {
  char text[16];
  std::snprintf(text, sizeof text, "%.3g", x);
  return box.appendText(text);
}

TextBox& appendValue(TextBox& box, float x) { return appendValue(box, static_cast<double>(x)); }

TextBox& appendValue(TextBox& box, const complex& x) {
  char text[32];
  std::snprintf(text, sizeof text, "(%.3g,%.3g)", x.real(), x.imag());
  return box.appendText(text);
}

TextBox& appendValue(TextBox& box, const bcd& x) {
  char text[32];
  std::snprintf(text, sizeof text, "%.3g", x.toDouble());
  return box.appendText(text);
}
