#include <ordavine/scalar/scalar_text.h>
#include <ordavine/scalar/wide_integer.h>

#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace ordavine {

using namespace detail;  // the wide integers and the x87 format's constants

// Buffer sizes hold the longest possible text and its NUL: "%.3g" of a double needs at most 10
// characters, a complex 23, a bcd 17.

namespace {
// "inf" or "nan", with a '-' when negative.
char* writeNonFinite(char* first, bool negative, bool nan) {
  if (negative) *first++ = '-';
  for (const char* name = nan ? "nan" : "inf"; *name != '\0'; ++name) *first++ = *name;
  return first;
}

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
    return writeNonFinite(first, std::signbit(x), std::isnan(x));
  }
  return std::to_chars(first, last, x, std::chars_format::general, 3).ptr;
}

// Writes "%.3g" of a finite, non-zero bcd from its own decimal digits, for a value beyond a
// double's normal range, whose "%.3g" is always the exponent form: the coefficient rounded to
// three significant digits (an exact tie to even, as printf rounds a double that is one),
// trailing zeros dropped, and the exponent with its sign and at least two digits.
char* formatExponent3(char* first, char* last, const bcd& x) {
  if (x.negative()) *first++ = '-';
  std::uint64_t coefficient = x.coefficient();
  std::int64_t exponent = x.exponent();  // of the coefficient's last digit
  if (const int dropped = decimalDigits(coefficient) - 3; dropped > 0) {
    const std::uint64_t unit = powersOfTen[static_cast<std::size_t>(dropped)];
    const std::uint64_t rest = coefficient % unit;
    coefficient /= unit;
    if (rest > unit / 2 || (rest == unit / 2 && coefficient % 2 == 1)) ++coefficient;  // 999 may become 1000
    exponent += dropped;
  }
  while (coefficient % 10 == 0) {
    coefficient /= 10;
    ++exponent;
  }
  char digits[3] = {};
  const int count = static_cast<int>(std::to_chars(digits, digits + sizeof digits, coefficient).ptr - digits);
  const std::int64_t leading = exponent + count - 1;  // the decimal exponent of the first digit
  *first++ = digits[0];
  if (count > 1) {
    *first++ = '.';
    for (int i = 1; i < count; ++i) *first++ = digits[i];
  }
  *first++ = 'e';
  *first++ = leading < 0 ? '-' : '+';
  const std::uint64_t magnitude = static_cast<std::uint64_t>(leading < 0 ? -leading : leading);
  if (magnitude < 10) *first++ = '0';
  return std::to_chars(first, last, magnitude).ptr;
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

// A bcd prints as its nearest extended value rounded to double does, wherever that double is a
// normal number or the bcd is zero: the printed digits of every value within double's range stay
// those of the double, a second rounding included (1.87499999999999999 prints "1.88", as its
// double 1.875 does). Only a value that double cannot hold, past its largest value or below its
// smallest normal one, where the double would print "inf", "0" or fewer than three true digits,
// prints from its own decimal digits.
TextBox& appendValue(TextBox& box, const bcd& x) {
  char text[32];  // the longest, "-1.23e+1000000017", has the largest exponent fromParts allows
  const double nearest = x.toDouble();
  if (x.kind() == bcd::Kind::finite && x.coefficient() != 0 && !std::isnormal(nearest)) {
    *formatExponent3(text, text + sizeof text - 1, x) = '\0';
  } else {
    *formatGeneral3(text, text + sizeof text - 1, nearest) = '\0';
  }
  return box.appendText(text);
}

}  // namespace ordavine
