#pragma once
// A system of peer_systems.h in the library's own types, the library's timed loops, and the
// entries of its answers in the order the peers list theirs (row by row).

#include <ordavine/scalar/fraction.h>
#include <ordavine/vector/solve.h>
#include <ordavine/vector/vector.h>

#include "peer_systems.h"

#include <benchmark/benchmark.h>

#include <sstream>
#include <string>
#include <vector>

namespace peer {

template <class T, int N>
struct OurSystem {
  ordavine::Matrix<T, N, N> a;
  ordavine::Ket<T, N> b;

  template <class E>
  explicit OurSystem(const System<E>& s) {
    for (int i = 0; i < N; ++i) {
      for (int j = 0; j < N; ++j) a[i][j] = scalarOf<T>(s.at(i, j));
      b[i] = scalarOf<T>(s.b[static_cast<std::size_t>(i)]);
    }
  }
};

// The timed loops of the library's side.
template <class T, int N>
void timeSolve(benchmark::State& state, const OurSystem<T, N>& s) {
  for (auto _ : state) {
    const auto x = ordavine::solve(s.a, s.b);
    if (x.has_value()) benchmark::DoNotOptimize((*x).read());
  }
}
template <class T, int N>
void timeInverse(benchmark::State& state, const OurSystem<T, N>& s) {
  for (auto _ : state) {
    const auto x = ordavine::inverse(s.a);
    if (x.has_value()) benchmark::DoNotOptimize((*x).read());
  }
}

// f of every entry of a column, or of a matrix row by row.
template <class T, int N, class F>
auto ourEntries(const ordavine::Ket<T, N>& x, F f) {
  std::vector<decltype(f(x.read()[0]))> entries;
  for (const T& e : x) entries.push_back(f(e));
  return entries;
}
template <class T, int R, int C, class F>
auto ourEntries(const ordavine::Ket<ordavine::Bra<T, C>, R>& x, F f) {
  std::vector<decltype(f(x.read()[0].read()[0]))> entries;
  for (const auto& row : x)
    for (const T& e : row) entries.push_back(f(e));
  return entries;
}

template <class I>
std::string exactText(const ordavine::Fraction<I>& x) {
  return std::to_string(x.numerator) + "/" + std::to_string(x.denominator);
}
template <ordavine::UnboundedInteger I>
std::string exactText(const ordavine::Fraction<I>& x) {
  std::ostringstream text;
  text << x.numerator << "/" << x.denominator;
  return text.str();
}

}  // namespace peer
