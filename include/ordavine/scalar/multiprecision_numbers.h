#pragma once
// Boost.Multiprecision's exact numbers as element types, for a program that has Boost (Debian:
// libboost-dev): a rational such as cpp_rational prints as "n/d", or "n" over 1, as a Fraction
// does, and states that it is exact and commutes; an integer such as cpp_int, whose /
// truncates, is no field element, so an elimination over it is refused. With expression
// templates on (their default) their arithmetic builds expression objects, which the Vector
// templates store as the element type. Fraction<cpp_int> needs none of this (it prints with <<),
// but takes from here a gcd that builds no expression object: the one found beside the type
// returns one, in which clang's static analyzer (clang-tidy 16, Boost 1.74) reports a dangling
// reference on every path that reduces a fraction.

#include <ordavine/element_traits.h>
#include <ordavine/scalar/unbounded_integer.h>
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

// The backend's own gcd, into a result of the type: what gcd(a, b) evaluates to.
template <class Backend, boost::multiprecision::expression_template_option option>
  requires detail::MultiprecisionOfKind<boost::multiprecision::number<Backend, option>,
                                        boost::multiprecision::number_kind_integer>
struct UnboundedIntegerTraits<boost::multiprecision::number<Backend, option>> {
  using Number = boost::multiprecision::number<Backend, option>;
  static Number gcd(const Number& a, const Number& b) {
    using boost::multiprecision::default_ops::eval_gcd;
    Number result;
    eval_gcd(result.backend(), a.backend(), b.backend());
    return result;
  }
};

}  // namespace ordavine
