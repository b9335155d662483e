#pragma once
// Exact solution of square linear systems by Gauss-Jordan elimination, in the arithmetic of
// the element type alone: its zero and one, == against the zero, the reciprocal T(1) / t, and
// its products and differences, which the row operations apply in place to the elimination's
// own copy of each row. When T is itself a matrix, the reciprocal of a pivot is another
// elimination, one level down.

#include <ordavine/element_traits.h>
#include <ordavine/vector/arithmetic.h>

#include <algorithm>
#include <concepts>
#include <type_traits>
#include <utility>

namespace ordavine {

namespace detail {

// When an elimination takes a candidate for zero. ExactZero: only when invertPivot refuses it,
// the rule of b / a and of every exact type. ZeroAtOrBelow, for a type that rounds: also when
// its magnitude is at or below the bound, as solve, inverse and rank ask (vector/solve.h).
struct ExactZero {};

template <class M>
struct ZeroAtOrBelow {
  M bound;
  // With the default tolerance, the type's epsilon, from which RoundingErrors bounds what the
  // elimination's own rounding leaves in a column; 0 when the caller gave the tolerance, which
  // then decides alone.
  M epsilon = 0;
};

// What the rounding of an elimination under ZeroAtOrBelow can have left in each column of the
// rows below its pivots, so that a candidate no larger counts as zero. a's entries are taken as
// exact. A step whose pivot row, scaled to one at the pivot, is u adds to column j the error of
// the pivot column carried by u_j, and the rounding of its product and difference, of the size
// of the column's largest entry in a or of the pivot row's entry. A singular matrix leaves
// candidates of about that size where the exact ones are zero; where a small pivot's row has
// large entries, they carry the error on, beyond any fixed multiple of a's largest entry. W is
// the width of a row.
template <class M, int W>
class RoundingErrors {
public:
  explicit RoundingErrors(const ZeroAtOrBelow<M>& rule) : rule_(rule) {}

  // The rule for the candidates of column k. The bound adds up every step's worst case; rounding
  // errors of n steps are rarely all of one sign and size, so a candidate counts as zero at or
  // below the n-th part of it.
  ZeroAtOrBelow<M> ruleFor(const ZeroAtOrBelow<M>& /*rule*/, int k) const {
    return {std::max(rule_.bound, error_[k] / static_cast<M>(n_))};
  }

  // The pivot chosen, before its row is scaled.
  template <class T>
  void pivot(const T& candidate) {
    pivot_ = detail::magnitude(candidate);
  }

  // The largest magnitude of each of the first n columns of the m rows.
  template <class Row>
  void start(const Row* rows, int m, int n) {
    n_ = std::min(m, n);
    if (rule_.epsilon == 0) return;  // the caller's tolerance decides alone
    for (int i = 0; i < m; ++i)
      for (int j = 0; j < n; ++j) largest_[j] = std::max(largest_[j], detail::magnitude(rows[i][j]));
  }

