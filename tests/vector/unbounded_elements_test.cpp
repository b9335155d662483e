// Exact inverses beyond every built-in width: the Hilbert matrices of orders 12 and 20 inverted
// over fractions of unbounded integers and over the unbounded rationals of GMP and Boost, whose
// arithmetic builds expression templates; each entry checked against the closed form.

#include <ordavine/scalar/gmp_numbers.h>
#include <ordavine/scalar/multiprecision_numbers.h>
#include <ordavine/templates.h>

#include <gmpxx.h>
#include <gtest/gtest.h>
#include <boost/multiprecision/cpp_int.hpp>

#include <string>

using namespace ordavine;

namespace {

// Element (i, j) of the inverse of the Hilbert matrix of order n, 0-based:
// (-1)^(i+j) (i+j+1) C(n+i, n-j-1) C(n+j, n-i-1) C(i+j, i)^2, in GMP's integers.
mpz_class hilbertInverseEntry(unsigned n, unsigned i, unsigned j) {
  mpz_class a, b, c;
  mpz_bin_uiui(a.get_mpz_t(), n + i, n - j - 1);
  mpz_bin_uiui(b.get_mpz_t(), n + j, n - i - 1);
  mpz_bin_uiui(c.get_mpz_t(), i + j, i);
  mpz_class entry = mpz_class(i + j + 1) * a * b * c * c;
  return (i + j) % 2 == 0 ? entry : mpz_class(-entry);
}

template <class T, int N>
Matrix<T, N, N> hilbert() {
  Matrix<T, N, N> h;
  Bra<T, N>* rows = h.write();
  for (int i = 0; i < N; ++i) {
    T* row = rows[i].write();
    for (int j = 0; j < N; ++j) row[j] = T(1) / T(i + j + 1);
  }
  return h;
}

template <class T, int N>
void expectExactHilbertInverse() {
  SCOPED_TRACE("order " + std::to_string(N));
  const Matrix<T, N, N> h = hilbert<T, N>();
  const Result<Matrix<T, N, N>> x = inverse(h);
  ASSERT_TRUE(x.has_value());
  for (int i = 0; i < N; ++i)
    for (int j = 0; j < N; ++j)
      ASSERT_EQ(toText((*x)[i][j]), hilbertInverseEntry(N, i, j).get_str() + "\n")
          << "entry " << i << ", " << j;
  // The same elimination through b / a and solve, and the product back.
  const Matrix<T, N, N> identity(T(1));
  EXPECT_EQ(*x, identity / h);
  EXPECT_EQ(h * *x, identity);
  const Ket<T, N> ones(T(1));
  EXPECT_EQ(*solve(h, ones), *x * ones);
}

template <class T>
class UnboundedElements : public ::testing::Test {};
// clang's static analyzer (clang-tidy 16) reports a dangling reference inside Boost 1.74's own
// reduction of a cpp_rational (boost::rational's gcd of the cpp_int backend), on every path
// that makes one: the analysis alone leaves that type out. The compiled tests keep it.
#ifndef __clang_analyzer__
using UnboundedElementTypes = ::testing::Types<Fraction<boost::multiprecision::cpp_int>, Fraction<mpz_class>,
                                               mpq_class, boost::multiprecision::cpp_rational>;
#else
using UnboundedElementTypes =
    ::testing::Types<Fraction<boost::multiprecision::cpp_int>, Fraction<mpz_class>, mpq_class>;
#endif
TYPED_TEST_SUITE(UnboundedElements, UnboundedElementTypes);

TYPED_TEST(UnboundedElements, HilbertInversesAreExact) {
  expectExactHilbertInverse<TypeParam, 12>();
  expectExactHilbertInverse<TypeParam, 20>();
}

// Products and sums keep the element type, expression templates or not, and print as
// fractions do.
TYPED_TEST(UnboundedElements, ResultsAreStoredAsTheElementTypeAndPrint) {
  using T = TypeParam;
  const Matrix<T, 2, 2> h = hilbert<T, 2>();
  static_assert(std::same_as<Product<T, Matrix<T, 2, 2>>, Ket<Bra<T, 2>, 2>>);
  static_assert(std::same_as<Product<Matrix<T, 2, 2>, Matrix<T, 2, 2>>, Ket<Bra<T, 2>, 2>>);
  EXPECT_EQ(toText(T(3) * h - h), "/2  1 \\\n\\1 2/3/\n");
  EXPECT_EQ(toText(Bra<T, 2>(T(1)) * h), "<3/2 5/6>\n");
}

// The integers themselves divide by truncation: no elimination over them.
TEST(UnboundedIntegerElements, AreNoFieldElements) {
  static_assert(!FieldElement<mpz_class>);
  static_assert(!FieldElement<boost::multiprecision::cpp_int>);
  static_assert(FieldElement<mpq_class> && FieldElement<boost::multiprecision::cpp_rational>);
  static_assert(Commutative<mpq_class> && Commutative<boost::multiprecision::cpp_rational>);
}

}  // namespace
