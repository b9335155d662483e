#pragma once
// The printed form of each scalar type, appended to a box as a one-line leaf. Each returns
// the box, so that appends chain.

#include "scalar/bcd.h"
#include "scalar/complex.h"
#include "scalar/fraction.h"
#include "scalar/platform.h"
#include "textlayout/text_box.h"

TextBox& appendValue(TextBox& box, double x);                 // "%.3g"
TextBox& appendValue(TextBox& box, float x);                  // as the double it converts to
TextBox& appendValue(TextBox& box, const complex& x);         // "(%.3g,%.3g)", real part first
TextBox& appendValue(TextBox& box, const Fraction<Long>& x);  // "n", or "n/d" unless d is 1 or n is 0
TextBox& appendValue(TextBox& box, const bcd& x);             // "%.3g" of its value as a double