  // After the step at column k, whose pivot row is now u, for the columns after k up to n - 1.
  template <class Row>
  void step(const Row& u, int k, int n) {
    for (int j = k + 1; j < n; ++j) {
      const M entry = detail::magnitude(u[j]);
      error_[j] += error_[k] * entry + rule_.epsilon * (largest_[j] + pivot_ * entry);
    }
  }

private:
  ZeroAtOrBelow<M> rule_;
  M pivot_ = 0;
  int n_ = 1;
  M error_[W] = {};
  M largest_[W] = {};
};

// No such bound under b / a's rule.
struct NoRoundingErrors {
  static const ExactZero& ruleFor(const ExactZero& rule, int /*k*/) { return rule; }
  template <class T>
  static void pivot(const T& /*candidate*/) {}
  template <class Row>
  static void start(const Row* /*rows*/, int /*m*/, int /*n*/) {}
  template <class Row>
  static void step(const Row& /*u*/, int /*k*/, int /*n*/) {}
};

template <int W>
NoRoundingErrors roundingErrorsFor(const ExactZero& /*rule*/) {
  return {};
}
template <int W, class M>
RoundingErrors<M, W> roundingErrorsFor(const ZeroAtOrBelow<M>& rule) {
  return RoundingErrors<M, W>(rule);
}

template <class T, int N, class X, class Rule = ExactZero>
  requires FieldElement<T>
int gaussJordan(X* x, Bra<T, N>* rows, T& t, int n, const Rule& rule = {});

template <class T, int N, int K>
struct ArraySystem;

// Whether the entries X of a right-hand side are T's, or rows of T's: what an ArraySystem holds
// beside a's rows, and what a system of fractions solved over the integers takes. Any other
// right-hand side (of another element type, or of matrices) keeps its own arithmetic in the
// elimination on the rows' blocks.
template <class X, class T>
concept EntriesOf = std::same_as<X, T> || (RowKind<X> && std::same_as<ElementOf<X>, T>);

// Whether an elimination over T with K right-hand-side columns (1 for a column of single
// entries) may run on arrays of its own on the stack instead of on copies of the rows' blocks:
// T is a plain number that rounds, copied as bytes, and the arrays are small. The operations
// are the elimination's in the same order, so every result keeps its bits; only the storage
// differs, and the blocks of the rows are neither copied nor un-shared.
template <class T, int N, int K>
concept EliminatesInArrays = !VectorKind<T> && !isExact<T>() && std::is_trivially_copyable_v<T> &&
                             std::default_initializable<T> && sizeof(T) * N * (N + K) <= 32768;

// The number of right-hand-side columns of an entry X of a column: a row's length, 1 for one
// element.
template <class X>
constexpr int columnsOf() {
  if constexpr (VectorKind<X>) {
    return X::size;
  } else {
    return 1;
  }
}

// Runs the elimination of a * X = x on a shared copy of a, leaving the solution in x; returns
// the number of columns that found a usable pivot. N means x now holds the X with a * X = x;
// a smaller count k means column k had none (a is singular, or its element type could invert
// none of the candidates) and x is only as far as the elimination got. b / a ignores the
// count; solve and inverse (vector/solve.h) turn it into an empty result. Over a plain number
// (EliminatesInArrays) the same elimination runs on an ArraySystem, and x becomes a new column.
template <class X, class T, int N, class Rule = ExactZero>
  requires FieldElement<T>
int eliminate(Ket<X, N>& x, Ket<Bra<T, N>, N> a, const Rule& rule = {}) {
  T t;
  if constexpr (EntriesOf<X, T> && EliminatesInArrays<T, N, columnsOf<X>()>) {
    ArraySystem<T, N, columnsOf<X>()> system(a, x);
    const int pivots = system.reduce(t, rule);
    x = system.template solution<X>();
    return pivots;
  } else {
    return gaussJordan(x.write(), a.write(), t, N, rule);
  }
}

}  // namespace detail

// Whether a pivot candidate is usable, and if so its reciprocal, from one computation: the
// point where an element type says which of its values it can invert. The elimination calls it
// unqualified, so an overload for a program's own type, declared beside that type, is found by
// argument-dependent lookup and chosen over this one. A ring whose non-zero values are not all
// invertible needs one: dual numbers a + b e, say, invert only where a != 0, and with this
// default a pivot 0 + 1e would be taken and "inverted" into a meaningless value. A number is
// usable here when it is not zero, which is right for a field.
template <class T>
  requires FieldElement<T> && (!VectorKind<T>)
bool invertPivot(const T& candidate, T& reciprocal) {
  if (candidate == T(0)) return false;
  reciprocal = T(1) / candidate;
  return true;
}

// A matrix is usable when its own elimination finds a pivot in every column (a zero or
// singular matrix does not); that elimination is the one that gives its reciprocal.
template <class T, int N>
bool invertPivot(const Ket<Bra<T, N>, N>& candidate, Ket<Bra<T, N>, N>& reciprocal) {
  Ket<Bra<T, N>, N> x(T(1));
  if (detail::eliminate(x, candidate) < N) return false;
  reciprocal = x;
  return true;
}

namespace detail {

// Whether V is a row of T's, which the row operations change in place.
template <class V, class T>
concept RowOf = RowKind<V> && std::same_as<ElementOf<V>, T>;

// A row of C elements in an ArraySystem's own array: exchanged by its address, changed in
// place, read without any test of sharing.
template <class T, int C>
struct ArrayRow {
  T* elements;
  T& operator[](int k) const { return elements[k]; }
};

// The number of elements of a row the elimination works on: a Bra's, or an array row's.
template <class Row>
constexpr int widthOf = Row::size;
template <class T, int C>
constexpr int widthOf<ArrayRow<T, C>> = C;

// The two row operations, row = t * row and row = row - t * pivotRow, with the same products
// and differences in the same order as the Vector arithmetic forms them. A row of T's is
// un-shared once and its elements written in place, so the operation allocates no row (an
// element that is a Vector kind still builds its own products). A right-hand side that is a
// single element is replaced by the value.
template <class T, class V>
void scaleRow(V& row, const T& t) {
  if constexpr (RowOf<V, T>) {
    scaleElementsLeftInPlace(row.write(), t, V::size);
  } else {
    row = t * row;
  }
}

template <class T, class V>
void subtractMultiple(V& row, const T& t, const V& pivotRow) {
  if constexpr (RowOf<V, T>) {
    // Un-sharing row first leaves pivotRow's block as it is, even where the two shared one.
    T* const elements = row.write();
    subtractScaledElements(elements, t, pivotRow.read(), V::size);
  } else {
    row = row - t * pivotRow;
  }
}

// The same operations on rows of an ArraySystem. The two rows of a difference are different
// rows of one array.
template <class T, int C>
void scaleRow(ArrayRow<T, C>& row, const T& t) {
  scaleElementsLeftInPlace(row.elements, t, C);
}

template <class T, int C>
void subtractMultiple(ArrayRow<T, C>& row, const T& t, const ArrayRow<T, C>& pivotRow) {
  subtractScaledElementsApart(row.elements, t, pivotRow.elements, C);
}

// The row of column k's pivot among rows first to n - 1, with its reciprocal left in t; n when
// no candidate is usable. The rule is the element type's (ElementTraits<T>::exact). An exact
// type takes the first usable candidate, the diagonal first and then the nearest below: in
// exact arithmetic every candidate that is not zero is as good as another. A type whose
// arithmetic rounds takes the candidate of largest magnitude (partial pivoting), the first of
// equal ones, which under ZeroAtOrBelow must also lie above the bound: a candidate that is zero
// but for rounding is not zero to ==, and dividing by it would swamp the solution.
template <class T, class Row, class Rule = ExactZero>
int choosePivot(Row* rows, int k, int first, int n, T& t, const Rule& rule = {}) {
  int r = first;
  if constexpr (isExact<T>()) {
    while (r < n && !invertPivot(rows[r][k], t)) ++r;
    return r;
  } else {
    static_assert(LargestPivot<T>, "an element type that is not exact states its magnitude in ElementTraits");
    auto largest = detail::magnitude(rows[first][k]);
    for (int candidate = first + 1; candidate < n; ++candidate) {
      auto magnitude = detail::magnitude(rows[candidate][k]);
      if (largest < magnitude) {
        largest = magnitude;
        r = candidate;
      }
    }
    if constexpr (!std::same_as<Rule, ExactZero>) {
      if (!(rule.bound < largest)) return n;  // a NaN among the candidates fails here too
    }
    // Only a column of zeros has a largest candidate that is zero.
    return invertPivot(rows[r][k], t) ? r : n;
  }
}

// The step of an elimination at the pivot of row p, column k, whose reciprocal is in t: row p
// is scaled to hold one there, and every row below, including those whose multiplier is zero,
// loses the multiple of it that clears column k. Right-hand sides x (none, or one array)
// follow their rows. The multiplier is the left factor, so elements need not commute.
template <class T, class Row, class... X>
void clearBelow(Row* rows, int p, int k, int n, T& t, X*... x) {
  scaleRow(rows[p], t);
  (scaleRow(x[p], t), ...);
  for (int r = p + 1; r < n; ++r) {
    t = rows[r][k];
    subtractMultiple(rows[r], t, rows[p]);
    (subtractMultiple(x[r], t, x[p]), ...);
  }
}

// Reduces the n rows to the identity and applies the same operations to the n right-hand
// sides x; returns the number of pivots found, n unless the elimination stopped early. t is
// the caller's working element. Every multiplier is the left factor, so elements need not
// commute. Pivot p always sits in column p.
//
// The pivot of a column is chosen by choosePivot under the rule. A column without one stops
// the forward phase; the backward phase then still clears the columns above every pivot
// found, so the reduced columns read as the identity. The call always returns normally and
// never divides by zero.
//
// Rows are the handles of a matrix's rows, with the right-hand sides x beside them, or the rows
// of an ArraySystem, which hold their right-hand sides.
template <class T, class Row, class Rule, class... X>
int reduceRows(Row* rows, T& t, int n, const Rule& rule, X*... x) {
  auto errors = roundingErrorsFor<widthOf<Row>>(rule);
  errors.start(rows, n, n);
  int pivots = 0;
  for (int p = 0; p < n; ++p) {
    const int r = choosePivot(rows, p, p, n, t, errors.ruleFor(rule, p));
    if (r == n) break;
    if (r != p) {
      // Rows, and right-hand sides that are rows, are exchanged through their handles: no
      // element is copied.
      using std::swap;
      swap(rows[p], rows[r]);
      (swap(x[p], x[r]), ...);
    }
    errors.pivot(rows[p][p]);
    clearBelow(rows, p, p, n, t, x...);
    errors.step(rows[p], p, n);
    pivots = p + 1;
  }
  // Row 0 is the top row: its column needs no backward step.
  for (int p = pivots - 1; p >= 1; --p) {
    for (int r = p - 1; r >= 0; --r) {
      t = rows[r][p];
      subtractMultiple(rows[r], t, rows[p]);
      (subtractMultiple(x[r], t, x[p]), ...);
    }
  }
  return pivots;
}

template <class T, int N, class X, class Rule>
  requires FieldElement<T>
int gaussJordan(X* x, Bra<T, N>* rows, T& t, int n, const Rule& rule) {
  return reduceRows(rows, t, n, rule, x);
}

// A system a * X = b copied into an array of T on the stack, for an elimination over a plain
// number (EliminatesInArrays): row i holds a's row i and then the K right-hand-side entries of
// equation i, so that one row operation covers both with the same multiplier. Each element's
// operations are those it meets in a row of a or of b, in the same order. The elimination
// exchanges the rows' addresses, so row i of the solution is where rows[i] points.
template <class T, int N, int K>
struct ArraySystem {
  static constexpr int width = N + K;
  T m[N][width];
  ArrayRow<T, width> rows[N];

