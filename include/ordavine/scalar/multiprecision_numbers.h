#pragma once
// Boost.Multiprecision's exact numbers as element types, for a program that has Boost (Debian:
// libboost-dev): a rational such as cpp_rational prints as "n/d", or "n" over 1, as a Fraction
// does, and states that it is exact and commutes; an integer such as cpp_int, whose /
// truncates, is no field element, so an elimination over it is refused. With expression
// templates on (their default) their arithmetic builds expression objects, which the Vector
// templates store as the element type. Fraction<cpp_int> needs none of this (it prints with <<).

#include <ordavine/element_traits.h>
#include <ordavine/textlayout/text_box.h>

#include <boost/multiprecision/number.hpp>

namespace ordavine {

namespace detail {

template <class Number, int kind>
concept MultiprecisionOfKind = boost::multiprecision::number_category<Number>::value == kind;

template <class Number>
concept ExactMultiprecision = MultiprecisionOfKind<Number, boost::multiprecision::number_kind_rational> ||
                              MultiprecisionOfKind<Number, boost::multiprecision::number_kind_integer>;

}  // namespace detail

template <class Backend, boost::multiprecision::expression_template_option option>
  requires detail::ExactMultiprecision<boost::multiprecision::number<Backend, option>>
TextBox& appendValue(TextBox& box, const boost::multiprecision::number<Backend, option>& x) {
  return box.appendText(x.str().c_str());
}

template <class Backend, boost::multiprecision::expression_template_option option>
  requires detail::ExactMultiprecision<boost::multiprecision::number<Backend, option>>
struct ElementTraits<boost::multiprecision::number<Backend, option>> {
  static constexpr bool commutative = true;
  static constexpr bool fieldDivision =
      detail::MultiprecisionOfKind<boost::multiprecision::number<Backend, option>,
                                   boost::multiprecision::number_kind_rational>;
};

}  // namespace ordavine
