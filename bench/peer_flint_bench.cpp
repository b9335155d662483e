// Exact solves and inverses beside FLINT over fmpq: the random integer systems of order 8 and
// 12 solved by Fraction<long long> and by fmpq_mat_solve, and the Hilbert matrix of order 20,
// whose inverse needs integers of unbounded size, inverted by the templates over Boost's
// unbounded rational and over Fraction<mpz_class>, and by fmpq_mat_inv. Each system is built and converted
// once, and each comparison first checks that both sides give the same exact answer. (The library's side of
// the order-8 solve is registered with the comparison beside Eigen.)

#include <ordavine/scalar/fraction.h>

#include "agreement.h"
#include "flint_system.h"
#include "our_systems.h"
#include "unbounded_rational.h"

#include <benchmark/benchmark.h>
#include <gmpxx.h>

#include <string>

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

template <class T>
const Operands<T, hilbertOrder>& hilbertOperands() {
  static const Operands<T, hilbertOrder> o(peer::hilbert(hilbertOrder));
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

template <int N>
void oursSolve(benchmark::State& state) {
  peer::timeSolve(state, solveOperands<N>().ours);
}
template <int N>
void flintSolve(benchmark::State& state) {
  peer::timeSolve(state, solveOperands<N>().flint);
}
template <class T>
void oursHilbertInverse(benchmark::State& state) {
  peer::timeInverse(state, hilbertOperands<T>().ours);
}
template <class T>
void flintHilbertInverse(benchmark::State& state) {
  peer::timeInverse(state, hilbertOperands<T>().flint);
}

BENCHMARK(flintSolve<8>)->Name("solve_fraction/random8/flint");
BENCHMARK(oursSolve<12>)->Name("solve_fraction/random12/ours");
BENCHMARK(flintSolve<12>)->Name("solve_fraction/random12/flint");
BENCHMARK(oursHilbertInverse<peer::UnboundedRational>)
    ->Name("inverse_unbounded/hilbert20/ours")
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(flintHilbertInverse<peer::UnboundedRational>)
    ->Name("inverse_unbounded/hilbert20/flint")
    ->Unit(benchmark::kMicrosecond);
// The same inverse over the library's Fraction of GMP's integers.
BENCHMARK(oursHilbertInverse<ordavine::Fraction<mpz_class>>)
    ->Name("inverse_unbounded/hilbert20_fraction_mpz/ours")
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(flintHilbertInverse<ordavine::Fraction<mpz_class>>)
    ->Name("inverse_unbounded/hilbert20_fraction_mpz/flint")
    ->Unit(benchmark::kMicrosecond);

}  // namespace
