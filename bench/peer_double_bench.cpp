// double beside Eigen: n x n solves against Eigen's partial-pivoting LU, and fixed-size
// inverses against Eigen's inverse(), on the same well-conditioned random systems, each built
// and converted once before anything is timed. Both sides pivot on the largest candidate, so
// their answers agree to rounding, which is checked first.

#include "agreement.h"
#include "eigen_system.h"
#include "our_systems.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

template <int N>
struct Operands {
  peer::OurSystem<double, N> ours;
  peer::EigenSystem<double, N> eigen;

  explicit Operands(const peer::System<double>& s) : ours(s), eigen(s) {}
};

const auto value = [](double x) { return static_cast<long double>(x); };
constexpr long double tolerance = 1e-12L;

template <int N>
const Operands<N>& operands() {
  static const Operands<N> o = [] {
    Operands<N> checked(peer::wellConditioned(N));
    const std::string name = "double, n = " + std::to_string(N);
    const auto x = ordavine::solve(checked.ours.a, checked.ours.b);
    const auto inverse = ordavine::inverse(checked.ours.a);
    if (!x.has_value() || !inverse.has_value()) peer::disagree(name.c_str(), "we found no solution");
    peer::expectClose(name.c_str(), peer::ourEntries(*x, value),
                      peer::eigenEntries(checked.eigen.a.partialPivLu().solve(checked.eigen.b), value),
                      tolerance);
    peer::expectClose(name.c_str(), peer::ourEntries(*inverse, value),
                      peer::eigenEntries(checked.eigen.a.inverse(), value), tolerance);
    return checked;
  }();
  return o;
}

template <int N>
void oursSolve(benchmark::State& state) {
  peer::timeSolve(state, operands<N>().ours);
}
template <int N>
void eigenSolve(benchmark::State& state) {
  peer::timeSolve(state, operands<N>().eigen);
}
template <int N>
void oursInverse(benchmark::State& state) {
  peer::timeInverse(state, operands<N>().ours);
}
template <int N>
void eigenInverse(benchmark::State& state) {
  peer::timeInverse(state, operands<N>().eigen);
}

// What an inverse of ours cannot do without: making its result, a column of n rows in n + 1
// blocks, and releasing it. Not a comparison; it says how near the inverse is to that floor.
template <int N>
void resultBlocks(benchmark::State& state) {
  for (auto _ : state) {
    ordavine::Matrix<double, N, N> x;
    benchmark::DoNotOptimize(x.write());
  }
}

BENCHMARK(oursSolve<4>)->Name("solve_double/4/ours");
BENCHMARK(eigenSolve<4>)->Name("solve_double/4/eigen");
BENCHMARK(oursSolve<8>)->Name("solve_double/8/ours");
BENCHMARK(eigenSolve<8>)->Name("solve_double/8/eigen");
BENCHMARK(oursSolve<16>)->Name("solve_double/16/ours");
BENCHMARK(eigenSolve<16>)->Name("solve_double/16/eigen");
BENCHMARK(oursInverse<2>)->Name("inverse_double/2/ours");
BENCHMARK(eigenInverse<2>)->Name("inverse_double/2/eigen");
BENCHMARK(oursInverse<4>)->Name("inverse_double/4/ours");
BENCHMARK(eigenInverse<4>)->Name("inverse_double/4/eigen");
BENCHMARK(oursInverse<8>)->Name("inverse_double/8/ours");
BENCHMARK(eigenInverse<8>)->Name("inverse_double/8/eigen");
BENCHMARK(resultBlocks<2>)->Name("inverse_double/2/result_blocks");
BENCHMARK(resultBlocks<4>)->Name("inverse_double/4/result_blocks");
BENCHMARK(resultBlocks<8>)->Name("inverse_double/8/result_blocks");

}  // namespace
