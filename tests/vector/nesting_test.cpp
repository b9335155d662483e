#include <ordavine/scalar/fraction.h>
#include <ordavine/vector/arithmetic.h>
#include <ordavine/vector/build.h>
#include <ordavine/vector/linear_system.h>
#include <ordavine/vector/tensor.h>

#include <gtest/gtest.h>

#include <concepts>

using namespace ordavine;

namespace {
using F = Fraction<Long>;
using M1 = Matrix<F, 2, 2>;
using M2 = Matrix<M1, 2, 2>;
using M3 = Matrix<M2, 2, 2>;

static_assert(std::constructible_from<M2, F> && std::constructible_from<M3, F> &&
              std::constructible_from<M3, M1>);
static_assert(HasZero<M2> && HasZero<M3> && FieldElement<M2> && FieldElement<M3>);
static_assert(HasIdentity<M3> && HasIdentity<F> && !HasIdentity<Bra<F, 2>> && !HasIdentity<Matrix<F, 2, 3>>);
static_assert(!HasIdentity<Matrix<Bra<F, 2>, 2, 2>>);

// A matrix nested k levels deep, 2 x 2 at every level, read as the 2^k x 2^k matrix it stands
// for: the outermost level's index is the most significant bit of a row or column number.
template <class X>
constexpr int span() {
  if constexpr (VectorKind<X>) {
    return X::size * span<typename X::ElementType::ElementType>();
  } else {
    return 1;
  }
}

template <class X>
F entry(const X& m, int r, int c) {
  if constexpr (VectorKind<X>) {
    constexpr int s = span<typename X::ElementType::ElementType>();
    return entry(m[r / s][c / s], r % s, c % s);
  } else {
    return m;
  }
}

template <class X, class Entry>
X fromEntries(const Entry& f, int r0 = 0, int c0 = 0) {
  if constexpr (VectorKind<X>) {
    using E = typename X::ElementType::ElementType;
    constexpr int s = span<E>();
    X m;
    for (int i = 0; i < X::size; ++i)
      for (int j = 0; j < X::size; ++j) m[i][j] = fromEntries<E>(f, r0 + i * s, c0 + j * s);
    return m;
  } else {
    return X(f(r0, c0));
  }
}

template <class X, class Entry>
void expectEntries(const X& m, const Entry& expected) {
  for (int r = 0; r < span<X>(); ++r)
    for (int c = 0; c < span<X>(); ++c) EXPECT_EQ(entry(m, r, c), expected(r, c)) << "at " << r << ", " << c;
}

TEST(DeepNesting, TheIdentityAndTheZeroAtEveryDepth) {
  expectEntries(identity<M3>(), [](int r, int c) { return F(r == c ? 1 : 0); });
  expectEntries(zero<M3>(), [](int, int) { return F(0); });
  EXPECT_EQ(identity<M3>(), M3(1));
  EXPECT_EQ(zero<M3>(), M3(0));
  EXPECT_EQ(identity<F>(), F(1));
  EXPECT_EQ(identity<double>(), 1.0);
  // The computed form of a matrix has the same identity.
  EXPECT_EQ((identity<Ket<Bra<M1, 2>, 2>>()), identity<M2>());
  // Kinds that are not square have a zero.
  EXPECT_EQ((zero<Tensor<F, 2, 3>>()), (Tensor<F, 2, 3>{{{0, 0}, {0, 0}}, {{0, 0}, {0, 0}}}));
  EXPECT_EQ((zero<Matrix<F, 2, 3>>()), (Matrix<F, 2, 3>{{0, 0, 0}, {0, 0, 0}}));
}

// A Matrix built from a value further down is that value times the identity, however deep; a
// column of rows built from it follows the Kronecker rule of tensors, which differs from the
// third level on.
TEST(DeepNesting, AMatrixFromAValueBelowIsThatValueTimesTheIdentity) {
  expectEntries(M2(F(5)), [](int r, int c) { return F(r == c ? 5 : 0); });
  expectEntries(M3(F(-1, 2)), [](int r, int c) { return F(r == c ? -1 : 0, 2); });
  expectEntries(M3(M1{{1, 2}, {3, 4}}),
                [](int r, int c) { return r / 2 == c / 2 ? F(1 + 2 * (r % 2) + c % 2) : F(0); });
  expectEntries(Ket<Bra<M1, 2>, 2>(F(5)),
                [](int r, int c) { return F(r == c && (r == 0 || r == 3) ? 5 : 0); });
}

// Three levels multiply and invert by the rules of one: checked against the 8 x 8 matrices
// they stand for.
TEST(DeepNesting, ThreeLevelsMultiplyAndInvert) {
  const auto left = [](int r, int c) { return F(r == c ? 2 : (c == (r + 3) % 8 ? 1 : 0)); };
  const auto right = [](int r, int c) { return F((r * 3 + c * 5) % 7 - 3, 1 + (r + c) % 2); };
  const M3 a = fromEntries<M3>(left);
  const M3 b = fromEntries<M3>(right);
  expectEntries(a * b, [&](int r, int c) {
    F sum;
    for (int k = 0; k < 8; ++k) sum = sum + left(r, k) * right(k, c);
    return sum;
  });

  const M3 inverse = identity<M3>() / a;
  EXPECT_EQ(a * inverse, identity<M3>());
  EXPECT_EQ(inverse * a, identity<M3>());
  EXPECT_NE(inverse, identity<M3>());
}
}  // namespace
