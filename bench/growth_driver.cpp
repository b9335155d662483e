// orda_growth SIDE OPERATION N: one exact solve or inverse of the random integer system of
// order N (6 to 12, peer_systems.h) by one side, for counting its instructions: report.sh runs
// it under callgrind, collecting only inside countedCall(), and fits how the count grows with N.
// The sides: ours (Fraction<long long>), eigen (Eigen over boost::rational<long long>) and
// flint (fmpq_mat_solve, fmpq_mat_inv). The answer is then checked against the templates over
// an unbounded rational, which nothing can overflow; a difference exits with status 1.

#include <ordavine/scalar/fraction.h>

#include "eigen_rational.h"
#include "eigen_system.h"
#include "flint_system.h"
#include "our_systems.h"
#include "unbounded_rational.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

namespace {
using F = ordavine::Fraction<long long>;

constexpr int smallestOrder = 6;
constexpr int orders = 7;

// Everything the count includes: the call of work and what it calls. A first call outside
// the count takes what only a first call pays, the dynamic linker's binding of each library
// function and the heap's start-up, so that the count is of the work alone.
template <class Work>
[[gnu::noinline]] auto countedCall(Work work) {
  return work();
}
template <class Work>
auto counted(Work work) {
  static_cast<void>(work());
  return countedCall(work);
}

const auto text = [](const auto& x) { return peer::exactText(x); };

// The templates' answer over T, entry by entry; the call is made through through(work).
template <class T, int N, class Through>
std::vector<std::string> ourAnswer(bool inverse, const peer::System<peer::Rational>& system,
                                   Through through) {
  const peer::OurSystem<T, N> s(system);
  if (inverse) {
    const auto x = through([&] { return ordavine::inverse(s.a); });
    if (x.has_value()) return peer::ourEntries(*x, text);
  } else {
    const auto x = through([&] { return ordavine::solve(s.a, s.b); });
    if (x.has_value()) return peer::ourEntries(*x, text);
  }
  return {};
}

const auto countedThrough = [](auto work) { return counted(work); };

template <int N>
std::vector<std::string> answer(const std::string& side, bool inverse,
                                const peer::System<peer::Rational>& system) {
  if (side == "ours") return ourAnswer<F, N>(inverse, system, countedThrough);
  if (side == "eigen") {
    const peer::EigenSystem<peer::BoostRational, N> s(system);
    if (inverse)
      return peer::eigenEntries(
          counted([&] { return Eigen::Matrix<peer::BoostRational, N, N>(s.a.inverse()); }), text);
    return peer::eigenEntries(
        counted([&] { return Eigen::Matrix<peer::BoostRational, N, 1>(s.a.partialPivLu().solve(s.b)); }),
        text);
  }
  const peer::FlintSystem s(system);
  peer::FlintMatrix x(N, inverse ? N : 1);
  const int found = counted([&] {
    return inverse ? fmpq_mat_inv(x.get(), s.a.get()) : fmpq_mat_solve(x.get(), s.a.get(), s.b.get());
  });
  if (found != 0) return peer::flintEntries(x);
  return {};
}

template <int N>
int run(const std::string& side, bool inverse) {
  const peer::System<peer::Rational> system = peer::smallIntegers(N);
  const std::vector<std::string> theirs = answer<N>(side, inverse, system);
  const std::vector<std::string> expected =
      ourAnswer<peer::UnboundedRational, N>(inverse, system, [](auto work) { return work(); });
  if (!theirs.empty() && theirs == expected) return 0;
  std::fprintf(stderr, "orda_growth: %s %s of order %d differs from the exact answer\n", side.c_str(),
               inverse ? "inverse" : "solve", N);
  return 1;
}

template <int... I>
int runOrder(int n, const std::string& side, bool inverse, std::integer_sequence<int, I...> /*unused*/) {
  int status = 0;
  static_cast<void>(
      ((n == smallestOrder + I && (status = run<smallestOrder + I>(side, inverse), true)) || ...));
  return status;
}

}  // namespace

int main(int argc, char** argv) {
  const std::string side = argc == 4 ? argv[1] : "";
  const std::string operation = argc == 4 ? argv[2] : "";
  const int n = argc == 4 ? std::atoi(argv[3]) : 0;
  if ((side != "ours" && side != "eigen" && side != "flint") ||
      (operation != "solve" && operation != "inverse") || n < smallestOrder || n >= smallestOrder + orders) {
    std::fprintf(stderr, "usage: orda_growth ours|eigen|flint solve|inverse N (N from %d to %d)\n",
                 smallestOrder, smallestOrder + orders - 1);
    return 2;
  }
  return runOrder(n, side, operation == "inverse", std::make_integer_sequence<int, orders>());
}
