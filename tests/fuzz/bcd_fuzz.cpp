// bcd against exact arithmetic. A long double and a decimal are both integers times powers of
// two and five, so every claim about rounding is a comparison of two such products, made here
// in a small big-integer type of this file's own:
// - bcd(x, places) is x rounded half away from zero to 18 significant digits or to `places`
//   decimals, whichever is coarser, held without trailing zeros, and down where up would leave
//   the range;
// - toLongDouble is the nearest long double, ties to even (the C library's strtold, which
//   rounds correctly, is the reference), and a bcd in the normal range survives the round trip;
// - the four operations give the rounding of the long double result, and bcd(int) is exact;
// - fromParts takes exactly the coefficients and exponents within its limits, and holds the
//   value without trailing zeros;
// - a bcd prints as "%.3g" of its value rounded to double, or from its own digits where double
//   has no normal value for it;
// - Extended's software arithmetic gives the host's x87 results bit for bit, NaNs included.

#include <ordavine/scalar/bcd.h>
#include <ordavine/scalar/extended.h>
#include <ordavine/scalar/scalar_text.h>
#include <ordavine/textlayout/text_box.h>

#include "fuzz_check.h"
#include "fuzz_input.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <limits>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

using namespace ordavine;

namespace {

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

  // Powers of five are made once each, by one step from the one before, and kept: the
  // comparisons near the ends of the range need the same few thousand again and again.
  void timesPowerOfFive(int n) {
    static std::vector<Exact> powers{Exact(1)};
    while (static_cast<int>(powers.size()) <= n) {
      powers.push_back(powers.back());
      powers.back().multiply(5);
    }
    multiply(powers[static_cast<std::size_t>(n)]);
  }