  // a, and b's entries; or, without a column, the identity of order N on the right (K = N).
  template <class X>
  ArraySystem(const Ket<Bra<T, N>, N>& matrix, const Ket<X, N>& column) : ArraySystem(matrix, MatrixAlone{}) {
    for (int i = 0; i < N; ++i) {
      if constexpr (VectorKind<X>) {
        const T* const entries = column.read()[i].read();
        for (int j = 0; j < K; ++j) m[i][N + j] = entries[j];
      } else {
        m[i][N] = column.read()[i];
      }
    }
  }
  explicit ArraySystem(const Ket<Bra<T, N>, N>& matrix)
    requires(K == N)
      : ArraySystem(matrix, MatrixAlone{}) {
    for (int i = 0; i < N; ++i)
      for (int j = 0; j < N; ++j) m[i][N + j] = i == j ? T(1) : T(0);
  }
  ArraySystem(const ArraySystem&) = delete;
  ArraySystem& operator=(const ArraySystem&) = delete;

  template <class Rule>
  int reduce(T& t, const Rule& rule) {
    return reduceRows(rows, t, N, rule);
  }

  // The right-hand sides as they stand, in a new column of X.
  template <class X>
  Ket<X, N> solution() const {
    Ket<X, N> x;
    X* const entries = x.write();
    for (int i = 0; i < N; ++i) {
      if constexpr (VectorKind<X>) {
        T* const row = entries[i].write();
        for (int j = 0; j < K; ++j) row[j] = rows[i][N + j];
      } else {
        entries[i] = rows[i][N];
      }
    }
    return x;
  }

private:
  struct MatrixAlone {};
  ArraySystem(const Ket<Bra<T, N>, N>& matrix, MatrixAlone /*unused*/) {
    for (int i = 0; i < N; ++i) {
      rows[i].elements = m[i];
      const T* const row = matrix.read()[i].read();
      for (int j = 0; j < N; ++j) m[i][j] = row[j];
    }
  }
};

}  // namespace detail

// b / a: the X with a * X = b, for a square matrix a and a column b of N entries (a matrix
// of N rows gives one solution per column). Works on shared copies, so neither operand
// changes; rows are un-shared only as the elimination touches them.
template <class X, class T, int N>
  requires FieldElement<T>
Ket<X, N> operator/(const Ket<X, N>& b, const Ket<Bra<T, N>, N>& a) {
  Ket<X, N> x = b;
  detail::eliminate(x, a);
  return x;
}

// b / a over elements whose division is not a field's (the integer types): declared so that the
// error names the reason at once.
template <class X, class T, int N>
  requires(!FieldElement<T>)
Ket<X, N> operator/(const Ket<X, N>& b, const Ket<Bra<T, N>, N>& a) = delete;  // not a FieldElement

}  // namespace ordavine
