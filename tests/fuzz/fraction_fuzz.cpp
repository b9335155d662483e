// Fraction<T>, for T of 32 and of 64 bits, against a model that computes the same formulas in
// __int128, where none of their steps wraps: each step's exact result is reduced to T's width
// as two's complement, and a step whose result changes thereby is one that wrapped. So the model
// knows every field of every result, the most negative value's included, and whether anything
// wrapped on the way: after each operation the overflow flag must be up exactly when a step of
// the model wrapped. Where nothing wrapped and the operands are normalised, a result must
// moreover be the exact rational result, and the ordering is checked against exact cross
// products whatever the fields. Nothing may trap.

#include <ordavine/scalar/fraction.h>
#include <ordavine/scalar/wrapping.h>

#include "fuzz_check.h"
#include "fuzz_input.h"

#include <compare>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <limits>

using namespace ordavine;

namespace {

__extension__ typedef __int128 Wide;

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

// A pair of fields, held wide.
struct Pair {
  Wide n, d;
};

// The formulas of Fraction<T>, step by step, each step exact and then reduced to T's width.
// wrapped says whether any step so far changed in that reduction. The values it is given are
// always within T, so every product of two of them fits: at most 2^126.
template <class T>
class Model {
public:
  bool wrapped = false;

  Wide fit(Wide x) {
    constexpr int bits = std::numeric_limits<T>::digits + 1;
    const Wide modulus = Wide{1} << bits;
    Wide low = x & (modulus - 1);
    if (low >= modulus / 2) low -= modulus;
    if (low != x) wrapped = true;
    return low;
  }
  Wide negate(Wide a) { return fit(-a); }
  Wide add(Wide a, Wide b) { return fit(a + b); }
  Wide multiply(Wide a, Wide b) { return fit(a * b); }
  // Truncating; by -1 it is a negation, the one quotient that can leave T.
  Wide divide(Wide a, Wide b) { return b == -1 ? negate(a) : a / b; }
  Wide remainder(Wide a, Wide b) { return b == -1 ? 0 : a % b; }

  // The remainder recursion on the two magnitudes, each the value itself when above 0 and its
  // negation otherwise; 1 for two zeros.
  Wide gcd(Wide a, Wide b) {
    const Wide p = a > 0 ? a : negate(a);
    const Wide q = b > 0 ? b : negate(b);
    Wide hi = p > q ? p : q;
    Wide lo = p > q ? q : p;
    if (lo == 0) return hi > 1 ? hi : 1;
    for (Wide r = remainder(hi, lo); r != 0; r = remainder(hi, lo)) {
      hi = lo;
      lo = r;
    }
    return lo;
  }

  // The constructor: over zero only the sign; else the sign moves to the numerator, then the
  // pair is divided by its gcd.
  Pair make(Wide n, Wide d) {
    if (d == 0) return {n > 0 ? 1 : n < 0 ? -1 : 0, 0};
    if (d < 0) {
      n = negate(n);
      d = negate(d);
    }
    const Wide g = gcd(n, d);
    return {divide(n, g), divide(d, g)};
  }

  Pair times(Pair x, Pair y) {
    const Wide g1 = gcd(x.n, y.d);
    const Wide g2 = gcd(y.n, x.d);
    return make(multiply(divide(x.n, g1), divide(y.n, g2)), multiply(divide(x.d, g2), divide(y.d, g1)));
  }

  Pair plus(Pair x, Pair y) {
    const Wide g = gcd(x.d, y.d);
    const Wide xd = divide(x.d, g);
    const Wide yd = divide(y.d, g);
    const Wide n = add(multiply(x.n, yd), multiply(y.n, xd));
    const Wide d = multiply(multiply(xd, yd), g);
    const Wide h = gcd(n, d);
    return make(divide(n, h), divide(d, h));
  }

