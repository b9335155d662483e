// The arithmetic of the sections: the two eliminations, one decimal multiply-add, a fraction
// inner product, and the copy-on-write of a matrix.

#include "fixed_seed.h"
#include "scalar/bcd.h"
#include "scalar/fraction.h"
#include "scalar/random.h"
#include "vector/arithmetic.h"
#include "vector/linear_system.h"
#include "vector/random_fill.h"

#include <benchmark/benchmark.h>

namespace {
using F = Fraction<Long>;
using M = Matrix<F, 2, 2>;

// The bcd section's system: the column of ones divided by a random 7 x 7 matrix.
void BM_BcdSolve7x7(benchmark::State& state) {
  seedRandom(fixedSeed);
  Matrix<bcd, 7, 7> m;
  randomize(m);
  const Ket<bcd, 7> ones(bcd(1));
  for (auto _ : state) {
    const Ket<bcd, 7> x = ones / m;
    benchmark::DoNotOptimize(x.read());
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_BcdSolve7x7)->Unit(benchmark::kMicrosecond);

// The inversion section: a 3 x 3 matrix of 2 x 2 fraction matrices; every pivot's reciprocal
// is a nested 2 x 2 elimination.
void BM_MatrixOfMatricesInverse(benchmark::State& state) {
  seedRandom(fixedSeed);
  Matrix<M, 3, 3> m;
  randomize(m);
  const M s(F(1, 1));
  const Ket<Bra<M, 3>, 3> identity(s);
  for (auto _ : state) {
    const Ket<Bra<M, 3>, 3> inverse = identity / m;
    benchmark::DoNotOptimize(inverse.read());
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_MatrixOfMatricesInverse)->Unit(benchmark::kMicrosecond);

// a * b + c: two conversions of each operand to long double and two roundings back to decimal,
// with the values an elimination meets (eighteen digits).
void BM_BcdMultiplyAdd(benchmark::State& state) {
  bcd a(2.0L / 3.0L, bcd::fullPrecision);
  bcd b(-7.0L / 4.0L, bcd::fullPrecision);
  bcd c(1.0L / 3.0L, bcd::fullPrecision);
  for (auto _ : state) {
    benchmark::DoNotOptimize(a);
    benchmark::DoNotOptimize(b);
    benchmark::DoNotOptimize(c);
    const bcd r = a * b + c;
    benchmark::DoNotOptimize(r);
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_BcdMultiplyAdd);

void BM_FractionInnerProduct5(benchmark::State& state) {
  seedRandom(fixedSeed);
  Bra<F, 5> u;
  Ket<F, 5> w;
  randomize(u);
  randomize(w);
  for (auto _ : state) {
    const F p = u * w;
    benchmark::DoNotOptimize(p);
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_FractionInnerProduct5);

// A copy shares the blocks; detaching it duplicates the outer block of seven row handles only.
void BM_BcdMatrixCopyAndDetach(benchmark::State& state) {
  seedRandom(fixedSeed);
  Matrix<bcd, 7, 7> m;
  randomize(m);
  for (auto _ : state) {
    Matrix<bcd, 7, 7> copy = m;
    copy.detach();
    benchmark::DoNotOptimize(copy.read());
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_BcdMatrixCopyAndDetach);

// Writing one element of the copy duplicates the outer block and that one row.
void BM_BcdMatrixCopyAndWriteOne(benchmark::State& state) {
  seedRandom(fixedSeed);
  Matrix<bcd, 7, 7> m;
  randomize(m);
  for (auto _ : state) {
    Matrix<bcd, 7, 7> copy = m;
    copy[1][0] = bcd(2);
    benchmark::DoNotOptimize(copy.read());
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_BcdMatrixCopyAndWriteOne);
}  // namespace
