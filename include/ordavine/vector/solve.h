#pragma once
// Solving that says why it has no value: solve(a, b), inverse(a) and rank(a) return a Result,
// empty with the Failure that stopped them, where b / a returns whatever the elimination left.
// solve and inverse give the value b / a gives: they run its elimination (eliminate), with the
// same pivots, except over fractions, whose systems they first solve over the integers, which
// gives the same exact value at less cost; where those integers wrap, the elimination of b / a
// decides. Each of them gives no value
//   - notFinite: when an entry of a or b is not finite (isFinite: a NaN, an infinity, a
//     fraction over zero), or an entry of the value is not;
//   - overflow: when the element arithmetic wrapped during the call (overflowRaised). The flag
//     is sticky as the floating-point flags are: the call never lowers it, and leaves it
//     raised when it wrapped;
//   - singular (solve and inverse): when a column of a has no usable pivot.
//
// Which pivot is usable. An exact type's candidate is usable when invertPivot can invert it. A
// type that rounds (ElementTraits, with its epsilon) also takes a candidate for zero when its
// magnitude is at or below a tolerance times the largest magnitude among a's entries: rounding
// leaves pivots that small where the exact ones are zero, and dividing by one swamps the
// value. The tolerance is min(R, C) times the type's epsilon unless the call gives its own.
// Without a tolerance of the caller's, a candidate also counts as zero where it is no larger
// than the rounding the elimination itself can have left in its column (RoundingErrors): a
// small pivot whose row has large entries carries that rounding on, past any fixed multiple of
// the largest entry.
//
// The element type must be a FieldElement: over the integer types / truncates, and an
// elimination gives wrong values.

#include <ordavine/vector/checked.h>
#include <ordavine/vector/fraction_free.h>
#include <ordavine/vector/linear_system.h>
#include <ordavine/vector/result.h>

#include <algorithm>
#include <optional>
#include <utility>

