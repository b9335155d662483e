// Elimination and inversion over Fraction<Long> against exact 128-bit rationals, with no
// elimination on the model's side: determinants are expanded along their first row, solutions
// come from Cramer's rule, inverses from the adjugate and ranks from the largest non-zero
// minor. For a matrix of order 1 to 4 and a right-hand side, and for a 2 x 2 matrix of 2 x 2
// fraction matrices, whenever no 32-bit fraction arithmetic wrapped on the way (the overflow
// flag stayed down):
// - a matrix whose determinant is not zero finds a pivot in every column and gives exactly the
//   solution and the inverse;
// - a singular one finds fewer pivots;
// - a matrix of blocks whose elimination finds an invertible pivot in every column gives exactly
//   the inverse of the whole matrix, which is then not singular.
// And whether or not anything wrapped, solve, inverse, rank and determinant give only right
// values: a value is the exact one, singular means a determinant of zero, overflow comes only
// with the flag raised, and an entry over zero (which the inputs hold now and then) gives no
// value at all. Nothing may trap, wrapped or not.

#include <ordavine/scalar/bcd.h>
#include <ordavine/scalar/fraction.h>
#include <ordavine/scalar/wrapping.h>
#include <ordavine/vector/linear_system.h>
#include <ordavine/vector/matrix_functions.h>
#include <ordavine/vector/solve.h>

#include "fuzz_check.h"
#include "fuzz_input.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <type_traits>
#include <utility>
#include <vector>

using namespace ordavine;

