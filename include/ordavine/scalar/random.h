#pragma once
// The program's one source of pseudo-random integers, and the random makers of the scalar
// types. Every maker draws through randomInt, in a fixed order, so the whole run is one
// sequence determined by the seed.

#include <ordavine/scalar/bcd.h>
#include <ordavine/scalar/complex.h>
#include <ordavine/scalar/fraction.h>

#include <cstdint>
#include <ctime>

namespace ordavine {

// Seeds the generator. The seed has the platform's plain unsigned width, so the 16-bit
// platform keeps only the low 16 bits of whatever it is given.
void seedRandom(std::uint32_t seed);
// Seeds the generator with seedFromTime of the current calendar time; called once, at program
// start.
void seedRandomFromClock();

// An int from 0 to n - 1 (n at least 1), from exactly one draw.
int randomInt(int n);

// Random values: an integer from -4 to 4 divided by one from 1 to 4 (double, bcd, each part
// of a complex); a fraction with numerator -3 to 3 and denominator 1 to 3, in lowest terms.
void randomize(double& x);
void randomize(complex& x);
void randomize(Fraction<Long>& x);
void randomize(bcd& x);

namespace detail {
// The seed for a calendar time in seconds: the time cut to the platform's plain unsigned width,
// so the 16-bit platform seeds with its low 16 bits.
std::uint32_t seedFromTime(std::time_t seconds);
// Number of draws taken since the generator was last seeded.
std::uint64_t drawsSinceSeed();
}  // namespace detail

}  // namespace ordavine