  void multiply(const Exact& factor) {
    std::vector<std::uint32_t> product(limbs_.size() + factor.limbs_.size(), 0);
    for (std::size_t i = 0; i < limbs_.size(); ++i) {
      std::uint64_t carry = 0;
      for (std::size_t j = 0; j < factor.limbs_.size(); ++j) {
        const std::uint64_t sum = std::uint64_t{limbs_[i]} * factor.limbs_[j] + product[i + j] + carry;
        product[i + j] = static_cast<std::uint32_t>(sum);
        carry = sum >> 32;
      }
      product[i + factor.limbs_.size()] = static_cast<std::uint32_t>(carry);
    }
    limbs_ = std::move(product);
    trim();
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

// The sign of a - b. Their logarithms, to within far less than a bit, settle most comparisons
// at once; only values within a factor of two of each other take the exact products.
int compare(const Scaled& a, const Scaled& b) {
  if (a.factor == 0 || b.factor == 0) return a.factor == b.factor ? 0 : a.factor == 0 ? -1 : 1;
  const long double log2Of5 = std::log2(5.0L);
  const long double difference = std::log2(static_cast<long double>(a.factor)) -
                                 std::log2(static_cast<long double>(b.factor)) + (a.twos - b.twos) +
                                 static_cast<long double>(a.fives - b.fives) * log2Of5;
  if (difference > 1) return 1;
  if (difference < -1) return -1;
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
  // rounding up would leave the range (units + 1 converting to infinity), down.
  check(compare(halfStep(units - 1, 1, unit), magnitude) <= 0);
  if (compare(magnitude, halfStep(units, 1, unit)) >= 0) {
    check(units + 1 < kTen18);
    check(bcd::fromParts(false, units + 1, unit).toExtended().isInfinite());
  }
}

// A finite bcd as text for strtold.
std::string decimalText(const bcd& r) {
  return (r.negative() ? "-" : "") + std::to_string(r.coefficient()) + "e" + std::to_string(r.exponent());
}

void checkToLongDouble(const bcd& r) {
  const long double value = r.toLongDouble();
  if (r.kind() == bcd::Kind::nan) return check(std::isnan(value) && std::signbit(value) == r.negative());
  if (r.kind() == bcd::Kind::infinite) return check(std::isinf(value) && std::signbit(value) == r.negative());
  const long double expected = std::strtold(decimalText(r).c_str(), nullptr);
  check(value == expected && std::signbit(value) == std::signbit(expected));
  // 18 digits fit a 64-bit significand: a normal value converts back to the same decimal.
  if (std::isnormal(value)) {
    const bcd back(value, bcd::fullPrecision);
    check(back.coefficient() == r.coefficient() && back.exponent() == r.exponent() &&
          back.negative() == r.negative());
  }
}

// The text a bcd prints: "%.3g" of its nearest long double (strtold's) rounded to double,
// wherever that double is normal or the value is zero; otherwise, beyond double's range, its own
// digits rounded to three, an exact tie to even, in the exponent form.
std::string expectedText(const bcd& r) {
  char text[64];
  if (r.kind() != bcd::Kind::finite) {
    const long double special = r.kind() == bcd::Kind::nan ? std::numeric_limits<long double>::quiet_NaN()
                                                           : std::numeric_limits<long double>::infinity();
    std::snprintf(text, sizeof text, "%.3g", static_cast<double>(r.negative() ? -special : special));
    return text;
  }
  const auto nearest = static_cast<double>(std::strtold(decimalText(r).c_str(), nullptr));
  if (r.coefficient() == 0 || std::isnormal(nearest)) {
    std::snprintf(text, sizeof text, "%.3g", nearest);
    return text;
  }
  std::string digits = std::to_string(r.coefficient());
  std::int64_t leading = std::int64_t{r.exponent()} + static_cast<std::int64_t>(digits.size()) - 1;
  if (digits.size() > 3) {
    const std::string rest = digits.substr(3);
    digits.resize(3);
    const bool beyondHalf = rest.find_first_not_of('0', 1) != std::string::npos;
    if (rest[0] > '5' || (rest[0] == '5' && (beyondHalf || (digits[2] - '0') % 2 == 1))) {
      digits = std::to_string(std::stoi(digits) + 1);
      if (digits.size() == 4) {
        digits = "100";
        ++leading;
      }
    }
  }
  while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
  std::string result = r.negative() ? "-" : "";
  result += digits.substr(0, 1);
  if (digits.size() > 1) result += "." + digits.substr(1);
  result += leading < 0 ? "e-" : "e+";
  const std::int64_t magnitude = leading < 0 ? -leading : leading;
  return result + (magnitude < 10 ? "0" : "") + std::to_string(magnitude);
}

void checkPrinted(const bcd& r) {
  TextBox line;
  appendValue(line, r);
  check(line.childCount() == 1 && line.firstChild()->text() == expectedText(r));
}

// fromParts takes a coefficient below 10^18 and an exponent within the limit, and holds the
// value without trailing zeros (zero as 0 × 10^0), keeping the sign; anything else it refuses.
void checkFromParts(bool negative, std::uint64_t coefficient, std::int32_t exponent) {
  const bool valid =
      coefficient < kTen18 && exponent >= -bcd::exponentLimit && exponent <= bcd::exponentLimit;
  bcd r;
  try {
    r = bcd::fromParts(negative, coefficient, exponent);
  } catch (const std::invalid_argument&) {
    return check(!valid);
  }
  check(valid && r.kind() == bcd::Kind::finite && r.negative() == negative);
  if (coefficient == 0) return check(r.coefficient() == 0 && r.exponent() == 0);
  check(r.coefficient() % 10 != 0 && r.exponent() >= exponent);
  std::uint64_t scaled = r.coefficient();
  for (std::int64_t i = exponent; i < r.exponent(); ++i) {
    check(scaled <= coefficient / 10);
    scaled *= 10;
  }
  check(scaled == coefficient);
  checkToLongDouble(r);
  checkPrinted(r);
}

// Values across the whole range: specials, small integers and quotients like the
// demonstration's, arbitrary significands with exponents from below the denormals to beyond
// the largest value, and any encoding.
long double value(FuzzInput& input) {
  using Limits = std::numeric_limits<long double>;
  const int kind = input.byte() % 6;
  switch (kind) {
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
    case 2:
    case 3:
    case 4: {  // exponents from below the denormals to beyond the largest value; most of them
               // near double's range, where the printing changes and the conversions are cheap
      const auto significand = input.integer<std::int64_t>();
      const auto exponent = input.integer<std::int16_t>();
      return std::ldexp(static_cast<long double>(significand), exponent % (kind == 4 ? 16500 : 1100));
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

// An operation's result: the rounding of the long double result, printed as it should be.
void checkResult(long double exact, const bcd& r) {
  checkRounding(exact, bcd::fullPrecision, r);
  checkPrinted(r);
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

// An exact comparison near the ends of the range multiplies numbers of some 11,000 bits, and
// the library's conversions there work on as many. The operations share no state, so an input
// of a few explores as much as a long one: it is cut off after this many, to keep the runs many.
constexpr int kMaxOperations = 8;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzInput input(data, size);
  for (int done = 0; done < kMaxOperations && !input.empty(); ++done) {
    const std::uint8_t op = input.byte() % 9;
    if (op == 0) {  // rounding to a number of places
      const long double x = value(input);
      const int places = input.integer<std::int16_t>();
      const bcd r(x, places);
      checkRounding(x, places, r);
      checkToLongDouble(r);
      checkPrinted(r);
      continue;
    }
    if (op == 8) {  // from its parts: coefficients of every length, exponents near the limits too
      const std::uint8_t shape = input.byte();
      auto coefficient = input.integer<std::uint64_t>();
      if ((shape & 1) != 0) coefficient %= kTen18 + 2;
      auto exponent = input.integer<std::int32_t>();
      if ((shape & 2) != 0) exponent %= 6000;
      checkFromParts((shape & 4) != 0, coefficient, exponent);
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
        checkResult(x + y, a + b);
        break;
      case 3:
        checkResult(x - y, a - b);
        break;
      case 4:
        checkResult(x * y, a * b);
        break;
      case 5:
        checkResult(x / y, a / b);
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
