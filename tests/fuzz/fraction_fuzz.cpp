// Fraction<Long> against a model of the same formulas in 64-bit integers, where nothing
// overflows: every sum and product is formed exactly and then wrapped to 32 bits as two's
// complement, every quotient is the exact truncated one (wrapped too, for the most negative
// value divided by -1). Every operator, the constructor and gcd must agree with it bit for bit
// and must never trap; a fraction constructed from values other than the most negative one must
// be normalised.

#include <ordavine/scalar/fraction.h>

#include "fuzz_input.h"

#include <cstdint>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <iterator>
#include <limits>
#include <numeric>

using namespace ordavine;

namespace {

using F = Fraction<Long>;
using Wide = std::int64_t;
constexpr Wide kMin = std::numeric_limits<Long>::min();

void check(bool condition) {
  if (!condition) std::abort();
}

// The model: 64-bit arithmetic, each result wrapped to 32 bits.
Wide wrap(Wide x) { return static_cast<Long>(static_cast<std::uint32_t>(static_cast<std::uint64_t>(x))); }
Wide add(Wide a, Wide b) { return wrap(a + b); }
Wide mul(Wide a, Wide b) { return wrap(a * b); }
Wide neg(Wide a) { return wrap(-a); }
Wide quo(Wide a, Wide b) { return wrap(a / b); }
Wide rem(Wide a, Wide b) { return wrap(a % b); }

Wide modelGcd(Wide a, Wide b) {
  const Wide p = a > 0 ? a : neg(a);
  const Wide q = b > 0 ? b : neg(b);
  Wide hi = std::max(p, q);
  Wide lo = std::min(p, q);
  if (lo == 0) return std::max<Wide>(hi, 1);
  for (Wide r = rem(hi, lo); r != 0; r = rem(hi, lo)) {
    hi = lo;
    lo = r;
  }
  return lo;
}

struct Model {
  Wide n, d;
};

Model make(Wide n, Wide d) {
  if (d < 0) {
    n = neg(n);
    d = neg(d);
  }
  const Wide g = modelGcd(n, d);
  return {quo(n, g), quo(d, g)};
}

Model times(Model x, Model y) {
  const Wide g1 = modelGcd(x.n, y.d);
  const Wide g2 = modelGcd(y.n, x.d);
  return make(mul(quo(x.n, g1), quo(y.n, g2)), mul(quo(x.d, g2), quo(y.d, g1)));
}

Model plus(Model x, Model y) {
  const Wide g = modelGcd(x.d, y.d);
  const Wide xd = quo(x.d, g);
  const Wide yd = quo(y.d, g);
  const Wide n = add(mul(x.n, yd), mul(y.n, xd));
  const Wide d = mul(mul(xd, yd), g);
  const Wide h = modelGcd(n, d);
  return make(quo(n, h), quo(d, h));
}

Model negated(Model x) { return make(neg(x.n), x.d); }
Model over(Model x, Model y) { return make(mul(x.n, y.d), mul(x.d, y.n)); }
bool equal(Model x, Model y) { return mul(x.n, y.d) == mul(x.d, y.n); }

// Operands lean towards the values where wrapping and the sign rules matter.
Long operand(FuzzInput& input) {
  constexpr Long kSpecial[] = {0,
                               1,
                               -1,
                               2,
                               -2,
                               std::numeric_limits<Long>::max(),
                               std::numeric_limits<Long>::min(),
                               std::numeric_limits<Long>::min() + 1,
                               46341,
                               -46341,
                               65536,
                               -65536};
  const std::uint8_t choice = input.byte();
  if (choice < 96) return kSpecial[choice % std::size(kSpecial)];
  if (choice < 192) return static_cast<Long>(static_cast<std::int8_t>(input.byte()));
  return input.integer<Long>();
}

// A fraction and its model; raw pairs as well as normalised ones, since the fields are public.
struct Operand {
  F value;
  Model model;
};

Operand fraction(FuzzInput& input) {
  const Long n = operand(input);
  const Long d = operand(input);
  if ((input.byte() & 1) != 0) {
    F raw;
    raw.numerator = n;
    raw.denominator = d;
    return {raw, {n, d}};
  }
  return {F(n, d), make(n, d)};
}

void expectSame(const F& value, Model model) {
  check(value.numerator == model.n && value.denominator == model.d);
}

// Values clear of the most negative integer are normalised: denominator not negative, no
// common factor, zero as 0/1, a zero denominator only in 1/0, -1/0 and 0/0.
void expectNormalised(const F& value) {
  const Wide n = value.numerator;
  const Wide d = value.denominator;
  check(d >= 0);
  if (d == 0) {
    check(n == 1 || n == -1 || n == 0);
  } else {
    check(std::gcd(n, d) == 1);
  }
}

bool clear(Model m) { return m.n != kMin && m.d != kMin; }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzInput input(data, size);
  while (!input.empty()) {
    const std::uint8_t op = input.byte() % 8;
    if (op == 0) {  // gcd and the constructor
      const Long a = operand(input);
      const Long b = operand(input);
      check(gcd(a, b) == modelGcd(a, b));
      const F value(a, b);
      expectSame(value, make(a, b));
      if (clear({a, b})) expectNormalised(value);
      continue;
    }
    const Operand x = fraction(input);
    const Operand y = fraction(input);
    F result;
    Model model{};
    switch (op) {
      case 1:
        result = x.value + y.value;
        model = plus(x.model, y.model);
        break;
      case 2:
        result = x.value - y.value;
        model = plus(x.model, negated(y.model));
        break;
      case 3:
        result = x.value * y.value;
        model = times(x.model, y.model);
        break;
      case 4:
        result = x.value / y.value;
        model = over(x.model, y.model);
        break;
      case 5:
        result = -x.value;
        model = negated(x.model);
        break;
      default:
        check((x.value == y.value) == equal(x.model, y.model));
        check((x.value != y.value) == !equal(x.model, y.model));
        continue;
    }
    expectSame(result, model);
  }
  return 0;
}