namespace {

using F = Fraction<Long>;
using M = Matrix<F, 2, 2>;
__extension__ typedef __int128 Wide;

Wide wideGcd(Wide a, Wide b) {
  if (a < 0) a = -a;
  if (b < 0) b = -b;
  while (b != 0) {
    const Wide r = a % b;
    a = b;
    b = r;
  }
  return a;
}

// An exact rational in lowest terms with a positive denominator. The entries are small (at most
// 127 over at most 16) and the orders at most 4, so no value comes near 2^127.
struct Q {
  Wide n = 0, d = 1;
  Q() = default;
  Q(Wide numerator, Wide denominator) {
    check(denominator != 0);
    if (denominator < 0) {
      numerator = -numerator;
      denominator = -denominator;
    }
    const Wide g = wideGcd(numerator, denominator);
    n = numerator / g;
    d = denominator / g;
  }
  friend Q operator+(Q x, Q y) { return {x.n * y.d + y.n * x.d, x.d * y.d}; }
  friend Q operator-(Q x, Q y) { return {x.n * y.d - y.n * x.d, x.d * y.d}; }
  friend Q operator*(Q x, Q y) { return {x.n * y.n, x.d * y.d}; }
  friend Q operator/(Q x, Q y) { return {x.n * y.d, x.d * y.n}; }
};

using Grid = std::vector<std::vector<Q>>;

Q determinant(const Grid& a) {
  const std::size_t n = a.size();
  if (n == 1) return a[0][0];
  Q sum;
  for (std::size_t j = 0; j < n; ++j) {
    Grid minor;
    for (std::size_t r = 1; r < n; ++r) {
      std::vector<Q> row;
      for (std::size_t c = 0; c < n; ++c)
        if (c != j) row.push_back(a[r][c]);
      minor.push_back(row);
    }
    const Q term = a[0][j] * determinant(minor);
    sum = j % 2 == 0 ? sum + term : sum - term;
  }
  return sum;
}

// a with column j replaced by b.
Grid withColumn(Grid a, std::size_t j, const std::vector<Q>& b) {
  for (std::size_t i = 0; i < a.size(); ++i) a[i][j] = b[i];
  return a;
}

// The inverse by the adjugate: entry (i, j) is the cofactor of (j, i) over the determinant,
// which is Cramer's rule for the unit column j.
Grid inverse(const Grid& a, Q det) {
  const std::size_t n = a.size();
  Grid result(n, std::vector<Q>(n));
  for (std::size_t j = 0; j < n; ++j) {
    std::vector<Q> unit(n);
    unit[j] = Q(1, 1);
    for (std::size_t i = 0; i < n; ++i) result[i][j] = determinant(withColumn(a, i, unit)) / det;
  }
  return result;
}

// The largest order of a minor that is not zero.
std::size_t exactRank(const Grid& a) {
  const std::size_t n = a.size();
  std::size_t rank = 0;
  for (unsigned rows = 1; rows < (1U << n); ++rows) {
    for (unsigned columns = 1; columns < (1U << n); ++columns) {
      const auto order = static_cast<std::size_t>(__builtin_popcount(rows));
      if (order <= rank || order != static_cast<std::size_t>(__builtin_popcount(columns))) continue;
      Grid minor;
      for (std::size_t r = 0; r < n; ++r) {
        if ((rows >> r & 1U) == 0) continue;
        std::vector<Q> row;
        for (std::size_t c = 0; c < n; ++c)
          if ((columns >> c & 1U) != 0) row.push_back(a[r][c]);
        minor.push_back(row);
      }
      if (determinant(minor).n != 0) rank = order;
    }
  }
  return rank;
}

bool same(const F& f, Q q) { return f.numerator == q.n && f.denominator == q.d; }

// A small fraction: a numerator that is most often in -8..8, else in -128..127, over 1..16, or
// now and then over 0 (finite is then false, and exact is left as it was).
F entry(FuzzInput& input, Q& exact, bool& finite) {
  const std::uint8_t raw = input.byte();
  const Long n = (raw & 0x80) != 0 ? Long{static_cast<std::int8_t>(input.byte())} : Long{raw % 17} - 8;
  const Long d = Long{input.byte() % 17};
  if (d == 0) {
    finite = false;
    return F(n, d);
  }
  exact = Q(n, d);
  return F(n, d);
}

// A failure the call may report: overflow only when the flag went up.
template <class R>
void checkFailure(const R& result, bool wrapped, bool finite) {
  if (result) return;
  if (!finite) {
    check(result.failure() == Failure::notFinite);
  } else if (result.failure() == Failure::overflow) {
    check(wrapped);
  } else {
    check(result.failure() == Failure::singular);
  }
}

template <int N>
void checkSystem(FuzzInput& input) {
  Matrix<F, N, N> a;
  Ket<F, N> b;
  bool finiteA = true;
  bool finiteB = true;
  Grid exactA(N, std::vector<Q>(N));
  std::vector<Q> exactB(N);
  for (int i = 0; i < N; ++i)
    for (int j = 0; j < N; ++j) a[i][j] = entry(input, exactA[i][j], finiteA);
  for (int i = 0; i < N; ++i) b[i] = entry(input, exactB[i], finiteB);

  // Each call with the flag cleared, so that what wrapped is known call by call.
  const auto watched = [](auto call) {
    clearOverflow();
    auto result = call();
    return std::pair(std::move(result), overflowRaised());
  };
  const auto [solved, solveWrapped] = watched([&] { return solve(a, b); });
  const auto [inverted, inverseWrapped] = watched([&] { return ordavine::inverse(a); });
  const auto [rankOfA, rankWrapped] = watched([&] { return rank(a); });
  const auto [det, detWrapped] = watched([&] { return ordavine::determinant(a); });
  checkFailure(solved, solveWrapped, finiteA && finiteB);
  checkFailure(inverted, inverseWrapped, finiteA);
  checkFailure(rankOfA, rankWrapped, finiteA);
  checkFailure(det, detWrapped, finiteA);

  clearOverflow();
  Ket<F, N> x = b;
  const int pivots = detail::eliminate(x, a);
  const Ket<Bra<F, N>, N> quotient = Ket<Bra<F, N>, N>(F(1)) / a;
  check((finiteA && finiteB) || !solved);
  if (!finiteA) {
    check(!inverted && !rankOfA && !det);
    return;
  }

  const Q exactDet = determinant(exactA);
  const Grid exactInverse = exactDet.n == 0 ? Grid() : inverse(exactA, exactDet);
  // A value exactly where the exact answer exists and nothing wrapped on the way.
  check(static_cast<bool>(solved) == (finiteB && exactDet.n != 0 && !solveWrapped));
  check(static_cast<bool>(inverted) == (exactDet.n != 0 && !inverseWrapped));
  check(static_cast<bool>(det) == !detWrapped && static_cast<bool>(rankOfA) == !rankWrapped);
  if (det) check(same(*det, exactDet));
  if (rankOfA) check(*rankOfA == static_cast<int>(exactRank(exactA)));
  if (solved.failure() == Failure::singular || inverted.failure() == Failure::singular)
    check(exactDet.n == 0);
  if (solved) {
    for (int i = 0; i < N; ++i)
      check(same(solved->read()[i], determinant(withColumn(exactA, i, exactB)) / exactDet));
  }
  if (inverted) {
    for (int i = 0; i < N; ++i)
      for (int j = 0; j < N; ++j) check(same(inverted->read()[i].read()[j], exactInverse[i][j]));
  }

  if (overflowRaised()) return;
  if (exactDet.n == 0) {
    check(pivots < N);
    return;
  }
  check(pivots == N);
  for (int i = 0; i < N; ++i)
    for (int j = 0; j < N; ++j) check(same(quotient.read()[i].read()[j], exactInverse[i][j]));
  if (!finiteB) return;
  for (int i = 0; i < N; ++i) check(same(x.read()[i], determinant(withColumn(exactA, i, exactB)) / exactDet));
}

// Systems of a type that rounds, double or bcd, whose entries are small numerators over a few
// denominators that the type holds exactly (1 to 16 in powers of two; for bcd also multiples
// of five), so that the exact rationals above know the true matrix. Now and then a denominator
// is zero, giving an infinity or (0 over 0) a NaN. The results are checked in long double:
// - an entry not finite gives notFinite, and nothing else fails but singular;
// - for a matrix whose exact determinant is not zero, a solution's residual A x - b, and an
//   inverse's A X - I, are within the rounding that Gauss-Jordan elimination with partial
//   pivoting allows;
// - a matrix whose exact determinant is not zero and whose condition number (from the exact
//   inverse) is moderate is solved, inverted and of full rank, and the solution is within the
//   condition number times rounding of the exact one.
template <class T>
T roundingEntry(FuzzInput& input, Q& exact, bool& finite) {
  constexpr int kDenominators[] = {1, 2, 4, 8, 16, 0, 1, 2, 4, 8, 5, 10, 20, 25, 40, 0};
  const std::uint8_t raw = input.byte();
  const Long n = (raw & 0x80) != 0 ? Long{static_cast<std::int8_t>(input.byte())} : Long{raw % 17} - 8;
  const int choice = input.byte() % (std::is_same_v<T, bcd> ? 16 : 10);
  const int d = kDenominators[choice];
  if (d == 0) {
    finite = false;
  } else {
    exact = Q(n, d);
  }
  if constexpr (std::is_same_v<T, bcd>) {
    return bcd(static_cast<int>(n)) / bcd(d);
  } else {
    return static_cast<T>(n) / static_cast<T>(d);
  }
}

long double real(double x) { return x; }
long double real(const bcd& x) { return x.toLongDouble(); }
long double real(Q q) { return static_cast<long double>(q.n) / static_cast<long double>(q.d); }

template <class T>
constexpr long double kEpsilon = std::is_same_v<T, bcd> ? 1e-17L : std::numeric_limits<double>::epsilon();

template <class T, int N>
void checkRoundingSystem(FuzzInput& input) {
  Matrix<T, N, N> a;
  Ket<T, N> b;
  bool finiteA = true;
  bool finiteB = true;
  Grid exactA(N, std::vector<Q>(N));
  std::vector<Q> exactB(N);
  for (int i = 0; i < N; ++i)
    for (int j = 0; j < N; ++j) a[i][j] = roundingEntry<T>(input, exactA[i][j], finiteA);
  for (int i = 0; i < N; ++i) b[i] = roundingEntry<T>(input, exactB[i], finiteB);
  // Now and then each equation is scaled by a power of two (of ten for bcd), exactly: the
  // solution stays the exact one, while the pivots spread over many orders of magnitude, as
  // far below the largest entry as a pivot tolerance must still take them.
  std::vector<long double> scale(N, 1);
  if ((input.byte() & 1) != 0) {
    for (int i = 0; i < N; ++i) {
      const int shift = input.byte() % 25;
      if constexpr (std::is_same_v<T, bcd>) {
        scale[i] = std::pow(10.0L, -(shift / 3));
        const auto scaled = [&](const bcd& x) {
          if (x.kind() != bcd::Kind::finite) return x;
          return bcd::fromParts(x.negative(), x.coefficient(), x.exponent() - shift / 3);
        };
        for (int j = 0; j < N; ++j) a[i][j] = scaled(a.read()[i].read()[j]);
        b[i] = scaled(b.read()[i]);
      } else {
        scale[i] = std::ldexp(1.0L, -shift);
        for (int j = 0; j < N; ++j) a[i][j] = std::ldexp(a.read()[i].read()[j], -shift);
        b[i] = std::ldexp(b.read()[i], -shift);
      }
    }
  }

  const auto solved = solve(a, b);
  const auto inverted = ordavine::inverse(a);
  const auto rankOfA = rank(a);
  const auto failsOnlyAs = [](const auto& result, bool finite) {
    if (!finite) return check(!result && result.failure() == Failure::notFinite);
    check(result || result.failure() == Failure::singular);
  };
  failsOnlyAs(solved, finiteA && finiteB);
  failsOnlyAs(inverted, finiteA);
  failsOnlyAs(rankOfA, finiteA);
  if (!finiteA) return;
  // An exactly singular matrix leaves pivots that are zero but for rounding, which the
  // tolerance, relative to a's own entries, does not always catch once the elimination has made
  // the entries larger: a value solve gives for one is not checked.
  const Q exactDet = determinant(exactA);
  if (exactDet.n == 0) return;

  // The norms, in the infinity norm and long double, of A and of its exact inverse, the inverse
  // of the scaled matrix having its columns divided by the scales.
  const Grid exactInverse = inverse(exactA, exactDet);
  long double normA = 0;
  long double normInverse = 0;
  for (int i = 0; i < N; ++i) {
    long double row = 0;
    long double inverseRow = 0;
    for (int j = 0; j < N; ++j) {
      row += std::fabs(real(a.read()[i].read()[j]));
      inverseRow += std::fabs(real(exactInverse[i][j])) / scale[j];
    }
    normA = std::max(normA, row);
    normInverse = std::max(normInverse, inverseRow);
  }
  // Gauss-Jordan elimination is forward stable, not backward stable: its error in x is within a
  // small multiple of the unit roundoff (tolerance, with room to spare) times the condition
  // number times |x|, and so its residual within |A| times that, not within rounding of |A| |x|.
  const long double tolerance = 16 * N * (1 << N) * kEpsilon<T>;
  const long double residualScale = normA * normInverse * normA;
  if (solved && finiteB) {
    long double normX = 0;
    long double normB = 0;
    for (int i = 0; i < N; ++i) {
      normX = std::max(normX, std::fabs(real(solved->read()[i])));
      normB = std::max(normB, std::fabs(real(b.read()[i])));
    }
    for (int i = 0; i < N; ++i) {
      long double residual = -real(b.read()[i]);
      for (int j = 0; j < N; ++j) residual += real(a.read()[i].read()[j]) * real(solved->read()[j]);
      check(std::fabs(residual) <= tolerance * (residualScale * normX + normB));
    }
  }
  if (inverted) {
    long double normX = 0;
    for (int i = 0; i < N; ++i)
      for (int j = 0; j < N; ++j) normX = std::max(normX, std::fabs(real(inverted->read()[i].read()[j])));
    for (int i = 0; i < N; ++i)
      for (int j = 0; j < N; ++j) {
        long double residual = i == j ? -1 : 0;
        for (int k = 0; k < N; ++k)
          residual += real(a.read()[i].read()[k]) * real(inverted->read()[k].read()[j]);
        check(std::fabs(residual) <= tolerance * (residualScale * normX + 1));
      }
  }

  const long double condition = normA * normInverse;
  // Its pivots then lie far above the tolerance at which a pivot counts as zero (N times the
  // epsilon, relative to the largest entry).
  if (condition > 1e12L) return;
  check(solved.has_value() == finiteB && inverted && rankOfA && *rankOfA == N);
  if (!finiteB) return;
  long double normExact = 0;
  std::vector<long double> exactX(N);
  for (int i = 0; i < N; ++i) {
    exactX[i] = real(determinant(withColumn(exactA, i, exactB)) / exactDet);
    normExact = std::max(normExact, std::fabs(exactX[i]));
  }
  for (int i = 0; i < N; ++i)
    check(std::fabs(real(solved->read()[i]) - exactX[i]) <= 4 * condition * tolerance * normExact);
}

void checkBlocks(FuzzInput& input) {
  Matrix<M, 2, 2> a;
  bool finite = true;
  Grid whole(4, std::vector<Q>(4));
  for (int i = 0; i < 4; ++i)
    for (int j = 0; j < 4; ++j) a[i / 2][j / 2][i % 2][j % 2] = entry(input, whole[i][j], finite);

  clearOverflow();
  const auto inverted = ordavine::inverse(a);
  checkFailure(inverted, overflowRaised(), finite);

  clearOverflow();
  Ket<Bra<M, 2>, 2> x(M(F(1)));
  const int pivots = detail::eliminate(x, a);
  if (!finite || overflowRaised() || pivots < 2) return;

  const Q det = determinant(whole);
  check(det.n != 0);
  const Grid exactInverse = inverse(whole, det);
  for (int i = 0; i < 4; ++i)
    for (int j = 0; j < 4; ++j) {
      check(same(x.read()[i / 2].read()[j / 2].read()[i % 2].read()[j % 2], exactInverse[i][j]));
      if (inverted)
        check(same(inverted->read()[i / 2].read()[j / 2].read()[i % 2].read()[j % 2], exactInverse[i][j]));
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzInput input(data, size);
  while (!input.empty()) {
    switch (input.byte() % 13) {
      case 0:
        checkSystem<1>(input);
        break;
      case 1:
        checkSystem<2>(input);
        break;
      case 2:
        checkSystem<3>(input);
        break;
      case 3:
        checkSystem<4>(input);
        break;
      case 4:
        checkBlocks(input);
        break;
      case 5:
        checkRoundingSystem<double, 1>(input);
        break;
      case 6:
        checkRoundingSystem<double, 2>(input);
        break;
      case 7:
        checkRoundingSystem<double, 3>(input);
        break;
      case 8:
        checkRoundingSystem<double, 4>(input);
        break;
      case 9:
        checkRoundingSystem<bcd, 2>(input);
        break;
      case 10:
        checkRoundingSystem<bcd, 3>(input);
        break;
      default:
        checkRoundingSystem<bcd, 4>(input);
        break;
    }
  }
  return 0;
}
