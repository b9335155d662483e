// Fraction<Long> against a model in exact wide arithmetic. The model knows only where the 32-bit
// rules wrap: a product or sum of the terms an operator forms (after the cross-reduction of *
// and the common factor of the denominators of +) is reduced modulo 2^32, and the pair it makes
// is then normalised. Everything else it computes exactly: each wrapped term from the exact
// product or sum, the common factors with std::gcd, the normal form by exact negation and
// division. Where no term wraps and the operands are normalised, the result must moreover be
// the exact rational result. Nothing may trap. Pairs holding the most negative 32-bit value,
// whose magnitude 32 bits cannot hold, are left out of the comparison (but not of the run).

#include <ordavine/scalar/fraction.h>

#include "fuzz_input.h"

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
__extension__ typedef __int128 Wide;
constexpr Wide kMin = std::numeric_limits<Long>::min();
constexpr Wide kMax = std::numeric_limits<Long>::max();

void check(bool condition) {
  if (!condition) std::abort();
}

Wide magnitude(Wide x) { return x < 0 ? -x : x; }

Wide wideGcd(Wide a, Wide b) {
  a = magnitude(a);
  b = magnitude(b);
  while (b != 0) {
    const Wide r = a % b;
    a = b;
    b = r;
  }
  return a;
}

// Two's complement reduction modulo 2^32.
Wide wrap(Wide x) {
  const Wide low = x & Wide{0xffffffff};
  return low > kMax ? low - (Wide{1} << 32) : low;
}

// A pair of 32-bit values and whether forming it wrapped.
struct Pair {
  Wide n, d;
  bool wrapped = false;
};

Pair wrapped(Wide n, Wide d) { return {wrap(n), wrap(d), wrap(n) != n || wrap(d) != d}; }

// The normal form of the value n / d: the sign in the numerator, lowest terms, zero as 0/1;
// over a zero denominator only the sign.
Pair normalised(Wide n, Wide d) {
  if (d == 0) return {n > 0 ? 1 : n < 0 ? -1 : 0, 0};
  if (d < 0) {
    n = -n;
    d = -d;
  }
  const Wide g = wideGcd(n, d);
  return {n / g, d / g};
}

bool holdsLeast(Pair p) { return p.n == kMin || p.d == kMin; }
bool isNormalised(Pair p) { return p.d > 0 && wideGcd(p.n, p.d) == 1; }

// What an operator must give for operands x and y (their fields): the pair it forms, wrapped,
// and the exact pair of the rational operation.
struct Expected {
  Pair formed;
  Pair exact;
};

Expected times(Pair x, Pair y) {
  const Wide g1 = std::max<Wide>(wideGcd(x.n, y.d), 1);
  const Wide g2 = std::max<Wide>(wideGcd(y.n, x.d), 1);
  return {wrapped((x.n / g1) * (y.n / g2), (x.d / g2) * (y.d / g1)), {x.n * y.n, x.d * y.d}};
}

Expected plus(Pair x, Pair y) {
  const Wide g = std::max<Wide>(wideGcd(x.d, y.d), 1);
  const Wide xd = x.d / g;
  const Wide yd = y.d / g;
  return {wrapped(x.n * yd + y.n * xd, xd * yd * g), {x.n * y.d + y.n * x.d, x.d * y.d}};
}

Expected over(Pair x, Pair y) { return {wrapped(x.n * y.d, x.d * y.n), {x.n * y.d, x.d * y.n}}; }
Expected negated(Pair x) { return {wrapped(-x.n, x.d), {-x.n, x.d}}; }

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

// Raw pairs as well as constructed ones, since the fields are public.
F fraction(FuzzInput& input) {
  const Long n = operand(input);
  const Long d = operand(input);
  if ((input.byte() & 1) != 0) {
    F raw;
    raw.numerator = n;
    raw.denominator = d;
    return raw;
  }
  return F(n, d);
}

Pair fields(const F& x) { return {x.numerator, x.denominator}; }

void expectPair(const F& value, Pair expected) {
  check(value.numerator == expected.n && value.denominator == expected.d);
}

// The constructor gives the normal form of the pair it is given.
void checkConstructed(const F& value, Pair given) {
  if (given.d == 0 || !holdsLeast(given)) expectPair(value, normalised(given.n, given.d));
}

void checkOperator(const F& result, Pair x, Pair y, Expected expected) {
  if (holdsLeast(x) || holdsLeast(y) || holdsLeast(expected.formed)) return;
  expectPair(result, normalised(expected.formed.n, expected.formed.d));
  if (!expected.formed.wrapped && isNormalised(x) && isNormalised(y))
    expectPair(result, normalised(expected.exact.n, expected.exact.d));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzInput input(data, size);
  while (!input.empty()) {
    const std::uint8_t op = input.byte() % 8;
    if (op == 0) {  // gcd and the constructor
      const Long a = operand(input);
      const Long b = operand(input);
      const Long g = gcd(a, b);
      if (a != kMin && b != kMin) check(g == std::max<Wide>(wideGcd(a, b), 1));
      checkConstructed(F(a, b), {a, b});
      continue;
    }
    const F x = fraction(input);
    const F y = fraction(input);
    const Pair px = fields(x);
    const Pair py = fields(y);
    switch (op) {
      case 1:
        checkOperator(x + y, px, py, plus(px, py));
        break;
      case 2: {
        // x + (-y), with -y formed first.
        const Pair minusY = normalised(-py.n, py.d);
        if (!holdsLeast(py)) checkOperator(x - y, px, minusY, plus(px, minusY));
        break;
      }
      case 3:
        checkOperator(x * y, px, py, times(px, py));
        break;
      case 4:
        checkOperator(x / y, px, py, over(px, py));
        break;
      case 5:
        checkOperator(-x, px, {0, 1}, negated(px));
        break;
      default: {
        // Cross-multiplication, each product wrapped; without wrapping, normalised values are
        // equal exactly when their fields are.
        const Pair products = wrapped(px.n * py.d, px.d * py.n);
        check((x == y) == (products.n == products.d));
        check((x != y) == (products.n != products.d));
        if (!products.wrapped && isNormalised(px) && isNormalised(py))
          check((x == y) == (px.n == py.n && px.d == py.d));
        break;
      }
    }
  }
  return 0;
}
