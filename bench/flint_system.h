#pragma once
// A system of peer_systems.h in FLINT's matrices over fmpq, FLINT's timed loops, and the
// entries of a FLINT answer row by row.

#include "peer_systems.h"

#include <benchmark/benchmark.h>
#include <flint/fmpq.h>
#include <flint/fmpq_mat.h>

#include <string>
#include <vector>

namespace peer {

// An fmpq matrix that clears itself.
class FlintMatrix {
public:
  FlintMatrix(int rows, int columns) { fmpq_mat_init(m_, rows, columns); }
  ~FlintMatrix() { fmpq_mat_clear(m_); }
  FlintMatrix(const FlintMatrix&) = delete;
  FlintMatrix& operator=(const FlintMatrix&) = delete;

  fmpq_mat_struct* get() { return m_; }
  const fmpq_mat_struct* get() const { return m_; }
  fmpq* at(int i, int j) { return fmpq_mat_entry(m_, i, j); }
  const fmpq* at(int i, int j) const { return fmpq_mat_entry(m_, i, j); }
  int rows() const { return static_cast<int>(fmpq_mat_nrows(m_)); }
  int columns() const { return static_cast<int>(fmpq_mat_ncols(m_)); }

private:
  fmpq_mat_t m_;
};

struct FlintSystem {
  FlintMatrix a;
  FlintMatrix b;

  explicit FlintSystem(const System<Rational>& s) : a(s.n, s.n), b(s.n, 1) {
    for (int i = 0; i < s.n; ++i) {
      for (int j = 0; j < s.n; ++j) set(a.at(i, j), s.at(i, j));
      set(b.at(i, 0), s.b[static_cast<std::size_t>(i)]);
    }
  }

private:
  static void set(fmpq* entry, const Rational& x) {
    fmpq_set_si(entry, x.numerator, static_cast<ulong>(x.denominator));
  }
};

// The timed loops of FLINT's side: fmpq_mat_solve (fraction-free up to order 15) and
// fmpq_mat_inv. FLINT writes into a matrix of the caller's, made once outside the loop.
inline void timeSolve(benchmark::State& state, const FlintSystem& s) {
  FlintMatrix x(s.b.rows(), 1);
  for (auto _ : state) {
    fmpq_mat_solve(x.get(), s.a.get(), s.b.get());
    benchmark::DoNotOptimize(x.get());
  }
}
inline void timeInverse(benchmark::State& state, const FlintSystem& s) {
  FlintMatrix x(s.a.rows(), s.a.columns());
  for (auto _ : state) {
    fmpq_mat_inv(x.get(), s.a.get());
    benchmark::DoNotOptimize(x.get());
  }
}

inline std::string exactText(const fmpq* x) {
  const auto text = [](const fmpz* z) {
    char* digits = fmpz_get_str(nullptr, 10, z);
    std::string s(digits);
    flint_free(digits);
    return s;
  };
  return text(fmpq_numref(x)) + "/" + text(fmpq_denref(x));
}

inline std::vector<std::string> flintEntries(const FlintMatrix& x) {
  std::vector<std::string> entries;
  for (int i = 0; i < x.rows(); ++i)
    for (int j = 0; j < x.columns(); ++j) entries.push_back(exactText(x.at(i, j)));
  return entries;
}

}  // namespace peer