namespace ordavine {

// For a type that rounds: a pivot whose magnitude is at or below `relative` times the largest
// magnitude among the matrix's entries counts as zero. With 0 only exact zeros count, as in
// b / a; a NaN finds no pivot at all.
struct Tolerance {
  long double relative;
};

namespace detail {

// How a call over T takes a pivot for zero: as b / a does for an exact type; for one that
// rounds, at or below the bound of the tolerance (by default min(R, C) times T's epsilon) over
// a's entries, which are finite by the time it is asked.
// Rows is a's rows: the matrix itself, or the array of an ArraySystem, whose rows hold a's C
// columns first.
template <class T, int R, int C, class Rows>
auto zeroRuleOver(const Rows& rows, std::optional<Tolerance> tolerance) {
  if constexpr (isExact<T>()) {
    return ExactZero{};
  } else {
    static_assert(RoundingPivot<T>,
                  "an element type that rounds states its epsilon in ElementTraits, in its magnitude's type");
    using M = MagnitudeOf<T>;
    const M relative = tolerance ? static_cast<M>(tolerance->relative)
                                 : static_cast<M>(std::min(R, C)) * static_cast<M>(ElementTraits<T>::epsilon);
    M largest(0);
    for (const auto& row : rows)
      for (int j = 0; j < C; ++j) largest = std::max(largest, detail::magnitude(row[j]));
    if (tolerance) return ZeroAtOrBelow<M>{relative * largest};
    return ZeroAtOrBelow<M>{relative * largest, static_cast<M>(ElementTraits<T>::epsilon)};
  }
}

// A system of fractions solved over the integers (vector/fraction_free.h): the value of the
// elimination, which exact arithmetic fixes, found at the cost of the answer's size. None when
// an integer on the way did not fit; the overflow flag is then as it was, so that the
// elimination of b / a, which may not wrap, decides alone.
template <class X, class I, int N>
std::optional<Result<Ket<X, N>>> solvedOverIntegers(const Ket<Bra<Fraction<I>, N>, N>& a,
                                                    const Ket<X, N>& b) {
  Ket<X, N> x = b;
  switch (solveOverIntegers(a, b, x)) {
    case IntegerSolution::solved:
      return Result<Ket<X, N>>(std::move(x));
    case IntegerSolution::singular:
      return Result<Ket<X, N>>(Failure::singular);
    case IntegerSolution::wrapped:
      break;
  }
  return std::nullopt;
}

template <class T, int R, int C>
auto zeroRule(const Ket<Bra<T, C>, R>& a, std::optional<Tolerance> tolerance) {
  return zeroRuleOver<T, R, C>(a, tolerance);
}

// Whether the entries of columns from to C - 1 of an array are finite; every entry is tested,
// so that the loop needs no branch.
template <class T, int R, int C>
bool allFinite(const T (&entries)[R][C], int from = 0) {
  bool finite = true;
  for (const auto& row : entries)
    for (int j = from; j < C; ++j) finite = ordavine::isFinite(row[j]) && finite;
  return finite;
}

// solve and inverse on an ArraySystem, with the checks of checkedCall on its array: the same
// pivots, operations and failures as on the matrix's rows, without copying a block.
template <class X, class T, int N, int K>
Result<Ket<X, N>> solveInArrays(ArraySystem<T, N, K>& system, std::optional<Tolerance> tolerance) {
  if (!allFinite(system.m)) return Failure::notFinite;
  return watchingOverflow<T>([&]() -> Result<Ket<X, N>> {
    T t;
    if (system.reduce(t, zeroRuleOver<T, N, N>(system.m, tolerance)) < N) return Failure::singular;
    if (!allFinite(system.m, N)) return Failure::notFinite;
    return system.template solution<X>();
  });
}

template <class X, class T, int N>
Result<Ket<X, N>> solveChecked(const Ket<Bra<T, N>, N>& a, const Ket<X, N>& b,
                               std::optional<Tolerance> tolerance) {
  if constexpr (EntriesOf<X, T> && EliminatesInArrays<T, N, columnsOf<X>()>) {
    ArraySystem<T, N, columnsOf<X>()> system(a, b);
    return solveInArrays<X>(system, tolerance);
  } else {
    return checkedCall(
        [&]() -> Result<Ket<X, N>> {
          if constexpr (FractionType<T> && EntriesOf<X, T>) {
            if (auto solved = solvedOverIntegers(a, b)) return *std::move(solved);
          }
          Ket<X, N> x = b;
          if (eliminate(x, a, zeroRule(a, tolerance)) < N) return Failure::singular;
          return x;
        },
        a, b);
  }
}

template <class T, int N>
Result<Matrix<T, N, N>> inverseChecked(const Ket<Bra<T, N>, N>& a, std::optional<Tolerance> tolerance) {
  Result<Ket<Bra<T, N>, N>> x = [&] {
    if constexpr (EliminatesInArrays<T, N, N>) {
      ArraySystem<T, N, N> system(a);  // the identity on the right, built in place
      return solveInArrays<Bra<T, N>>(system, tolerance);
    } else {
      return solveChecked(a, Ket<Bra<T, N>, N>(T(1)), tolerance);
    }
  }();
  if (const std::optional<Failure> failure = x.failure()) return *failure;
  return Matrix<T, N, N>(*std::move(x));
}

// The number of pivots of an elimination that moves on to the next column wherever a column
// has none below the pivots found so far: the rank of a.
template <class T, int R, int C>
Result<int> rankChecked(const Ket<Bra<T, C>, R>& a, std::optional<Tolerance> tolerance) {
  return checkedCall(
      [&]() -> Result<int> {
        const auto rule = zeroRule(a, tolerance);
        auto errors = roundingErrorsFor<C>(rule);
        Ket<Bra<T, C>, R> copy = a;
        Bra<T, C>* rows = copy.write();
        errors.start(rows, R, C);
        T t;
        int pivots = 0;
        for (int k = 0; k < C && pivots < R; ++k) {
          const int r = choosePivot(rows, k, pivots, R, t, errors.ruleFor(rule, k));
          if (r == R) continue;
          using std::swap;
          if (r != pivots) swap(rows[pivots], rows[r]);
          errors.pivot(rows[pivots][k]);
          clearBelow(rows, pivots, k, R, t);
          errors.step(rows[pivots], k, C);
          ++pivots;
        }
        return pivots;
      },
      a);
}

}  // namespace detail

// The X with a * X = b, for a square matrix a and a column b of N entries (a matrix of N rows
// gives one solution per column).
template <class X, class T, int N>
  requires FieldElement<T>
Result<Ket<X, N>> solve(const Ket<Bra<T, N>, N>& a, const Ket<X, N>& b) {
  return detail::solveChecked(a, b, std::nullopt);
}

// The same for a type that rounds, with a tolerance of the caller's.
template <class X, class T, int N>
  requires FieldElement<T> && (!detail::isExact<T>())
Result<Ket<X, N>> solve(const Ket<Bra<T, N>, N>& a, const Ket<X, N>& b, Tolerance tolerance) {
  return detail::solveChecked(a, b, tolerance);
}

// The inverse of a, the identity divided by a.
template <class T, int N>
  requires FieldElement<T>
Result<Matrix<T, N, N>> inverse(const Ket<Bra<T, N>, N>& a) {
  return detail::inverseChecked(a, std::nullopt);
}

template <class T, int N>
  requires FieldElement<T> && (!detail::isExact<T>())
Result<Matrix<T, N, N>> inverse(const Ket<Bra<T, N>, N>& a, Tolerance tolerance) {
  return detail::inverseChecked(a, tolerance);
}

// The rank of an R x C matrix: exact for an exact type, by the tolerance for one that rounds.
// Its elements are numbers: a matrix of matrices has no rank of this kind, since a block that
// is neither zero nor invertible is neither a pivot nor nothing.
template <class T, int R, int C>
  requires FieldElement<T> && (!VectorKind<T>)
Result<int> rank(const Ket<Bra<T, C>, R>& a) {
  return detail::rankChecked(a, std::nullopt);
}

template <class T, int R, int C>
  requires FieldElement<T> && (!VectorKind<T>) && (!detail::isExact<T>())
Result<int> rank(const Ket<Bra<T, C>, R>& a, Tolerance tolerance) {
  return detail::rankChecked(a, tolerance);
}

}  // namespace ordavine
