#pragma once
// The Vector templates for programs of their own: Bra, Ket, Matrix and Tensor over any element
// type that offers the operations of vector/element.h; the scalars Fraction, bcd and complex;
// elimination (b / a, and solve, inverse, rank and determinant, which say why they have no
// value); transpose and trace; a matrix's column, and dot, cross, squaredNorm and norm of rows
// and columns of numbers; building from brace lists, the zero and the identity, conversion of
// the scalars (convert); structured bindings; and the printed 2-D form of every value, as a
// TextBox layout (appendValue), as a string (toText) or on a std::ostream (<<);
// <ordavine/format.h> adds fmt's and std::format's formatters. Every public name is in
// namespace ordavine, the library's own helpers in ordavine::detail. Link ordavine::templates for the 32-bit
// platform rules (ordavine::templates16 for the 16-bit ones).

#include <ordavine/scalar/bcd.h>
#include <ordavine/scalar/complex.h>
#include <ordavine/scalar/fraction.h>
#include <ordavine/scalar/scalar_text.h>
#include <ordavine/vector/arithmetic.h>
#include <ordavine/vector/build.h>
#include <ordavine/vector/convert.h>
#include <ordavine/vector/element.h>
#include <ordavine/vector/linear_system.h>
#include <ordavine/vector/matrix_functions.h>
#include <ordavine/vector/print.h>
#include <ordavine/vector/solve.h>
#include <ordavine/vector/stream.h>
#include <ordavine/vector/structured_binding.h>
#include <ordavine/vector/tensor.h>
#include <ordavine/vector/to_text.h>
#include <ordavine/vector/vector.h>
#include <ordavine/vector/vector_functions.h>
