// bcd beside Eigen over Boost's decimal float of 18 digits: a system as the bcd section builds
// its own, the column of ones divided by a random 7 x 7 matrix, solved by both on the same
// values (each bcd converted exactly, through its digits). Both pivot on the largest candidate; bcd rounds
// every result to 18 digits and cpp_dec_float keeps guard digits, so the answers agree to
// rounding, which is checked first.

#include <ordavine/scalar/bcd.h>
#include <ordavine/scalar/random.h>

#include "agreement.h"
#include "eigen_system.h"
#include "fixed_seed.h"
#include "our_systems.h"

#include <benchmark/benchmark.h>
#include <boost/multiprecision/cpp_dec_float.hpp>
#include <boost/multiprecision/eigen.hpp>

#include <string>

namespace {
using ordavine::bcd;
using Decimal =
    boost::multiprecision::number<boost::multiprecision::cpp_dec_float<18>, boost::multiprecision::et_off>;
constexpr int n = 7;

Decimal decimalOf(const bcd& x) {
  return Decimal((x.negative() ? "-" : "") + std::to_string(x.coefficient()) + "e" +
                 std::to_string(x.exponent()));
}

struct Operands {
  peer::System<bcd> ours{n};
  peer::System<Decimal> eigen{n};

  Operands() {
    ordavine::seedRandom(fixedSeed);
    for (bcd& x : ours.a) ordavine::randomize(x);
    for (bcd& x : ours.b) x = bcd(1);
    for (std::size_t i = 0; i < ours.a.size(); ++i) eigen.a[i] = decimalOf(ours.a[i]);
    for (std::size_t i = 0; i < ours.b.size(); ++i) eigen.b[i] = decimalOf(ours.b[i]);
  }
};

struct Converted {
  peer::OurSystem<bcd, n> ours;
  peer::EigenSystem<Decimal, n> eigen;

  explicit Converted(const Operands& o) : ours(o.ours), eigen(o.eigen) {}
};

const Converted& operands() {
  static const Converted o = [] {
    Converted checked{Operands()};
    const char* name = "bcd solve beside cpp_dec_float<18>";
    const auto x = ordavine::solve(checked.ours.a, checked.ours.b);
    if (!x.has_value()) peer::disagree(name, "we found no solution");
    const Eigen::Matrix<Decimal, n, 1> theirs = checked.eigen.a.partialPivLu().solve(checked.eigen.b);
    peer::expectClose(
        name, peer::ourEntries(*x, [](const bcd& e) { return e.toLongDouble(); }),
        peer::eigenEntries(theirs, [](const Decimal& e) { return e.convert_to<long double>(); }), 1e-14L);
    return checked;
  }();
  return o;
}

void oursSolve(benchmark::State& state) { peer::timeSolve(state, operands().ours); }
void eigenSolve(benchmark::State& state) { peer::timeSolve(state, operands().eigen); }

BENCHMARK(oursSolve)->Name("solve_bcd/random7/ours")->Unit(benchmark::kMicrosecond);
BENCHMARK(eigenSolve)->Name("solve_bcd/random7/eigen")->Unit(benchmark::kMicrosecond);

}  // namespace
