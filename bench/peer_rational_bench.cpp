// Fraction<long long> beside Eigen over boost::rational<long long>: exact solves of random
// integer systems, and the solve and inverse of the Hilbert matrix of order 5 and of a fixed
// 5 x 5 integer matrix. Each system is built and converted once, and each comparison first
// checks that both sides give the same exact answer.

#include <ordavine/scalar/fraction.h>

#include "agreement.h"
#include "eigen_rational.h"
#include "eigen_system.h"
#include "our_systems.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {
using F = ordavine::Fraction<long long>;

enum class Case { random, hilbert, fixed };
enum class Operation { solve, inverse };

peer::System<peer::Rational> systemOf(Case c, int n) {
  switch (c) {
    case Case::random:
      return peer::smallIntegers(n);
    case Case::hilbert:
      return peer::hilbert(n);
    case Case::fixed:
      break;
  }
  return peer::fixedFive();
}

const char* caseName(Case c) {
  switch (c) {
    case Case::random:
      return "random integers";
    case Case::hilbert:
      return "Hilbert";
    case Case::fixed:
      break;
  }
  return "fixed";
}

template <int N>
struct Operands {
  peer::OurSystem<F, N> ours;
  peer::EigenSystem<peer::BoostRational, N> eigen;

  explicit Operands(const peer::System<peer::Rational>& s) : ours(s), eigen(s) {}
};

const auto text = [](const auto& x) { return peer::exactText(x); };

// The operands of one comparison, checked on first use. Only the operation that is timed is
// checked: boost::rational does not guard against overflow, so nothing else is asked of it.
template <Case C, int N, Operation Op>
const Operands<N>& operands() {
  static const Operands<N> o = [] {
    Operands<N> checked(systemOf(C, N));
    const std::string name = std::string(Op == Operation::solve ? "exact solve, " : "exact inverse, ") +
                             caseName(C) + ", n = " + std::to_string(N);
    const auto& [a, b] = checked.ours;
    const auto& e = checked.eigen;
    if constexpr (Op == Operation::solve) {
      const auto x = ordavine::solve(a, b);
      if (!x.has_value()) peer::disagree(name.c_str(), "we found no solution");
      peer::expectSame(name.c_str(), peer::ourEntries(*x, text),
                       peer::eigenEntries(e.a.partialPivLu().solve(e.b), text));
    } else {
      const auto x = ordavine::inverse(a);
      if (!x.has_value()) peer::disagree(name.c_str(), "we found no inverse");
      peer::expectSame(name.c_str(), peer::ourEntries(*x, text), peer::eigenEntries(e.a.inverse(), text));
    }
    return checked;
  }();
  return o;
}

template <Case C, int N>
void oursSolve(benchmark::State& state) {
  peer::timeSolve(state, operands<C, N, Operation::solve>().ours);
}
template <Case C, int N>
void eigenSolve(benchmark::State& state) {
  peer::timeSolve(state, operands<C, N, Operation::solve>().eigen);
}
template <Case C, int N>
void oursInverse(benchmark::State& state) {
  peer::timeInverse(state, operands<C, N, Operation::inverse>().ours);
}
template <Case C, int N>
void eigenInverse(benchmark::State& state) {
  peer::timeInverse(state, operands<C, N, Operation::inverse>().eigen);
}

BENCHMARK(oursSolve<Case::random, 4>)->Name("solve_fraction/random4/ours");
BENCHMARK(eigenSolve<Case::random, 4>)->Name("solve_fraction/random4/eigen");
BENCHMARK(oursSolve<Case::random, 8>)->Name("solve_fraction/random8/ours");
BENCHMARK(eigenSolve<Case::random, 8>)->Name("solve_fraction/random8/eigen");
BENCHMARK(oursSolve<Case::hilbert, 5>)->Name("solve_fraction/hilbert5/ours");
BENCHMARK(eigenSolve<Case::hilbert, 5>)->Name("solve_fraction/hilbert5/eigen");
BENCHMARK(oursInverse<Case::hilbert, 5>)->Name("inverse_fraction/hilbert5/ours");
BENCHMARK(eigenInverse<Case::hilbert, 5>)->Name("inverse_fraction/hilbert5/eigen");
BENCHMARK(oursSolve<Case::fixed, 5>)->Name("solve_fraction/fixed5/ours");
BENCHMARK(eigenSolve<Case::fixed, 5>)->Name("solve_fraction/fixed5/eigen");
BENCHMARK(oursInverse<Case::fixed, 5>)->Name("inverse_fraction/fixed5/ours");
BENCHMARK(eigenInverse<Case::fixed, 5>)->Name("inverse_fraction/fixed5/eigen");

}  // namespace
