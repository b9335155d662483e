#pragma once
// The random scalars the makers must give, drawn here straight from randomInt in the order the
// makers take their draws and computed without them. A test seeds, draws by hand, seeds again
// and compares what the makers (or a whole section) made.

#include <ordavine/scalar/bcd.h>
#include <ordavine/scalar/complex.h>
#include <ordavine/scalar/extended.h>
#include <ordavine/scalar/fraction.h>
#include <ordavine/scalar/random.h>

#include <cstdint>

#include <cstdint>
#include <cstdlib>
#include <numeric>

using namespace ordavine;

// An integer from -4 to 4 over one from 1 to 4: the numerator is drawn first.
struct DrawnQuotient {
  int numerator;
  int denominator;
};

inline DrawnQuotient drawQuotient() {
  const int numerator = randomInt(9) - 4;
  const int denominator = randomInt(4) + 1;
  return {numerator, denominator};
}

inline double drawDouble() {
  const DrawnQuotient q = drawQuotient();
  return static_cast<double>(q.numerator) / q.denominator;
}

// The imaginary part comes from the first two draws.
inline complex drawComplex() {
  const double imaginary = drawDouble();
  const double real = drawDouble();
  return complex(real, imaginary);
}

// The quotient in the extended format, held to the full precision of the decimal type. It is
// computed by Extended itself, so it does not depend on the host's long double.
inline bcd drawBcd() {
  const DrawnQuotient q = drawQuotient();
  const Extended numerator =
      Extended::fromInteger(q.numerator < 0, static_cast<std::uint64_t>(std::abs(q.numerator)));
  return bcd(numerator / Extended::fromInteger(false, static_cast<std::uint64_t>(q.denominator)),
             bcd::fullPrecision);
}

// A numerator from -3 to 3, then a denominator from 1 to 3, reduced.
inline Fraction<Long> drawFraction() {
  const int n = randomInt(7) - 3;
  const int d = randomInt(3) + 1;
  const int g = std::gcd(n, d);
  Fraction<Long> f;
  f.numerator = n / g;
  f.denominator = d / g;
  return f;
}
