// The arithmetic of the sections: the two eliminations, one decimal multiply-add, a fraction
// inner product, and the copy-on-write of a matrix.

#include <ordavine/scalar/bcd.h>
#include <ordavine/scalar/extended.h>
#include <ordavine/scalar/fraction.h>
#include <ordavine/scalar/random.h>
#include <ordavine/vector/arithmetic.h>
#include <ordavine/vector/linear_system.h>
#include <ordavine/vector/random_fill.h>

#include "fixed_seed.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <type_traits>

using namespace ordavine;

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

// Operands of a * b + c with eighteen digits, as an elimination meets them; hide() keeps the
// compiler from folding them into the loop.
struct MultiplyAddOperands {
  bcd a{2.0L / 3.0L, bcd::fullPrecision};
  bcd b{-7.0L / 4.0L, bcd::fullPrecision};
  bcd c{1.0L / 3.0L, bcd::fullPrecision};
  void hide() {
    benchmark::DoNotOptimize(a);
    benchmark::DoNotOptimize(b);
    benchmark::DoNotOptimize(c);
  }
};

// a * b + c: two conversions of each operand to long double and two roundings back to decimal,
// with the values an elimination meets (eighteen digits).
void BM_BcdMultiplyAdd(benchmark::State& state) {
  MultiplyAddOperands x;
  for (auto _ : state) {
    x.hide();
    const bcd r = x.a * x.b + x.c;
    benchmark::DoNotOptimize(r);
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_BcdMultiplyAdd);

// The steps of one operation, by the native path (the host's long double, where it is the x87
// format) and by Extended's software, which other hosts use: converting an operand to the
// binary format, the operation there, and rounding the result back to a bcd.
template <class Binary>
Binary toBinary(const bcd& x) {
  if constexpr (std::is_same_v<Binary, long double>) {
    return x.toLongDouble();
  } else {
    return x.toExtended();
  }
}

template <class Binary>
void BM_BcdToBinary(benchmark::State& state) {
  const bcd a(2.0L / 3.0L, bcd::fullPrecision);
  for (auto _ : state) {
    benchmark::DoNotOptimize(a);
    const Binary x = toBinary<Binary>(a);
    benchmark::DoNotOptimize(x);
  }
}
BENCHMARK(BM_BcdToBinary<long double>);
BENCHMARK(BM_BcdToBinary<Extended>);

// a * b + c, or a / b, in the binary format alone.
template <class Binary, bool Divide>
void BM_BinaryOperation(benchmark::State& state) {
  Binary a = toBinary<Binary>(bcd(2.0L / 3.0L, bcd::fullPrecision));
  Binary b = toBinary<Binary>(bcd(-7.0L / 4.0L, bcd::fullPrecision));
  Binary c = toBinary<Binary>(bcd(1.0L / 3.0L, bcd::fullPrecision));
  for (auto _ : state) {
    benchmark::DoNotOptimize(a);
    benchmark::DoNotOptimize(b);
    benchmark::DoNotOptimize(c);
    const Binary r = Divide ? a / b : a * b + c;
    benchmark::DoNotOptimize(r);
  }
}
BENCHMARK(BM_BinaryOperation<long double, false>)->Name("BM_BinaryMultiplyAdd<long double>");
BENCHMARK(BM_BinaryOperation<Extended, false>)->Name("BM_BinaryMultiplyAdd<Extended>");
BENCHMARK(BM_BinaryOperation<long double, true>)->Name("BM_BinaryDivide<long double>");
BENCHMARK(BM_BinaryOperation<Extended, true>)->Name("BM_BinaryDivide<Extended>");

template <class Binary>
void BM_BcdFromBinary(benchmark::State& state) {
  Binary x = toBinary<Binary>(bcd(2.0L / 3.0L, bcd::fullPrecision)) *
             toBinary<Binary>(bcd(-7.0L / 4.0L, bcd::fullPrecision));
  for (auto _ : state) {
    benchmark::DoNotOptimize(x);
    const bcd r(x, bcd::fullPrecision);
    benchmark::DoNotOptimize(r);
  }
}
BENCHMARK(BM_BcdFromBinary<long double>);
BENCHMARK(BM_BcdFromBinary<Extended>);

// a * b + c as bcd's operators compute it, through one path or the other.
template <class Binary>
void BM_BcdMultiplyAddThrough(benchmark::State& state) {
  MultiplyAddOperands x;
  for (auto _ : state) {
    x.hide();
    const bcd product(toBinary<Binary>(x.a) * toBinary<Binary>(x.b), bcd::fullPrecision);
    const bcd r(toBinary<Binary>(product) + toBinary<Binary>(x.c), bcd::fullPrecision);
    benchmark::DoNotOptimize(r);
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_BcdMultiplyAddThrough<long double>);
BENCHMARK(BM_BcdMultiplyAddThrough<Extended>);

// Conversions at the ends of the range, where the exact path works on big integers of
// thousands of bits: the smallest denormal and the largest finite value, each way.
const Extended rangeEdges[] = {Extended::fromBits(0, 1), Extended::fromBits(0x7ffe, ~std::uint64_t{0})};

void BM_BcdFromExtendedAtRangeEdge(benchmark::State& state) {
  const Extended x = rangeEdges[state.range(0)];
  for (auto _ : state) {
    const bcd r(x, bcd::fullPrecision);
    benchmark::DoNotOptimize(r);
  }
}
BENCHMARK(BM_BcdFromExtendedAtRangeEdge)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_BcdToExtendedAtRangeEdge(benchmark::State& state) {
  const bcd x(rangeEdges[state.range(0)], bcd::fullPrecision);
  for (auto _ : state) {
    benchmark::DoNotOptimize(x);
    const Extended r = x.toExtended();
    benchmark::DoNotOptimize(r);
  }
}
BENCHMARK(BM_BcdToExtendedAtRangeEdge)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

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
