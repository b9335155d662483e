// Exact solves and inverses beside FLINT over fmpq: the random integer systems of order 8 and
// 12 solved by Fraction<long long> and by fmpq_mat_solve, and the Hilbert matrix of order 20,
// whose inverse needs integers of unbounded size, inverted by the templates over Boost's
// unbounded rational, by the library's integer core (vector/fraction_free.h) over GMP's
// integers as a Fraction over them runs it, and by fmpq_mat_inv. Each system is built and
// converted once, and each comparison first checks that both sides give the same exact answer.
// (The library's side of the order-8 solve is registered with the comparison beside Eigen.)

#include <ordavine/scalar/fraction.h>
#include <ordavine/vector/fraction_free.h>

#include "agreement.h"
#include "flint_system.h"
#include "our_systems.h"
#include "unbounded_rational.h"

#include <benchmark/benchmark.h>

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

namespace {
using F = ordavine::Fraction<long long>;

const auto text = [](const auto& x) { return peer::exactText(x); };

template <class T, int N>
struct Operands {
  peer::OurSystem<T, N> ours;
  peer::FlintSystem flint;

  explicit Operands(const peer::System<peer::Rational>& s) : ours(s), flint(s) {}
};

template <int N>
const Operands<F, N>& solveOperands() {
  static const Operands<F, N> o(peer::smallIntegers(N));
  static const bool checked = [] {
    const std::string name = "exact solve beside FLINT, n = " + std::to_string(N);
    const auto x = ordavine::solve(o.ours.a, o.ours.b);
    if (!x.has_value()) peer::disagree(name.c_str(), "we found no solution");
    peer::FlintMatrix theirs(N, 1);
    if (fmpq_mat_solve(theirs.get(), o.flint.a.get(), o.flint.b.get()) == 0)
      peer::disagree(name.c_str(), "FLINT found no solution");
    peer::expectSame(name.c_str(), peer::ourEntries(*x, text), peer::flintEntries(theirs));
    return true;
  }();
  static_cast<void>(checked);
  return o;
}

constexpr int hilbertOrder = 20;

const Operands<peer::UnboundedRational, hilbertOrder>& hilbertOperands() {
  static const Operands<peer::UnboundedRational, hilbertOrder> o(peer::hilbert(hilbertOrder));
  static const bool checked = [] {
    const char* name = "Hilbert inverse beside FLINT";
    const auto x = ordavine::inverse(o.ours.a);
    if (!x.has_value()) peer::disagree(name, "we found no inverse");
    peer::FlintMatrix theirs(hilbertOrder, hilbertOrder);
    if (fmpq_mat_inv(theirs.get(), o.flint.a.get()) == 0) peer::disagree(name, "FLINT found no inverse");
    peer::expectSame(name, peer::ourEntries(*x, text), peer::flintEntries(theirs));
    return true;
  }();
  static_cast<void>(checked);
  return o;
}

using BigInteger =
    boost::multiprecision::number<boost::multiprecision::gmp_int, boost::multiprecision::et_off>;

// The inverse of a system's matrix over the integer core, entry by entry as reduced pairs
// numerator, denominator: each row cleared by the least common multiple of its denominators,
// the identity's row scaled alike, the elimination, and each numerator over the determinant.
std::vector<std::pair<BigInteger, BigInteger>> inverseOverIntegers(const peer::System<peer::Rational>& s) {
  using Steps = ordavine::detail::IntegerSteps<BigInteger>;
  const int n = s.n;
  const auto width = 2 * static_cast<std::size_t>(n);
  std::vector<BigInteger> m(static_cast<std::size_t>(n) * width);
  for (int i = 0; i < n; ++i) {
    BigInteger multiple(1);
    for (int j = 0; j < n; ++j) {
      const BigInteger den(s.at(i, j).denominator);
      multiple = multiple / Steps::greatestDivisor(multiple, den) * den;
    }
    BigInteger* row = &m[static_cast<std::size_t>(i) * width];
    for (int j = 0; j < n; ++j) row[j] = multiple / s.at(i, j).denominator * s.at(i, j).numerator;
    row[n + i] = multiple;
  }
  BigInteger d;
  std::vector<std::pair<BigInteger, BigInteger>> entries;
  if (ordavine::detail::solveFractionFree(m.data(), n, n, d) != ordavine::detail::IntegerSolution::solved)
    return entries;
  const int sign = d < 0 ? -1 : 1;
  for (int i = 0; i < n; ++i)
    for (int j = 0; j < n; ++j) {
      const BigInteger& y = m[static_cast<std::size_t>(i) * width + static_cast<std::size_t>(n + j)];
      const BigInteger g = Steps::greatestDivisor(y, d);
      entries.emplace_back(sign * y / g, sign * d / g);
    }
  return entries;
}

const peer::System<peer::Rational>& hilbertIntegers() {
  static const peer::System<peer::Rational> s = peer::hilbert(hilbertOrder);
  static const bool checked = [] {
    const char* name = "Hilbert inverse over the integer core beside FLINT";
    std::vector<std::string> ours;
    for (const auto& [num, den] : inverseOverIntegers(s)) ours.push_back(num.str() + "/" + den.str());
    peer::FlintMatrix theirs(hilbertOrder, hilbertOrder);
    if (fmpq_mat_inv(theirs.get(), hilbertOperands().flint.a.get()) == 0)
      peer::disagree(name, "FLINT found no inverse");
    peer::expectSame(name, ours, peer::flintEntries(theirs));
    return true;
  }();
  static_cast<void>(checked);
  return s;
}

void oursHilbertIntegerInverse(benchmark::State& state) {
  const peer::System<peer::Rational>& s = hilbertIntegers();
  for (auto _ : state) benchmark::DoNotOptimize(inverseOverIntegers(s));
}

template <int N>
void oursSolve(benchmark::State& state) {
  peer::timeSolve(state, solveOperands<N>().ours);
}
template <int N>
void flintSolve(benchmark::State& state) {
  peer::timeSolve(state, solveOperands<N>().flint);
}
void oursHilbertInverse(benchmark::State& state) { peer::timeInverse(state, hilbertOperands().ours); }
void flintHilbertInverse(benchmark::State& state) { peer::timeInverse(state, hilbertOperands().flint); }

BENCHMARK(flintSolve<8>)->Name("solve_fraction/random8/flint");
BENCHMARK(oursSolve<12>)->Name("solve_fraction/random12/ours");
BENCHMARK(flintSolve<12>)->Name("solve_fraction/random12/flint");
BENCHMARK(oursHilbertInverse)->Name("inverse_unbounded/hilbert20/ours")->Unit(benchmark::kMicrosecond);
BENCHMARK(flintHilbertInverse)->Name("inverse_unbounded/hilbert20/flint")->Unit(benchmark::kMicrosecond);
BENCHMARK(oursHilbertIntegerInverse)->Name("inverse_integers/hilbert20/ours")->Unit(benchmark::kMicrosecond);
BENCHMARK(flintHilbertInverse)->Name("inverse_integers/hilbert20/flint")->Unit(benchmark::kMicrosecond);

}  // namespace
