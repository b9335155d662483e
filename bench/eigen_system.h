#pragma once
// A system of peer_systems.h in Eigen's fixed-size matrices over a scalar S, Eigen's timed
// loops, and the entries of an Eigen answer row by row.

#include "peer_systems.h"

#include <benchmark/benchmark.h>
#include <Eigen/Dense>

#include <vector>

namespace peer {

template <class S, int N>
struct EigenSystem {
  Eigen::Matrix<S, N, N> a;
  Eigen::Matrix<S, N, 1> b;

  template <class E>
  explicit EigenSystem(const System<E>& s) {
    for (int i = 0; i < N; ++i) {
      for (int j = 0; j < N; ++j) a(i, j) = scalarOf<S>(s.at(i, j));
      b(i) = scalarOf<S>(s.b[static_cast<std::size_t>(i)]);
    }
  }
};

// The timed loops of Eigen's side: its partial-pivoting LU for a solve, its inverse(). Eigen's
// work on fixed-size matrices is inline and touches no memory of its own, so the compiler could
// compute it once outside the loop from constant operands: the loop works on copies that it
// hides from the optimiser at every turn.
template <class S, int N>
void timeSolve(benchmark::State& state, const EigenSystem<S, N>& s) {
  EigenSystem<S, N> operands = s;
  for (auto _ : state) {
    benchmark::DoNotOptimize(operands);
    const Eigen::Matrix<S, N, 1> x = operands.a.partialPivLu().solve(operands.b);
    benchmark::DoNotOptimize(x.data());
  }
}
template <class S, int N>
void timeInverse(benchmark::State& state, const EigenSystem<S, N>& s) {
  EigenSystem<S, N> operands = s;
  for (auto _ : state) {
    benchmark::DoNotOptimize(operands);
    const Eigen::Matrix<S, N, N> x = operands.a.inverse();
    benchmark::DoNotOptimize(x.data());
  }
}

template <class Derived, class F>
auto eigenEntries(const Eigen::MatrixBase<Derived>& x, F f) {
  std::vector<decltype(f(x(0, 0)))> entries;
  for (Eigen::Index i = 0; i < x.rows(); ++i)
    for (Eigen::Index j = 0; j < x.cols(); ++j) entries.push_back(f(x(i, j)));
  return entries;
}

}  // namespace peer
