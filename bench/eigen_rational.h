#pragma once
// boost::rational<long long> as an Eigen scalar: what Eigen asks of an element type beyond its
// operators, for an exact field of signed values.

#include <Eigen/Core>
#include <boost/rational.hpp>

#include <string>

namespace peer {
using BoostRational = boost::rational<long long>;

inline std::string exactText(const BoostRational& x) {
  return std::to_string(x.numerator()) + "/" + std::to_string(x.denominator());
}
}  // namespace peer

template <>
struct Eigen::NumTraits<peer::BoostRational> : Eigen::GenericNumTraits<peer::BoostRational> {
  using Real = peer::BoostRational;
  using NonInteger = peer::BoostRational;
  using Literal = peer::BoostRational;
  using Nested = peer::BoostRational;
  enum {
    IsComplex = 0,
    IsInteger = 0,
    IsSigned = 1,
    RequireInitialization = 1,
    ReadCost = 2,
    AddCost = 20,
    MulCost = 20,
  };
  static peer::BoostRational epsilon() { return 0; }
  static peer::BoostRational dummy_precision() { return 0; }
  static int digits10() { return 0; }
};
