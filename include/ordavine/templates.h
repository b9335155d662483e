#pragma once
// The Vector templates for programs of their own: Bra, Ket, Matrix and Tensor over any element
// type that offers the operations of vector/element.h; the scalars Fraction, bcd and complex;
// exact elimination (b / a); and the printed 2-D form of every value, as a TextBox layout
// (appendValue) or as a string (toText). Compiled with the 32-bit platform rules.

#include "scalar/bcd.h"
#include "scalar/complex.h"
#include "scalar/fraction.h"
#include "scalar/scalar_text.h"
#include "vector/arithmetic.h"
#include "vector/element.h"
#include "vector/linear_system.h"
#include "vector/print.h"
#include "vector/tensor.h"
#include "vector/to_text.h"
#include "vector/vector.h"
