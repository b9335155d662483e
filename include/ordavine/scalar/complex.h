#pragma once
// The complex number type of the demonstration: two doubles, real part first. Its facts as an
// element (it rounds, by its modulus; it commutes) are std::complex's, in element_traits.h.

#include <ordavine/element_traits.h>

#include <complex>

namespace ordavine {

using complex = std::complex<double>;

}  // namespace ordavine
