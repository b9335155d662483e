#pragma once
// An exact rational of unbounded size that the library's templates take as an element type as
// it is: Boost's rational over GMP's integers, without expression templates, so that its
// operators return values as an element's must. (Boost's own cpp_rational works as well, but
// clang-tidy's analyzer reports a dangling reference inside Boost 1.74's gcd of cpp_int on
// every path that reduces one.) GMP comes with FLINT, whose headers include it.

#include <boost/multiprecision/gmp.hpp>

#include <string>

namespace peer {
using UnboundedRational =
    boost::multiprecision::number<boost::multiprecision::gmp_rational, boost::multiprecision::et_off>;

inline std::string exactText(const UnboundedRational& x) {
  return numerator(x).str() + "/" + denominator(x).str();
}
}  // namespace peer
