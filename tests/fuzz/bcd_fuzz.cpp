// bcd against exact arithmetic. A long double and a decimal are both integers times powers of
// two and five, so every claim about rounding is a comparison of two such products, made here
// in a small big-integer type of this file's own:
// - bcd(x, places) is x rounded half away from zero to 18 significant digits or to `places`
//   decimals, whichever is coarser, held without trailing zeros, and down where up would leave
//   the range;
// - toLongDouble is the nearest long double, ties to even (the C library's strtold, which
//   rounds correctly, is the reference), and a bcd in the normal range survives the round trip;
// - the four operations give the rounding of the long double result, and bcd(int) is exact;
// - Extended's software arithmetic gives the host's x87 results bit for bit, NaNs included.

#include <ordavine/scalar/bcd.h>
#include <ordavine/scalar/extended.h>

#include "fuzz_input.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <iterator>
#include <limits>
#include <string>
#include <vector>

using namespace ordavine;

namespace {

void check(bool condition) {
  if (!condition) std::abort();
}

// A nonnegative integer as 32-bit limbs, least significant first.
class Exact {
public:
  explicit Exact(std::uint64_t value)
      : limbs_{static_cast<std::uint32_t>(value), static_cast<std::uint32_t>(value >> 32)} {
    trim();
  }

  void multiply(std::uint32_t factor) {
    std::uint64_t carry = 0;
    for (std::uint32_t& limb : limbs_) {
      const std::uint64_t product = std::uint64_t{limb} * factor + carry;
      limb = static_cast<std::uint32_t>(product);
      carry = product >> 32;
    }
    if (carry != 0) limbs_.push_back(static_cast<std::uint32_t>(carry));
    trim();
  }

  void timesPowerOfFive(int n) {
    for (; n >= 13; n -= 13) multiply(1220703125);  // 5^13
    for (; n > 0; --n) multiply(5);
  }

  void timesPowerOfTwo(int n) {
    if (limbs_.empty()) return;
    limbs_.insert(limbs_.begin(), static_cast<std::size_t>(n / 32), 0);
    multiply(std::uint32_t{1} << (n % 32));
  }

