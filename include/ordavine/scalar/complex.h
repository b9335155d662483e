#pragma once
// The complex number type of the demonstration: two doubles, real part first.

#include <complex>

namespace ordavine {

using complex = std::complex<double>;

}  // namespace ordavine
