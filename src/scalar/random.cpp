#include <ordavine/scalar/random.h>

#include <ordavine/platform.h>

#include <random>

namespace ordavine {

namespace {
// The 32-bit Mersenne Twister (MT19937): well known, and every output bit, the low ones
// included, is equidistributed, which the 32-bit platform's `r mod n` relies on.
std::mt19937 generator;
std::uint64_t draws = 0;

// A draw of the platform's width: 31 bits on the 32-bit platform, 15 on the 16-bit one.
std::uint32_t draw() {
  ++draws;
  return static_cast<std::uint32_t>(generator()) >> (32 - platformRules.drawBits);
}

// (randomInt(9) - 4) / (randomInt(4) + 1): the numerator is drawn first.
template <class Real>
Real randomQuotient() {
  const int numerator = randomInt(9) - 4;
  const int denominator = randomInt(4) + 1;
  return static_cast<Real>(numerator) / static_cast<Real>(denominator);
}
}  // namespace

void seedRandom(std::uint32_t seed) {
  generator.seed(seed & platformRules.plainUnsignedMax());
  draws = 0;
}

std::uint32_t detail::seedFromTime(std::time_t seconds) {
  return static_cast<std::uint32_t>(seconds) & platformRules.plainUnsignedMax();
}

void seedRandomFromClock() { seedRandom(detail::seedFromTime(std::time(nullptr))); }

int randomInt(int n) {
  const std::uint32_t r = draw();
  if (platformRules.reduction == DrawReduction::scaled) {
    // floor(r * n / 2^bits): the draw scaled to the range. The product is formed in 64 bits so
    // that no n an int can hold overflows it; for the n the platform's int can hold it is the
    // 32-bit product.
    return static_cast<int>((std::int64_t{r} * n) >> platformRules.drawBits);
  } else {
    return static_cast<int>(r % static_cast<std::uint32_t>(n));
  }
}

std::uint64_t detail::drawsSinceSeed() { return draws; }

void randomize(double& x) { x = randomQuotient<double>(); }

void randomize(complex& x) {
  const double imaginary = randomQuotient<double>();
  const double real = randomQuotient<double>();
  x = complex(real, imaginary);
}

void randomize(Fraction<Long>& x) {
  const Long n = randomInt(7) - 3;
  const Long d = randomInt(3) + 1;
  const Long g = gcd(n, d);
  // Already in lowest terms with a positive denominator: set the fields directly.
  x.numerator = n / g;
  x.denominator = d / g;
}

// Both integers are exact bcds, and bcd division computes the quotient in the extended format
// and rounds it once, with the same bits on every host.
void randomize(bcd& x) { x = randomQuotient<bcd>(); }

}  // namespace ordavine
