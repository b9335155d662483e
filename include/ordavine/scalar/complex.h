#pragma once
// The complex number type of the demonstration: two doubles, real part first.

#include <ordavine/scalar/commutative.h>

#include <complex>

namespace ordavine {

using complex = std::complex<double>;

template <>
struct CommutativeProduct<complex> : std::true_type {};

}  // namespace ordavine