  friend int compare(const Exact& a, const Exact& b) {
    if (a.limbs_.size() != b.limbs_.size()) return a.limbs_.size() < b.limbs_.size() ? -1 : 1;
    for (std::size_t i = a.limbs_.size(); i-- > 0;)
      if (a.limbs_[i] != b.limbs_[i]) return a.limbs_[i] < b.limbs_[i] ? -1 : 1;
    return 0;
  }

private:
  void trim() {
    while (!limbs_.empty() && limbs_.back() == 0) limbs_.pop_back();
  }
  std::vector<std::uint32_t> limbs_;
};

// factor × 2^twos × 5^fives, with exponents of either sign.
struct Scaled {
  std::uint64_t factor;
  int twos;
  int fives;
};

// The sign of a - b.
int compare(const Scaled& a, const Scaled& b) {
  const int twos = std::min(a.twos, b.twos);
  const int fives = std::min(a.fives, b.fives);
  Exact x(a.factor);
  Exact y(b.factor);
  x.timesPowerOfTwo(a.twos - twos);
  x.timesPowerOfFive(a.fives - fives);
  y.timesPowerOfTwo(b.twos - twos);
  y.timesPowerOfFive(b.fives - fives);
  return compare(x, y);
}

// |x| for a finite nonzero long double, as an integer significand times a power of two.
Scaled exactly(long double x) {
  int exponent = 0;
  const long double fraction = std::frexp(std::fabs(x), &exponent);
  return {static_cast<std::uint64_t>(std::ldexp(fraction, 64)), exponent - 64, 0};
}

// (2c + sign) / 2 × 10^e: the edges of the rounding interval around the decimal c × 10^e.
Scaled halfStep(std::uint64_t c, int sign, int e) {
  return {2 * c + static_cast<std::uint64_t>(sign), e - 1, e};
}

constexpr std::uint64_t kTen18 = 1000000000000000000;

// Is c × 10^e the correct rounding of x to `places` decimals and 18 digits?
void checkRounding(long double x, int places, const bcd& r) {
  check(r.negative() == std::signbit(x));
  if (std::isnan(x)) return check(r.kind() == bcd::Kind::nan);
  if (std::isinf(x)) return check(r.kind() == bcd::Kind::infinite);
  check(r.kind() == bcd::Kind::finite && !r.toExtended().isInfinite());  // finite, also converted back
  check(r.coefficient() < kTen18);
  if (r.coefficient() == 0) {
    check(r.exponent() == 0);
  } else {
    check(r.coefficient() % 10 != 0);
  }
  if (x == 0) return check(r.coefficient() == 0);

  // The decimal exponent of x's leading digit, L: 10^L <= |x| < 10^(L+1).
  const Scaled magnitude = exactly(x);
  int leading = static_cast<int>(std::floor(std::log10(std::fabs(x))));
  while (compare({1, leading, leading}, magnitude) > 0) --leading;
  while (compare({1, leading + 1, leading + 1}, magnitude) <= 0) ++leading;
  const int unit = std::max(leading - 17, -std::clamp(places, -bcd::fullPrecision, bcd::fullPrecision));

  // The result in units of 10^unit: a whole number no larger than 10^18.
  if (r.coefficient() == 0) {
    check(compare(magnitude, halfStep(0, 1, unit)) < 0);
    return;
  }
  check(r.exponent() >= unit && r.exponent() - unit <= 18);
  std::uint64_t units = r.coefficient();
  for (int i = unit; i < r.exponent(); ++i) {
    check(units <= kTen18 / 10);
    units *= 10;
  }
  // Half away from zero: (units - 1/2) × 10^unit <= |x| < (units + 1/2) × 10^unit; or, where
  // rounding up would leave the range (units + 1 converting to infinity), down:
  // units × 10^unit <= |x|.
  check(compare(halfStep(units - 1, 1, unit), magnitude) <= 0);
  if (compare(magnitude, halfStep(units, 1, unit)) >= 0) {
    check(compare({units, unit, unit}, magnitude) <= 0 && units + 1 < kTen18);
    check(bcd::fromParts(false, units + 1, unit).toExtended().isInfinite());
  }
}

void checkToLongDouble(const bcd& r) {
  const long double value = r.toLongDouble();
  if (r.kind() == bcd::Kind::nan) return check(std::isnan(value) && std::signbit(value) == r.negative());
  if (r.kind() == bcd::Kind::infinite) return check(std::isinf(value) && std::signbit(value) == r.negative());
  const std::string text =
      (r.negative() ? "-" : "") + std::to_string(r.coefficient()) + "e" + std::to_string(r.exponent());
  const long double expected = std::strtold(text.c_str(), nullptr);
  check(value == expected && std::signbit(value) == std::signbit(expected));
  // 18 digits fit a 64-bit significand: a normal value converts back to the same decimal.
  if (std::isnormal(value)) {
    const bcd back(value, bcd::fullPrecision);
    check(back.coefficient() == r.coefficient() && back.exponent() == r.exponent() &&
          back.negative() == r.negative());
  }
}

// Values across the whole range: specials, small integers and quotients like the
// demonstration's, and arbitrary significands with exponents from below the denormals to
// beyond the largest value.
long double value(FuzzInput& input) {
  using Limits = std::numeric_limits<long double>;
  switch (input.byte() % 4) {
    case 0: {
      const long double special[] = {0.0L,
                                     -0.0L,
                                     Limits::infinity(),
                                     -Limits::infinity(),
                                     Limits::quiet_NaN(),
                                     -Limits::quiet_NaN(),
                                     Limits::max(),
                                     Limits::min(),
                                     Limits::denorm_min(),
                                     0.5L,
                                     1.0L / 3,
                                     2.5L,
                                     1e18L,
                                     999999999999999999.5L};
      const std::uint8_t i = input.byte();
      return ((i & 0x80) != 0 ? -1 : 1) * special[i % std::size(special)];
    }
    case 1:
      return static_cast<long double>(static_cast<std::int8_t>(input.byte())) /
             static_cast<long double>(input.byte() % 16 + 1);
    case 2: {
      const auto significand = input.integer<std::int64_t>();
      const int exponent = input.integer<std::int16_t>() % 16500;
      return std::ldexp(static_cast<long double>(significand), exponent);
    }
    default: {  // any encoding the x87 makes: the leading bit set exactly when the exponent is not 0
      const auto signAndExponent = input.integer<std::uint16_t>();
      auto significand = input.integer<std::uint64_t>();
      constexpr std::uint64_t leadingBit = std::uint64_t{1} << 63;
      significand = (signAndExponent & 0x7fff) != 0 ? significand | leadingBit : significand & ~leadingBit;
      return Extended::fromBits(signAndExponent, significand).toLongDouble();
    }
  }
}

bool sameBits(const Extended& a, const Extended& b) {
  return a.signAndExponent() == b.signAndExponent() && a.significand() == b.significand();
}

// The software operation against the host's, where the host's long double is the x87 format.
void checkSoftware(long double x, long double y, std::uint8_t op) {
  if constexpr (Extended::isHostLongDouble) {
    const Extended a = Extended::fromLongDouble(x);
    const Extended b = Extended::fromLongDouble(y);
    switch (op % 4) {
      case 0:
        return check(sameBits(a + b, Extended::fromLongDouble(x + y)));
      case 1:
        return check(sameBits(a - b, Extended::fromLongDouble(x - y)));
      case 2:
        return check(sameBits(a * b, Extended::fromLongDouble(x * y)));
      default:
        return check(sameBits(a / b, Extended::fromLongDouble(x / y)));
    }
  }
}

}  // namespace

