// The exact 5 x 5 rational solve and inverse beside Eigen over boost::rational, on the same
// matrix and right-hand side in the same process, so that the two can be compared pair by pair
// (bench/eigen_ratio.sh prints the ratios). Before measuring, each side's results are checked
// against the other's: the comparison is of equal work with equal answers.

#include <ordavine/scalar/fraction.h>
#include <ordavine/vector/arithmetic.h>
#include <ordavine/vector/solve.h>

#include <benchmark/benchmark.h>
#include <Eigen/Dense>
#include <boost/rational.hpp>

#include <cstdio>
#include <cstdlib>

using Rational = boost::rational<long long>;

// What Eigen asks of an element type beyond its operators: an exact field of signed values.
template <>
struct Eigen::NumTraits<Rational> : Eigen::GenericNumTraits<Rational> {
  using Real = Rational;
  using NonInteger = Rational;
  using Literal = Rational;
  using Nested = Rational;
  enum {
    IsComplex = 0,
    IsInteger = 0,
    IsSigned = 1,
    RequireInitialization = 1,
    ReadCost = 2,
    AddCost = 20,
    MulCost = 20,
  };
  static Rational epsilon() { return 0; }
  static Rational dummy_precision() { return 0; }
  static int digits10() { return 0; }
};

namespace {
using F = ordavine::Fraction<long long>;
constexpr int n = 5;

// A non-singular integer matrix whose eliminations meet fractional pivots and a zero on the
// diagonal, and a right-hand side.
constexpr int entries[n][n] = {
    {0, 3, -1, 4, 2}, {5, -2, 7, 1, -3}, {2, 6, -4, -5, 1}, {-3, 1, 2, 6, 4}, {4, -5, 3, 2, -6}};
constexpr int rightHandSide[n] = {1, -2, 3, -4, 5};

struct Operands {
  ordavine::Matrix<F, n, n> a;
  ordavine::Ket<F, n> b;
  Eigen::Matrix<Rational, n, n> ea;
  Eigen::Matrix<Rational, n, 1> eb;

  Operands() {
    for (int i = 0; i < n; ++i) {
      for (int j = 0; j < n; ++j) {
        a[i][j] = F(entries[i][j]);
        ea(i, j) = entries[i][j];
      }
      b[i] = F(rightHandSide[i]);
      eb(i) = rightHandSide[i];
    }
  }
};

const Operands& operands() {
  static const Operands shared;
  return shared;
}

bool same(const F& x, const Rational& y) {
  return x.numerator == y.numerator() && x.denominator == y.denominator();
}

// Ends the run when the two sides disagree: a faster wrong answer is no comparison.
[[noreturn]] void disagree(const char* what) {
  std::fprintf(stderr, "eigen_comparison_bench: the %s differs from Eigen's\n", what);
  std::exit(1);
}

void checkAgreement() {
  const Operands& o = operands();
  const auto x = ordavine::solve(o.a, o.b);
  const auto inv = ordavine::inverse(o.a);
  if (!x || !inv) disagree("solvability");
  const Eigen::Matrix<Rational, n, 1> ex = o.ea.partialPivLu().solve(o.eb);
  const Eigen::Matrix<Rational, n, n> einv = o.ea.inverse();
  for (int i = 0; i < n; ++i) {
    if (!same(x->read()[i], ex(i))) disagree("solution");
    for (int j = 0; j < n; ++j)
      if (!same(inv->read()[i].read()[j], einv(i, j))) disagree("inverse");
  }
}

void BM_Solve5x5(benchmark::State& state) {
  checkAgreement();
  const Operands& o = operands();
  for (auto _ : state) {
    const auto x = ordavine::solve(o.a, o.b);
    if (x) benchmark::DoNotOptimize(x->read());
  }
}
BENCHMARK(BM_Solve5x5);

void BM_EigenSolve5x5(benchmark::State& state) {
  const Operands& o = operands();
  for (auto _ : state) {
    const Eigen::Matrix<Rational, n, 1> x = o.ea.partialPivLu().solve(o.eb);
    benchmark::DoNotOptimize(x.data());
  }
}
BENCHMARK(BM_EigenSolve5x5);

void BM_Inverse5x5(benchmark::State& state) {
  checkAgreement();
  const Operands& o = operands();
  for (auto _ : state) {
    const auto inv = ordavine::inverse(o.a);
    if (inv) benchmark::DoNotOptimize(inv->read());
  }
}
BENCHMARK(BM_Inverse5x5);

void BM_EigenInverse5x5(benchmark::State& state) {
  const Operands& o = operands();
  for (auto _ : state) {
    const Eigen::Matrix<Rational, n, n> inv = o.ea.inverse();
    benchmark::DoNotOptimize(inv.data());
  }
}
BENCHMARK(BM_EigenInverse5x5);
}  // namespace
