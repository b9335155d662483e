#pragma once
// GMP's C++ numbers as element types, for a program that has GMP (Debian: libgmp-dev; link
// gmpxx and gmp): mpq_class prints as "n/d", or "n" over 1, as a Fraction does, and states that
// it is exact and commutes; mpz_class, whose / truncates, is no field element, so an elimination
// over it is refused. Their arithmetic builds expression templates, which the Vector templates
// store as the element type. Fraction<mpz_class> needs none of this (it prints with <<).

#include <ordavine/element_traits.h>
#include <ordavine/textlayout/text_box.h>

#include <gmpxx.h>

namespace ordavine {

inline TextBox& appendValue(TextBox& box, const mpq_class& x) { return box.appendText(x.get_str().c_str()); }
inline TextBox& appendValue(TextBox& box, const mpz_class& x) { return box.appendText(x.get_str().c_str()); }

template <>
struct ElementTraits<mpq_class> {
  static constexpr bool commutative = true;
};

template <>
struct ElementTraits<mpz_class> {
  static constexpr bool commutative = true;
  static constexpr bool fieldDivision = false;
};

}  // namespace ordavine
