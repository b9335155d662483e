// Systems of fractions solved over the integers: solve and inverse give exactly what b / a
// gives; where the integers wrap and b / a does not, they still give its value and leave the
// overflow flag as it was; where both wrap, they report the overflow. The integer core itself
// over integers of unbounded size, where those are installed.

#include <ordavine/scalar/fraction.h>
#include <ordavine/vector/convert.h>
#include <ordavine/vector/fraction_free.h>
#include <ordavine/vector/solve.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <vector>

#if __has_include(<boost/multiprecision/cpp_int.hpp>)
#include <boost/multiprecision/cpp_int.hpp>
#define ORDA_TEST_CPP_INT 1
#endif
#if ORDA_TEST_GMPXX
#include <gmpxx.h>
#endif

using namespace ordavine;

namespace {

using detail::IntegerSolution;

template <class I, int N>
Matrix<Fraction<I>, N, N> fractionsOf(const long long (&entries)[N][N][2]) {
  Matrix<Fraction<I>, N, N> a;
  for (int i = 0; i < N; ++i)
    for (int j = 0; j < N; ++j)
      a[i][j] = Fraction<I>(static_cast<I>(entries[i][j][0]), static_cast<I>(entries[i][j][1]));
  return a;
}

template <class I, int N>
Matrix<Fraction<I>, N, N> hilbert() {
  Matrix<Fraction<I>, N, N> h;
  for (int i = 0; i < N; ++i)
    for (int j = 0; j < N; ++j) h[i][j] = Fraction<I>(1, static_cast<I>(i + j + 1));
  return h;
}

// What b / a gives, and whether its elimination wrapped.
template <class X, class T, int N>
std::pair<Ket<X, N>, bool> divided(const Ket<X, N>& b, const Ket<Bra<T, N>, N>& a) {
  clearOverflow();
  Ket<X, N> x = b / a;
  const bool wrapped = overflowRaised();
  clearOverflow();
  return {x, wrapped};
}

// solve(a, b) and inverse(a) against b / a, with the flag lowered and raised before the call:
// the value of b / a where its elimination does not wrap, and the flag as it was; overflow and
// the flag raised where it does; singular where the fast path has found a column of zeros.
// `fast` is what the integer core finds, checked as well so that each case takes the path it
// is meant to.
template <class I, int N>
void expectAsDivision(const Matrix<Fraction<I>, N, N>& a, IntegerSolution fast) {
  using F = Fraction<I>;
  const Ket<F, N> b = [] {
    Ket<F, N> v;
    for (int i = 0; i < N; ++i) v[i] = F(static_cast<I>(i % 2 == 0 ? i + 1 : -i), static_cast<I>(i + 2));
    return v;
  }();
  const Ket<Bra<F, N>, N> identity(F(1));
  Ket<F, N> x = b;
  EXPECT_EQ(detail::solveOverIntegers(a, b, x), fast) << "the integer core, solve";
  Ket<Bra<F, N>, N> y = identity;
  EXPECT_EQ(detail::solveOverIntegers(a, identity, y), fast) << "the integer core, inverse";
  const auto [quotient, solveWraps] = divided(b, a);
  const auto [inverse, inverseWraps] = divided(identity, a);
  if (fast == IntegerSolution::solved) {
    EXPECT_EQ(x, quotient);
    EXPECT_EQ(y, inverse);
  }
  for (const bool raisedBefore : {false, true}) {
    clearOverflow();
    if (raisedBefore) raiseOverflow();
    const Result<Ket<F, N>> solved = solve(a, b);
    const bool solveFlag = overflowRaised();
    clearOverflow();
    if (raisedBefore) raiseOverflow();
    const Result<Matrix<F, N, N>> inverted = ordavine::inverse(a);
    const bool inverseFlag = overflowRaised();
    clearOverflow();
    if (fast == IntegerSolution::singular) {
      EXPECT_EQ(solved.failure(), Failure::singular);
      EXPECT_EQ(inverted.failure(), Failure::singular);
      EXPECT_EQ(solveFlag, raisedBefore);
      EXPECT_EQ(inverseFlag, raisedBefore);
      continue;
    }
    if (solveWraps && fast != IntegerSolution::solved) {
      EXPECT_EQ(solved.failure(), Failure::overflow);
    } else {
      EXPECT_EQ(solved, quotient) << "raised before: " << raisedBefore;
    }
    if (inverseWraps && fast != IntegerSolution::solved) {
      EXPECT_EQ(inverted.failure(), Failure::overflow);
    } else {
      EXPECT_EQ(inverted, (Matrix<F, N, N>(inverse))) << "raised before: " << raisedBefore;
    }
    EXPECT_EQ(solveFlag, raisedBefore || (solveWraps && fast != IntegerSolution::solved));
    EXPECT_EQ(inverseFlag, raisedBefore || (inverseWraps && fast != IntegerSolution::solved));
  }
}

template <class I>
class FractionFree : public ::testing::Test {};

using Widths = ::testing::Types<int, long long
#ifdef __SIZEOF_INT128__
                                ,
                                Int128
#endif
                                >;
TYPED_TEST_SUITE(FractionFree, Widths);

// Small systems, each n/d: every path of the elimination once.
TYPED_TEST(FractionFree, SystemsGiveWhatDivisionGives) {
  using I = TypeParam;
  const struct {
    const char* name;
    long long entries[3][3][2];
    IntegerSolution fast;
  } cases[] = {
      {"integers",
       {{{2, 1}, {1, 1}, {1, 1}}, {{1, 1}, {3, 1}, {2, 1}}, {{1, 1}, {0, 1}, {-4, 1}}},
       IntegerSolution::solved},
      {"a zero first pivot, the nearest candidate below taken",
       {{{0, 1}, {2, 1}, {1, 1}}, {{1, 1}, {1, 1}, {0, 1}}, {{3, 1}, {0, 1}, {1, 1}}},
       IntegerSolution::solved},
      {"a pivot that becomes zero on the way",
       {{{1, 1}, {2, 1}, {3, 1}}, {{2, 1}, {4, 1}, {7, 1}}, {{1, 1}, {3, 1}, {3, 1}}},
       IntegerSolution::solved},
      {"fractions over different denominators",
       {{{1, 2}, {1, 3}, {1, 4}}, {{1, 5}, {-2, 7}, {1, 1}}, {{3, 1}, {1, 6}, {-1, 9}}},
       IntegerSolution::solved},
      {"negative entries and a negative determinant",
       {{{-3, 1}, {2, 1}, {0, 1}}, {{1, 1}, {-1, 1}, {5, 2}}, {{0, 1}, {4, 1}, {-1, 1}}},
       IntegerSolution::solved},
      {"dependent rows",
       {{{1, 1}, {2, 1}, {3, 1}}, {{2, 1}, {4, 1}, {6, 1}}, {{1, 1}, {0, 1}, {1, 1}}},
       IntegerSolution::singular},
      {"a column of zeros",
       {{{0, 1}, {1, 1}, {2, 1}}, {{0, 1}, {3, 1}, {4, 1}}, {{0, 1}, {5, 1}, {6, 1}}},
       IntegerSolution::singular},
      {"a zero matrix",
       {{{0, 1}, {0, 1}, {0, 1}}, {{0, 1}, {0, 1}, {0, 1}}, {{0, 1}, {0, 1}, {0, 1}}},
       IntegerSolution::singular},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    expectAsDivision<I>(fractionsOf<I>(c.entries), c.fast);
  }
}

// The Hilbert matrices: their cleared rows have large common denominators, so the integers of
// the fast path outgrow a width before the reduced fractions of b / a do. Up to the last order
// the fast path solves, then one it does not but b / a does, then one where both wrap.
TEST(FractionFreeFallback, TheHilbertMatricesWhereTheIntegersWrap) {
  {
    SCOPED_TRACE("int");
    expectAsDivision<int>(hilbert<int, 4>(), IntegerSolution::solved);
    expectAsDivision<int>(hilbert<int, 5>(), IntegerSolution::wrapped);
    expectAsDivision<int>(hilbert<int, 8>(), IntegerSolution::wrapped);
    EXPECT_EQ(ordavine::inverse(hilbert<int, 8>()).failure(), Failure::overflow);
  }
  {
    SCOPED_TRACE("long long");
    expectAsDivision<long long>(hilbert<long long, 7>(), IntegerSolution::solved);
    expectAsDivision<long long>(hilbert<long long, 8>(), IntegerSolution::wrapped);
    expectAsDivision<long long>(hilbert<long long, 14>(), IntegerSolution::wrapped);
    EXPECT_EQ(ordavine::inverse(hilbert<long long, 14>()).failure(), Failure::overflow);
  }
#ifdef __SIZEOF_INT128__
  {
    SCOPED_TRACE("__int128");
    expectAsDivision<Int128>(hilbert<Int128, 10>(), IntegerSolution::solved);
    expectAsDivision<Int128>(hilbert<Int128, 11>(), IntegerSolution::wrapped);
  }
#endif
  clearOverflow();
}

// diag(65536, -32768) over 32-bit fractions: its determinant is the most negative int, which
// has no magnitude, so that the answer over it would wrap in its reduction. b / a finds 1/65536
// and -1/32768 without wrapping.
TEST(FractionFreeFallback, ADeterminantWithoutAMagnitude) {
  const long long entries[2][2][2] = {{{65536, 1}, {0, 1}}, {{0, 1}, {-32768, 1}}};
  expectAsDivision<int>(fractionsOf<int>(entries), IntegerSolution::wrapped);
  clearOverflow();
}

// diag(-1, 65536, -32768) over 32-bit fractions: the second step's exact division is the most
// negative int over the first pivot, -1, the one quotient that does not fit.
TEST(FractionFreeFallback, TheMostNegativeValueOverMinusOne) {
  const long long entries[3][3][2] = {
      {{-1, 1}, {0, 1}, {0, 1}}, {{0, 1}, {65536, 1}, {0, 1}}, {{0, 1}, {0, 1}, {-32768, 1}}};
  expectAsDivision<int>(fractionsOf<int>(entries), IntegerSolution::wrapped);
  clearOverflow();
}

// A right-hand side whose entries are matrices is no system over the integers: it is solved by
// the elimination of b / a, with its value.
TEST(FractionFreeFallback, AColumnOfMatricesIsSolvedAsDivisionSolvesIt) {
  using F = Fraction<int>;
  using M = Matrix<F, 2, 2>;
  const Matrix<F, 2, 2> a{{F(2), F(1)}, {F(1), F(3)}};
  const Ket<M, 2> b{M{{F(1), F(2)}, {F(3), F(4)}}, M{{F(0), F(1, 2)}, {F(-1), F(5)}}};
  const auto x = solve(a, b);
  ASSERT_TRUE(x.has_value());
  const Ket<M, 2> expected = b / a;
  for (int i = 0; i < 2; ++i)
    for (int r = 0; r < 2; ++r)
      for (int c = 0; c < 2; ++c) EXPECT_EQ((*x)[i][r][c], expected[i][r][c]) << i << r << c;
}

// Random 4 x 4 matrices of 64-bit fractions n/d, |n| and d at most 30, inverted over the
// integers where those do not wrap, which is seldom for such denominators: the inverse b / a gives wherever
// its elimination does not wrap, and otherwise one that a check in 128-bit fractions confirms, or overflow.
TEST(FractionFreeRandom, InversesAreThoseOfDivisionOrRight) {
  using L = Fraction<long long>;
  const int cases = ORDA_TEST_INSTRUMENTED ? 500 : 5000;
  std::uint64_t state = 20270102;
  auto next = [&state](int range) {
    state = state * 6364136223846793005ULL + 1442695040888963407ULL;
    return static_cast<long long>((state >> 33) % static_cast<std::uint64_t>(range));
  };
  int fast = 0;
  for (int c = 0; c < cases; ++c) {
    Matrix<L, 4, 4> a;
    for (int i = 0; i < 4; ++i)
      for (int j = 0; j < 4; ++j) a[i][j] = L(next(61) - 30, next(30) + 1);
    const Ket<Bra<L, 4>, 4> identity(L(1));
    Ket<Bra<L, 4>, 4> y = identity;
    if (detail::solveOverIntegers(a, identity, y) == IntegerSolution::solved) ++fast;
    const auto [quotient, wraps] = divided(identity, a);
    const Result<Matrix<L, 4, 4>> inverted = ordavine::inverse(a);
    EXPECT_EQ(overflowRaised(), !inverted) << "case " << c;
    clearOverflow();
    if (!wraps) {
      EXPECT_EQ(inverted, (Matrix<L, 4, 4>(quotient))) << "case " << c;
    } else if (inverted) {
#ifdef __SIZEOF_INT128__
      using Wide = Fraction<Int128>;
      EXPECT_EQ(convert<Wide>(a) * convert<Wide>(*inverted), (Matrix<Wide, 4, 4>(Wide(1)))) << "case " << c;
      EXPECT_FALSE(overflowRaised()) << "the 128-bit check wrapped, case " << c;
      clearOverflow();
#endif
    } else {
      EXPECT_EQ(inverted.failure(), Failure::overflow) << "case " << c;
    }
  }
  // About one in seven of these needs no fallback: both paths are taken many times.
  EXPECT_GT(fast, cases / 10);
  EXPECT_LT(fast, cases - cases / 10);
}

// The integer core over integers of unbounded size: M Y = d B exactly, for the Hilbert matrix of
// order 20 with each row multiplied by the product of its denominators, whose inverse needs
// integers of about 90 bits, with the identity's rows scaled alike on the right; and a singular
// matrix found singular.
template <class I>
class UnboundedCore : public ::testing::Test {};

using Unbounded = ::testing::Types<
#ifdef ORDA_TEST_CPP_INT
    boost::multiprecision::cpp_int
#endif
#if defined(ORDA_TEST_CPP_INT) && ORDA_TEST_GMPXX
    ,
#endif
#if ORDA_TEST_GMPXX
    mpz_class
#endif
    >;
#if defined(ORDA_TEST_CPP_INT) || ORDA_TEST_GMPXX
TYPED_TEST_SUITE(UnboundedCore, Unbounded);

TYPED_TEST(UnboundedCore, SolvesTheClearedHilbertMatrixOfOrderTwenty) {
  using I = TypeParam;
  constexpr int n = 20;
  constexpr int width = 2 * n;
  std::vector<I> m(static_cast<std::size_t>(n) * width);
  const auto at = [](auto& v, int i, int j) -> auto& {
    return v[static_cast<std::size_t>(i) * width + static_cast<std::size_t>(j)];
  };
  for (int i = 0; i < n; ++i) {
    // A common multiple of the row's denominators, their product: the core needs no least one.
    I multiple(1);
    for (int j = 0; j < n; ++j) multiple = I(multiple * I(i + j + 1));
    for (int j = 0; j < n; ++j) at(m, i, j) = I(multiple / I(i + j + 1));
    at(m, i, n + i) = multiple;
  }
  const std::vector<I> original = m;
  I d;
  ASSERT_EQ(detail::solveFractionFree(m.data(), n, n, d), IntegerSolution::solved);
  EXPECT_NE(d, 0);
  for (int i = 0; i < n; ++i)
    for (int c = 0; c < n; ++c) {
      I sum(0);
      for (int j = 0; j < n; ++j) sum = I(sum + I(at(original, i, j) * at(m, j, n + c)));
      EXPECT_EQ(sum, I(d * at(original, i, n + c))) << i << ", " << c;
    }
  // The inverse's corner entry, n^2 for the Hilbert matrix of order n: Y[0][0] / d.
  EXPECT_EQ(at(m, 0, n), I(d * I(n * n)));

  // The type's own gcd, which clearing a Fraction over it takes, is found beside the type.
  EXPECT_EQ(detail::IntegerSteps<I>::greatestDivisor(I(84), I(-120)), I(12));

  std::vector<I> singular = {I(1), I(2), I(3), I(1), I(2), I(4), I(6), I(0), I(1), I(0), I(1), I(0)};
  EXPECT_EQ(detail::solveFractionFree(singular.data(), 3, 1, d), IntegerSolution::singular);
}
#endif

}  // namespace