  Pair negated(Pair x) { return make(negate(x.n), x.d); }
  Pair minus(Pair x, Pair y) { return plus(x, negated(y)); }
  Pair over(Pair x, Pair y) { return make(multiply(x.n, y.d), multiply(x.d, y.n)); }
  bool equal(Pair x, Pair y) { return multiply(x.n, y.d) == multiply(x.d, y.n); }
};

// The normal form of the rational n / d, computed exactly: the sign in the numerator, lowest
// terms; over a zero denominator only the sign.
Pair exactly(Wide n, Wide d) {
  if (d == 0) return {n > 0 ? 1 : n < 0 ? -1 : 0, 0};
  if (d < 0) {
    n = -n;
    d = -d;
  }
  const Wide g = wideGcd(n, d);
  return {n / g, d / g};
}

bool isNormalised(Pair p) { return p.d > 0 && wideGcd(p.n, p.d) == 1; }

// Operands lean towards the values where wrapping and the sign rules matter: the ends of T's
// range, the square root of its largest value, small values and values of half T's width.
template <class T>
T operand(FuzzInput& input) {
  using Limits = std::numeric_limits<T>;
  constexpr int half = Limits::digits / 2;
  // just above the square root of the largest value
  constexpr auto root = static_cast<T>(sizeof(T) == 4 ? 46341 : 3037000500);
  constexpr T kSpecial[] = {0,
                            1,
                            -1,
                            2,
                            -2,
                            Limits::max(),
                            Limits::min(),
                            T(Limits::min() + 1),
                            T(Limits::max() - 1),
                            root,
                            T(-root),
                            T(T{1} << half),
                            T(-(T{1} << half))};
  const std::uint8_t choice = input.byte();
  if (choice < 96) return kSpecial[choice % std::size(kSpecial)];
  if (choice < 160) return static_cast<T>(static_cast<std::int8_t>(input.byte()));
  if (choice < 192) return static_cast<T>(input.integer<std::int16_t>()) * static_cast<T>(input.byte() | 1);
  if (choice < 224 && sizeof(T) > 4) return static_cast<T>(input.integer<std::int32_t>());
  return input.integer<T>();
}

template <class T>
Pair fields(const Fraction<T>& x) {
  return {x.numerator, x.denominator};
}

template <class T>
void expect(const Fraction<T>& value, Pair expected) {
  check(value.numerator == expected.n && value.denominator == expected.d);
}

// A fraction as constructed, or (the fields being public) a raw pair; a constructed one is
// checked against the model, flag included.
template <class T>
Fraction<T> fraction(FuzzInput& input) {
  const T n = operand<T>(input);
  const T d = operand<T>(input);
  if ((input.byte() & 1) != 0) {
    Fraction<T> raw;
    raw.numerator = n;
    raw.denominator = d;
    return raw;
  }
  clearOverflow();
  const Fraction<T> made(n, d);
  Model<T> model;
  expect(made, model.make(n, d));
  check(overflowRaised() == model.wrapped);
  return made;
}

// An operator's result against the model's and its flag, and, where nothing wrapped on normalised
// operands, against the exact rational result.
// exact gives the pair of the exact operation, which for operands that are not normalised may
// not fit even in __int128: it is asked only for normalised ones.
template <class T, class Exact>
void checkResult(const Fraction<T>& result, const Model<T>& model, Pair modelled, bool normalOperands,
                 Exact exact) {
  expect(result, modelled);
  check(overflowRaised() == model.wrapped);
  if (model.wrapped || !normalOperands) return;
  const Pair e = exact();
  expect(result, exactly(e.n, e.d));
}

// The exact order of the rationals x.n / x.d and y.n / y.d, whatever the signs of the fields.
std::partial_ordering exactOrder(Pair x, Pair y) {
  if (x.d == 0 || y.d == 0) return std::partial_ordering::unordered;
  const int sign = (x.d < 0) != (y.d < 0) ? -1 : 1;
  const Wide left = x.n * y.d * sign;
  const Wide right = y.n * x.d * sign;
  return left < right   ? std::partial_ordering::less
         : left > right ? std::partial_ordering::greater
                        : std::partial_ordering::equivalent;
}

template <class T>
void step(FuzzInput& input, std::uint8_t op) {
  using F = Fraction<T>;
  Model<T> model;
  if (op == 0) {  // gcd
    const T a = operand<T>(input);
    const T b = operand<T>(input);
    clearOverflow();
    const T g = gcd(a, b);
    check(g == model.gcd(a, b) && overflowRaised() == model.wrapped);
    if (a != std::numeric_limits<T>::min() && b != std::numeric_limits<T>::min())
      check(g == (a == 0 && b == 0 ? 1 : wideGcd(a, b)));
    return;
  }
  const F x = fraction<T>(input);
  const F y = fraction<T>(input);
  const Pair px = fields(x);
  const Pair py = fields(y);
  const bool normal = isNormalised(px) && isNormalised(py);
  clearOverflow();
  switch (op) {
    case 1: {
      const F r = x + y;
      checkResult(r, model, model.plus(px, py), normal, [&] {
        return Pair{px.n * py.d + py.n * px.d, px.d * py.d};
      });
      break;
    }
    case 2: {
      const F r = x - y;
      checkResult(r, model, model.minus(px, py), normal, [&] {
        return Pair{px.n * py.d - py.n * px.d, px.d * py.d};
      });
      break;
    }
    case 3: {
      const F r = x * y;
      checkResult(r, model, model.times(px, py), normal, [&] { return Pair{px.n * py.n, px.d * py.d}; });
      break;
    }
    case 4: {
      const F r = x / y;
      checkResult(r, model, model.over(px, py), normal, [&] { return Pair{px.n * py.d, px.d * py.n}; });
      break;
    }
    case 5: {
      const F r = -x;
      checkResult(r, model, model.negated(px), isNormalised(px), [&] { return Pair{-px.n, px.d}; });
      break;
    }
    case 6: {  // the order: exact, never wrapping
      check((x <=> y) == exactOrder(px, py) && !overflowRaised());
      break;
    }
    default: {
      // Cross-multiplication, each product wrapped; without wrapping, normalised values are
      // equal exactly when their fields are.
      const bool equal = x == y;
      check(equal == model.equal(px, py) && overflowRaised() == model.wrapped);
      clearOverflow();
      check((x != y) == !equal);
      if (!model.wrapped && normal) check(equal == (px.n == py.n && px.d == py.d));
      break;
    }
  }
}

}  // namespace

// Each operation's byte: the operation in its low three bits, the width in the next.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzInput input(data, size);
  while (!input.empty()) {
    const std::uint8_t op = input.byte();
    if ((op & 8) != 0)
      step<std::int64_t>(input, op & 7);
    else
      step<std::int32_t>(input, op & 7);
  }
  return 0;
}