// Each exact comparison near the ends of the range multiplies numbers of some 30,000 bits, so an
// input is cut off after this many operations to keep the runs many.
constexpr int kMaxOperations = 32;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzInput input(data, size);
  for (int done = 0; done < kMaxOperations && !input.empty(); ++done) {
    const std::uint8_t op = input.byte() % 8;
    if (op == 0) {  // rounding to a number of places
      const long double x = value(input);
      const int places = input.integer<std::int16_t>();
      const bcd r(x, places);
      checkRounding(x, places, r);
      checkToLongDouble(r);
      continue;
    }
    if (op == 1) {  // from an int, exactly
      const int n = input.integer<std::int32_t>();
      const bcd r(n);
      checkRounding(static_cast<long double>(n), bcd::fullPrecision, r);
      check(r.toLongDouble() == static_cast<long double>(n));
      continue;
    }
    if (op == 7) {  // Extended's software arithmetic on any two values
      const long double x = value(input);
      const long double y = value(input);
      checkSoftware(x, y, input.byte());
      continue;
    }
    const bcd a(value(input), bcd::fullPrecision);
    const bcd b(value(input), bcd::fullPrecision);
    const long double x = a.toLongDouble();
    const long double y = b.toLongDouble();
    switch (op) {
      case 2:
        checkRounding(x + y, bcd::fullPrecision, a + b);
        break;
      case 3:
        checkRounding(x - y, bcd::fullPrecision, a - b);
        break;
      case 4:
        checkRounding(x * y, bcd::fullPrecision, a * b);
        break;
      case 5:
        checkRounding(x / y, bcd::fullPrecision, a / b);
        break;
      default: {
        const bcd negated = -a;
        check(negated.coefficient() == a.coefficient() && negated.exponent() == a.exponent() &&
              negated.negative() != a.negative() && negated.kind() == a.kind());
        check((a == b) == (x == y));
        break;
      }
    }
  }
  return 0;
}
