#pragma once
// The check each comparison makes once, before anything is timed, that the library and its
// peer give the same answer: a faster wrong answer is no comparison, so a disagreement ends
// the run with the comparison's name.

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace peer {

[[noreturn]] inline void disagree(const char* comparison, const char* what) {
  std::fprintf(stderr, "%s: %s\n", comparison, what);
  std::exit(1);
}

// Exact answers, each entry as its normalised text ("numerator/denominator"): equal texts are
// equal values.
inline void expectSame(const char* comparison, const std::vector<std::string>& ours,
                       const std::vector<std::string>& theirs) {
  if (ours != theirs) disagree(comparison, "our answer differs from the peer's");
}

// Rounded answers: every entry within `relative` of the largest entry's magnitude.
inline void expectClose(const char* comparison, const std::vector<long double>& ours,
                        const std::vector<long double>& theirs, long double relative) {
  if (ours.size() != theirs.size()) disagree(comparison, "the answers differ in size");
  long double largest = 0;
  for (const long double x : theirs) largest = std::max(largest, std::fabs(x));
  for (std::size_t i = 0; i < ours.size(); ++i)
    if (!(std::fabs(ours[i] - theirs[i]) <= relative * largest))
      disagree(comparison, "our answer differs from the peer's beyond rounding");
}

}  // namespace peer
